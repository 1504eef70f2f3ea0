#pragma once
#include "presentation/overlay_change.h"
#include "spin/spin_record.h"

#include <cstdint>

namespace tavin {

// The paying portrait's cells run through the fourteen portrait frames forth and back.
class PortraitAnimation {
public:
    // One tick: the frame into every portrait cell of the winning run, shown.
    // Every tick also switches the blink on.
    OverlayChange tick(const SpinRecord& spin);

    // Kept from spin to spin: a later portrait win goes on from this frame and direction.
    std::int16_t portraitFrame = 0;
    std::int16_t portraitDirection = 0;   // 0 rising, 1 falling
};

}
