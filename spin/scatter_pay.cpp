/*
 * Pays the scatter from the clef tally's sum, where each played clef adds 1, so a sum of exactly n
 * means n clefs.
 */
#include "spin/scatter_pay.h"

#include "spin/bet.h"
#include "spin/pay_table.h"
#include "machine/player_record.h"

namespace tavin {

ScatterPay scatterPay(const SpinRecord& record, std::int16_t coinMultiplier, std::int16_t waysLevel)
{
    ScatterPay pay;
    const Fixed4 clefs = record.winCode(Symbol::clef);
    for (int count = 2; count <= kReels; ++count) {
        if (clefs != Fixed4::whole(count))
            continue;
        const std::int64_t cents = std::int64_t{kScatterFactor[count]} * betOf(coinMultiplier, waysLevel);
        // A pay too large for 32 bits leaves scatterWin at 0, yet the scatter timer still starts.
        if (fitsInt32(cents))
            pay.scatterWin = static_cast<std::int32_t>(cents);
        pay.startTimerscatter = true;
    }
    return pay;
}

}
