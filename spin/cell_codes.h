#pragma once
#include "spin/fixed4.h"
#include "spin/symbols.h"

#include <array>

namespace tavin {

// What a cell writes into the tallies. Any sum of one contribution per reel
// names that contribution uniquely, which the ways evaluation relies on.
namespace detail {
inline constexpr std::array<Fixed4, kReels + 1> kReelCodes{0_fx, 8_fx, 7_fx, 6_fx, 10_fx, 20_fx};
// The ball stands on reels 2 to 4 only; reels 1 and 5 have no wild code.
inline constexpr std::array<Fixed4, kReels + 1> kWildCodes{0_fx, 0_fx, 11.5_fx, 19.3_fx, 22.9_fx, 0_fx};
}

constexpr Fixed4 reelCode(int reel) { return detail::kReelCodes[reel]; }
constexpr Fixed4 wildCode(int reel) { return detail::kWildCodes[reel]; }

inline constexpr Fixed4 kClefCode = 1_fx;

}
