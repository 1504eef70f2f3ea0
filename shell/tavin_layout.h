#pragma once
#include "shell/window_layout.h"

#include <span>

namespace tavin {

// The main window's controls, in twips relative to their container.
std::span<const ControlPlace> tavinLayout();

}
