#pragma once
#include <array>
#include <cstdint>

namespace tavin {

// By button index 1..5 at [index - 1]: the ways buttons and the bet buttons.
inline constexpr std::array<std::int16_t, 5> kWaysLevels{1, 3, 7, 15, 25};          // 3, 9, 27, 81, 243 ways
inline constexpr std::array<std::int16_t, 5> kCoinMultipliers{1, 2, 5, 10, 20};

// The bet in cents is never stored; it is always formed afresh from the two settings.
constexpr std::int32_t betOf(std::int16_t coinMultiplier, std::int16_t waysLevel)
{
    return std::int32_t{coinMultiplier} * waysLevel;
}

}
