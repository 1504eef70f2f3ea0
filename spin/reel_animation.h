#pragma once
#include "spin/symbols.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavin {

// sleepAdd1..5 at [1..5]: set by the speed table, kept by the window from one spin to the next.
struct SleepAdders {
    std::array<std::int16_t, kReels + 1> sleepAdd{};
};

struct ReelSpeed {
    std::int32_t frameStep = 0;  // twips per frame
    std::int16_t reelspeed = 1;  // the speed the sleeps are counted from
};

// Speeds 1, 2, 4, 8 and 10 have rows; any other value runs as speed 1, since a speed
// without a row would never let the reels stop.
ReelSpeed applySpeedTable(std::int16_t reelspeed, SleepAdders& adders);

// One frame: first the click of the reel that has just stopped (if any), then the moves, then the sleep.
struct AnimationFrame {
    std::int8_t phase = 0;  // 1..6
    bool click = false;
    std::uint8_t moved = 0;  // bit r set when reel r moves
    std::array<std::int32_t, kReels + 1> top{};  // twips, for the reels that move
    std::int16_t sleepMs = 0;

    bool moves(int reel) const { return (moved >> reel & 1) != 0; }
};

// Every frame of one spin's animation, which leaves each reel at its target with five clicks.
std::vector<AnimationFrame> planReelAnimation(const std::array<std::int32_t, kReels + 1>& reelTarget,
                                              std::int16_t reelspeed, SleepAdders& adders);

}
