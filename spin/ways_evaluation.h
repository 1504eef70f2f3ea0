#pragma once
#include "spin/spin_record.h"

#include <cstdint>

namespace tavin {

struct WaysResult {
    std::int32_t lineTotal = 0;  // pay-table units, before the coin multiplier
    bool startTimerballflash = false;
    bool startTimervosk = false;
};

// Pays every paying symbol by the class its winCode names and sets its wonFlag.
// Expects the summed tallies and the cleared wild marks of the played cells.
WaysResult evaluateWays(SpinRecord& record);

}
