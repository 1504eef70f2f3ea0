#pragma once
#include <QSize>

namespace tavin::art {

// One reel cell in logical pixels: every symbol tile and animation frame has this size.
inline constexpr QSize kCellSize{100, 100};

}
