#pragma once
#include "spin/fixed4.h"
#include "spin/symbols.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tavin {

// What one reel adds to a paying symbol's winCode.
enum class ReelContribution : std::uint8_t { nothing, symbol, ball, both };
using Contributions = std::array<ReelContribution, kReels>;  // reel r at [r - 1]

// The one split of a winCode into its reels' contributions; none for a value no window forms.
std::optional<Contributions> splitWinCode(Fixed4 winCode);

// The run from reel 1 (0 when reel 1 adds nothing) and its ways, 2 to the number of
// reels in the run that add both the symbol and the ball. Whether it pays is the pay table's.
struct WinClass {
    std::int8_t run = 0;
    std::int8_t ways = 1;
    bool operator==(const WinClass&) const = default;
};
WinClass winClassOf(Fixed4 winCode);

// The run that a paying symbol is paid for, 0 when it pays nothing.
int WinningRunLength(Symbol symbol, Fixed4 winCode);

}
