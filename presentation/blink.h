#pragma once
#include "presentation/overlay_change.h"
#include "spin/spin_record.h"

#include <cstdint>

namespace tavin {

// The blink of the winning symbols: a fixed cycle of four steps per symbol that won,
// jack, king, ten, piano, harp, queen, cello, nine, then the portrait's block,
// which only turns the cycle back to its start.
// Phase 1 blanks the current symbol's cells, phase 2 waits, phase 0 shows them again.
class Blink {
public:
    // One tick: the overlays to show (phase 1), to hide (phase 0) or none (phase 2).
    OverlayChange tick(const SpinRecord& spin);

    // Kept from spin to spin: a new win's blinking continues where the last one stopped.
    std::int16_t flashPhase = 0;
    std::int16_t flashStep = 0;
};

}
