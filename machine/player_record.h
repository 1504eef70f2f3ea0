#pragma once
#include <cstdint>
#include <limits>
#include <string>

namespace tavin {

// The eight values stored per player slot, in their stored order.
struct PlayerRecord {
    std::int16_t winroll = 0;
    std::int16_t reelspeed = 0;
    std::int32_t amountinvested = 0;
    std::int32_t wager = 0;
    std::int32_t total = 0;
    std::int32_t bank = 0;
    std::int32_t games = 0;
    std::string currentplayer;

    bool operator==(const PlayerRecord&) const = default;
};

// The process-wide machine state that every window reads and changes.
struct MachineState {
    PlayerRecord record;
    std::string playerslot;      // "1".."6" once start-up has run
    std::int32_t screendpi = 0;
};

// Money is 32-bit in the record; sums are formed in 64 bits and stored only when they fit.
constexpr bool fitsInt32(std::int64_t v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

}
