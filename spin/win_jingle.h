#pragma once
#include <cstdint>
#include <optional>

namespace tavin {

// The jingle (sound 101..112) that follows the animation, by the spin's win in cents; none for no win.
std::optional<int> winJingle(std::int32_t spinWin);

}
