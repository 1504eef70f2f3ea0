#pragma once
#include "machine/sound_names.h"

#include <cstdint>
#include <optional>

namespace tavin {

// The jingle that follows the animation, by the spin's win in cents; none for no win.
std::optional<Sound> winJingle(std::int32_t spinWin);

}
