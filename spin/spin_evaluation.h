#pragma once
#include "spin/spin_record.h"

#include <cstdint>
#include <optional>

namespace tavin {

struct SpinEvaluation {
    std::int32_t scatterWin = 0;  // cents
    std::int32_t lineTotal = 0;   // units
    std::int32_t spinWin = 0;     // cents: lineTotal x coinMultiplier + scatterWin
    bool startTimerscatter = false;
    bool startTimerballflash = false;
    bool startTimervosk = false;
};

// The spin win in cents; none when it would not fit in 32 bits.
std::optional<std::int32_t> spinWinCents(std::int32_t lineTotal, std::int16_t coinMultiplier, std::int32_t scatterWin);

// Evaluates the drawn window in the order the end of a spin takes: clear the unplayed cells,
// sum the tallies, the scatter pay, the ways, the reel-4 ball marks, the spin win.
SpinEvaluation evaluateSpin(SpinRecord& record, std::int16_t waysLevel, std::int16_t coinMultiplier);

}
