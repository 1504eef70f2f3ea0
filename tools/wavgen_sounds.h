#pragma once
#include "tools/wavgen_render.h"

#include <vector>

namespace tavin::wavgen {

// The game's seventeen sounds, RESOURCE_ID_101 to RESOURCE_ID_117.
const std::vector<SoundDesign>& soundDesigns();

}
