/*
 * Turns a uniform draw into a reel stop, then writes that reel's three visible cells into the spin
 * record: tally codes, ball marks, and the clef's cell when its row plays.
 */
#include "spin/reel_draw.h"

#include "spin/cell_codes.h"
#include "spin/played_cells.h"

namespace tavin {

std::int16_t drawStop(double u)
{
    if (!(u > 0.0))  // also NaN
        return 1;
    if (u >= 1.0)
        return kStops;
    // For u = 0.5, 22 × 0.5 = 11, so the stop is 12.
    return static_cast<std::int16_t>(static_cast<int>(kStops * u) + 1);
}

void recordReel(SpinRecord& record, int reel, std::int16_t stop, std::int16_t waysLevel)
{
    record.reelStop[reel] = stop;
    // Each stop is 1500 twips tall, so stop 3 targets -4500.
    record.reelTarget[reel] = -1500 * stop;
    for (int row = 1; row <= kRows; ++row) {
        const int cell = cellOf(reel, row);
        const Symbol s = shownSymbol(reel, stop, row);
        if (s == Symbol::clef) {
            record.tally(Symbol::clef)[cell] = kClefCode;
            if (isRowPlayed(waysLevel, reel, row))
                record.scatterCell[reel] = static_cast<std::int16_t>(cell);
        } else if (s == Symbol::ball) {
            // A ball writes the reel's wild code into every tally from index 1 up, so it joins a
            // way for any of those symbols.
            for (int t = 1; t < kTallySymbols; ++t)
                record.symbolTally[t][cell] = wildCode(reel);
            record.wildAt[cell] = 1;
        } else {
            record.tally(s)[cell] = reelCode(reel);
        }
    }
}

void drawReel(SpinRecord& record, int reel, double u, std::int16_t waysLevel)
{
    recordReel(record, reel, drawStop(u), waysLevel);
}

}
