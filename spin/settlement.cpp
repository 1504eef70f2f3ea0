/*
 * Books a spin's money on the player record and applies the payout governor. applyBooking works
 * out all three values in 64 bits and writes them only when all fit. This lets settleSpin book,
 * judge the booked record, and reverse the booking exactly.
 */
#include "spin/settlement.h"

#include "spin/bet.h"
#include "spin/pay_table.h"

#include <cmath>
#include <limits>

namespace tavin {
namespace {

bool applyBooking(PlayerRecord& record, std::int64_t toTotal, std::int64_t toWager, std::int64_t toBank)
{
    const std::int64_t total = record.total + toTotal;
    const std::int64_t wager = record.wager + toWager;
    const std::int64_t bank = record.bank + toBank;
    if (!fitsInt32(total) || !fitsInt32(wager) || !fitsInt32(bank))
        return false;
    record.total = static_cast<std::int32_t>(total);
    record.wager = static_cast<std::int32_t>(wager);
    record.bank = static_cast<std::int32_t>(bank);
    return true;
}

}

bool betFits(const PlayerRecord& record, std::int16_t coinMultiplier, std::int16_t waysLevel)
{
    const std::int32_t bet = betOf(coinMultiplier, waysLevel);
    // total must take largestWin for this bet, not just the bet, before a spin may run.
    return fitsInt32(std::int64_t{record.wager} + bet) && fitsInt32(std::int64_t{record.bank} - bet)
        && fitsInt32(record.total + largestWin(coinMultiplier, waysLevel));
}

bool winFits(const PlayerRecord& record, std::int32_t spinWin, std::int32_t bet)
{
    return fitsInt32(std::int64_t{record.total} + spinWin)
        && fitsInt32(std::int64_t{record.bank} - bet + spinWin);
}

bool bookSpin(PlayerRecord& record, std::int32_t spinWin, std::int32_t bet)
{
    return applyBooking(record, spinWin, bet, -std::int64_t{bet});
}

bool undoBooking(PlayerRecord& record, std::int32_t spinWin, std::int32_t bet)
{
    return applyBooking(record, -std::int64_t{spinWin}, -std::int64_t{bet}, bet);
}

bool creditWin(PlayerRecord& record, std::int32_t spinWin)
{
    return applyBooking(record, 0, 0, spinWin);
}

bool governorVoids(const PlayerRecord& record, std::int16_t waysLevel, std::int32_t spinWin,
                   std::int16_t coinMultiplier)
{
    // The 243-ways level is never governed.
    if (waysLevel == 25)
        return false;
    if (record.wager == 0)
        return false;
    // Return percent, floored: total 1500 on wager 1000 gives 150 and passes; total 500 gives 50
    // and does not.
    const double percent = std::floor(static_cast<double>(record.total) / record.wager * 100);
    if (!(percent > 97))
        return false;
    // At multiplier 2, a win above 4.5 cents, so 5 or more, is voided.
    return static_cast<double>(spinWin) > 2.25 * coinMultiplier;
}

Verdict settleSpin(PlayerRecord& record, std::int16_t waysLevel, std::int16_t coinMultiplier,
                   std::int32_t spinWin)
{
    const std::int32_t bet = betOf(coinMultiplier, waysLevel);
    if (!bookSpin(record, spinWin, bet))
        return Verdict::stands;
    // A games count already at its maximum is not raised, so the undo below must not lower it
    // either.
    const bool counted = record.games < std::numeric_limits<std::int32_t>::max();
    if (counted)
        ++record.games;
    if (!governorVoids(record, waysLevel, spinWin, coinMultiplier))
        return Verdict::stands;
    undoBooking(record, spinWin, bet);  // reverses a booking that fitted, so it fits too
    if (counted)
        --record.games;
    return Verdict::voided;
}

}
