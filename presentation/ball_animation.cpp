/*
 * Advances the shared ball frame each tick over the wild cells 4 to 12, and asks for the blink
 * once the sixth frame shows.
 */
#include "presentation/ball_animation.h"

namespace tavin {

BallAnimation::Step BallAnimation::tick(const SpinRecord& spin)
{
    ++ballFrame;
    Step step;
    step.overlays = {0, OverlayChange::Picture::ball, ballFrame, OverlayChange::Visibility::shown};
    for (int cell = 4; cell <= 12; ++cell)
        if (spin.wildAt[cell] == 1)
            step.overlays.cells |= cellBit(cell);
    if (ballFrame >= 6) {
        step.enableTimerflash = true;
        ballFrame = 0;
    }
    return step;
}

}
