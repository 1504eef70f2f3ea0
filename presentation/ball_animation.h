#pragma once
#include "presentation/overlay_change.h"
#include "spin/spin_record.h"

#include <cstdint>

namespace tavin {

// The wilds in play flash through the six ball frames, all in step.
class BallAnimation {
public:
    struct Step {
        OverlayChange overlays;
        bool enableTimerflash = false;   // at the tick that shows the sixth frame
    };
    Step tick(const SpinRecord& spin);

    // The frame just shown (1 to 5), or 0 after the sixth; kept from spin to spin.
    std::int16_t ballFrame = 0;
};

}
