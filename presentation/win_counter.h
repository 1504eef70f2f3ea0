#pragma once
#include <cstdint>

namespace tavin {

// The win counter's values: what the win labels show so far and the next step.
struct WinCount {
    std::int32_t countShown = 0;
    std::int16_t countStep = 0;
    bool operator==(const WinCount&) const = default;
};

// The step that follows an amount shown: the count speeds up as it grows.
std::int16_t countStepAfter(std::int32_t countShown);

struct WinCountTick {
    WinCount count;          // the values after the tick
    std::int32_t shown = 0;  // the amount the win labels show
    bool ended = false;      // reached the win: the credit is written again and the timer stops
};

// One tick after the yield. winroll 0 shows the whole win at once.
WinCountTick countWin(WinCount count, std::int32_t spinWin, std::int16_t winroll);

}
