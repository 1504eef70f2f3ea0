#include "spin/spin_record.h"

namespace tavin {

void SpinRecord::resetForSpin()
{
    clearScatterCells();
    for (int cell = 4; cell <= 12; ++cell)
        wildAt[cell] = 0;
    // Element 0 carries nothing, so the whole tally may be cleared at once.
    for (Tally& t : symbolTally)
        t = Tally{};
}

void SpinRecord::clearScatterCells()
{
    for (int reel = 1; reel <= kReels; ++reel)
        scatterCell[reel] = 0;
}

}
