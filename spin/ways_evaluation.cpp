#include "spin/ways_evaluation.h"

#include "spin/pay_table.h"
#include "spin/win_code.h"

namespace tavin {
namespace {

bool ballInReels2To3(const SpinRecord& record)
{
    for (int cell = 4; cell <= 9; ++cell)
        if (record.wildAt[cell] > 0)
            return true;
    return false;
}

}

WaysResult evaluateWays(SpinRecord& record)
{
    WaysResult result;
    for (Symbol s : kPayingOrder) {
        const WinClass k = winClassOf(record.winCode(s));
        const int pay = linePay(s, k.run);
        if (pay == 0)
            continue;
        result.lineTotal += pay * k.ways;
        record.tally(s)[kWonFlag] = 1_fx;
        // A short win of the symbol alone has no ball to show; every other win starts the ball timer.
        if (k.run != 3 || k.ways > 2 || ballInReels2To3(record))
            result.startTimerballflash = true;
        if (s == Symbol::portrait)
            result.startTimervosk = true;
    }
    return result;
}

}
