/*
 * Runs the end-of-spin evaluation on the drawn record and gathers its pays and timer flags into
 * one SpinEvaluation.
 */
#include "spin/spin_evaluation.h"

#include "machine/player_record.h"
#include "spin/played_cells.h"
#include "spin/scatter_pay.h"
#include "spin/ways_evaluation.h"

namespace tavin {

std::optional<std::int32_t> spinWinCents(std::int32_t lineTotal, std::int16_t coinMultiplier, std::int32_t scatterWin)
{
    // Line pays are units per coin: 30 units at multiplier 5 plus a scatter of 50 gives 200 cents.
    const std::int64_t cents = std::int64_t{lineTotal} * coinMultiplier + scatterWin;
    if (!fitsInt32(cents))
        return std::nullopt;
    return static_cast<std::int32_t>(cents);
}

SpinEvaluation evaluateSpin(SpinRecord& record, std::int16_t waysLevel, std::int16_t coinMultiplier)
{
    // The order matters: the sums must exclude unplayed cells, the scatter and ways read those
    // sums, and the reel-4 marks need the line total.
    clearUnplayedCells(record, waysLevel);
    sumTallies(record);
    const ScatterPay scatter = scatterPay(record, coinMultiplier, waysLevel);
    const WaysResult ways = evaluateWays(record);
    clearReel4BallMarks(record, ways.lineTotal);

    SpinEvaluation e;
    e.scatterWin = scatter.scatterWin;
    e.lineTotal = ways.lineTotal;
    // Should the sum not fit, spinWin keeps what it held: the line total.
    e.spinWin = spinWinCents(ways.lineTotal, coinMultiplier, scatter.scatterWin).value_or(ways.lineTotal);
    e.startTimerscatter = scatter.startTimerscatter;
    e.startTimerballflash = ways.startTimerballflash;
    e.startTimervosk = ways.startTimervosk;
    return e;
}

}
