/*
 * Bounces the portrait frame between 1 and 14 and shows it in the non-wild cells of the portrait's
 * winning run.
 */
#include "presentation/portrait_animation.h"

#include "spin/win_code.h"

namespace tavin {

OverlayChange PortraitAnimation::tick(const SpinRecord& spin)
{
    // At 14 the direction turns falling, giving 13; at 1 it turns rising, giving 2.
    if (portraitFrame > 13)
        portraitDirection = 1;
    if (portraitFrame < 2)
        portraitDirection = 0;
    portraitFrame += portraitDirection == 0 ? 1 : -1;

    const Tally& tally = spin.tally(Symbol::portrait);
    const int run = WinningRunLength(Symbol::portrait, tally[kWinCode]);
    OverlayChange change{0, OverlayChange::Picture::portrait, portraitFrame, OverlayChange::Visibility::shown};
    // A wild cell in the run is the ball's.
    for (int cell = 1; cell <= 3 * run; ++cell)
        if (tally[cell] > Fixed4{} && spin.wildAt[cell] < 1)
            change.cells |= cellBit(cell);
    return change;
}

}
