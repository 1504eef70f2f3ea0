#pragma once
#include "shell/window_layout.h"

#include <span>

namespace tavin {

// The side windows' controls, in twips relative to their container.
std::span<const ControlPlace> frmtavinoptionsLayout();
std::span<const ControlPlace> tavinpaysLayout();
std::span<const ControlPlace> abouttavinLayout();

}
