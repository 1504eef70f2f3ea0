#include "spin/settlement.h"

#include "spin/bet.h"

#include <cmath>

namespace tavin {
namespace {

bool applyBooking(PlayerRecord& record, std::int64_t toTotal, std::int64_t toWager, std::int64_t toGames,
                  std::int64_t toBank)
{
    const std::int64_t total = record.total + toTotal;
    const std::int64_t wager = record.wager + toWager;
    const std::int64_t games = record.games + toGames;
    const std::int64_t bank = record.bank + toBank;
    if (!fitsInt32(total) || !fitsInt32(wager) || !fitsInt32(games) || !fitsInt32(bank))
        return false;
    record.total = static_cast<std::int32_t>(total);
    record.wager = static_cast<std::int32_t>(wager);
    record.games = static_cast<std::int32_t>(games);
    record.bank = static_cast<std::int32_t>(bank);
    return true;
}

}

bool bookSpin(PlayerRecord& record, std::int32_t spinWin, std::int32_t bet)
{
    return applyBooking(record, spinWin, bet, 1, -std::int64_t{bet});
}

bool undoBooking(PlayerRecord& record, std::int32_t spinWin, std::int32_t bet)
{
    return applyBooking(record, -std::int64_t{spinWin}, -std::int64_t{bet}, -1, bet);
}

bool creditWin(PlayerRecord& record, std::int32_t spinWin)
{
    return applyBooking(record, 0, 0, 0, spinWin);
}

bool governorVoids(const PlayerRecord& record, std::int16_t waysLevel, std::int32_t spinWin,
                   std::int16_t coinMultiplier)
{
    if (waysLevel == 25)
        return false;
    if (record.wager == 0)
        return false;
    const double percent = std::floor(static_cast<double>(record.total) / record.wager * 100);
    if (!(percent > 97))
        return false;
    return static_cast<double>(spinWin) > 2.25 * coinMultiplier;
}

Verdict settleSpin(PlayerRecord& record, std::int16_t waysLevel, std::int16_t coinMultiplier,
                   std::int32_t spinWin)
{
    const std::int32_t bet = betOf(coinMultiplier, waysLevel);
    if (!bookSpin(record, spinWin, bet))
        return Verdict::stands;
    if (!governorVoids(record, waysLevel, spinWin, coinMultiplier))
        return Verdict::stands;
    undoBooking(record, spinWin, bet);  // reverses a booking that fitted, so it fits too
    return Verdict::voided;
}

}
