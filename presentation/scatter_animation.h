#pragma once
#include "presentation/overlay_change.h"
#include "spin/spin_record.h"

#include <cstdint>

namespace tavin {

// The clefs in play turn through the eleven clef frames, all in step. Image 1 shows
// only in the first animation after start-up; after that the frames run 2 to 11.
class ScatterAnimation {
public:
    struct Step {
        OverlayChange overlays;
        CellSet coversHidden = 0;   // a turning clef is never under a cover
    };
    Step tick(const SpinRecord& spin);

    // The frame just shown (1 to 10), or 1 after the eleventh; kept from spin to spin.
    std::int16_t scatterFrame = 0;
};

}
