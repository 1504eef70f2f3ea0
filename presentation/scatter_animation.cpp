/*
 * Steps the shared clef frame each tick, shows it in every reel's scatter cell, and lists the
 * covered ones whose covers must hide.
 */
#include "presentation/scatter_animation.h"

#include "spin/symbols.h"

namespace tavin {

namespace {
constexpr bool hasCover(int cell) { return cell >= 4 && rowOfCell(cell) != 2; }
}

ScatterAnimation::Step ScatterAnimation::tick(const SpinRecord& spin)
{
    ++scatterFrame;
    Step step;
    step.overlays = {0, OverlayChange::Picture::clef, scatterFrame, OverlayChange::Visibility::shown};
    for (int reel = 1; reel <= kReels; ++reel) {
        const int cell = spin.scatterCell[reel];
        // A cell outside its reel's own three, 3·reel−2 to 3·reel (reel 2: cells 4 to 6), is
        // skipped.
        if (cell < 3 * reel - 2 || cell > 3 * reel)
            continue;
        step.overlays.cells |= cellBit(cell);
        if (hasCover(cell))
            step.coversHidden |= cellBit(cell);
    }
    if (scatterFrame == 11)
        scatterFrame = 1;
    return step;
}

}
