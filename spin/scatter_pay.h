#pragma once
#include "spin/spin_record.h"

#include <cstdint>

namespace tavin {

struct ScatterPay {
    std::int32_t scatterWin = 0;  // cents, a multiple of the whole bet
    bool startTimerscatter = false;
};

// Reads the clef count that the summing left in the clef's tally.
ScatterPay scatterPay(const SpinRecord& record, std::int16_t coinMultiplier, std::int16_t waysLevel);

}
