/*
 * Builds the options window's statistics texts from a player record for one column. Clearing gives
 * fixed zero texts, and a record with no games gives bare captions. Otherwise each caption gets
 * its number, and a result or percentage that cannot be formed leaves that label empty and sets
 * stepFailed.
 */
#include "machine/player_statistics.h"

#include <cmath>

namespace tavin {

namespace {

std::string withNumber(const char* text, std::int64_t number) { return text + std::to_string(number); }

// The labels' texts were laid out by hand per column; the blanks differ on purpose.
StatisticsTexts withoutGames(StatisticsColumn column)
{
    StatisticsTexts t;
    if (column == StatisticsColumn::opening) {
        t.lblgames = "Games Played      ";
        t.lblwager = "Total Wagered     ";
        t.lbltotalwon = "Total Won      ";
        t.lblwinlose = "Winning/Losing     ";
        t.lblreturned = "Returned To Player     ";
        t.lblinvested = "Total Invested      ";
    } else {
        t.lblgames = "Games Played          ";
        t.lblwager = "Total Wagered         ";
        t.lbltotalwon = "Total Won          ";
        t.lblwinlose = "Winning/Losing      ";
        t.lblreturned = "Returned To Player ";
        t.lblinvested = "Total Invested     ";
    }
    return t;
}

}

std::optional<std::int32_t> playerResult(std::int32_t bank, std::int32_t amountinvested)
{
    // For example, bank 2,000,000,000 minus invested -500,000,000 is 2,500,000,000, which leaves
    // 32 bits and gives an empty result.
    const std::int64_t result = std::int64_t{bank} - amountinvested;
    if (!fitsInt32(result))
        return std::nullopt;
    return static_cast<std::int32_t>(result);
}

std::optional<std::int64_t> returnPercentage(std::int32_t total, std::int32_t wager)
{
    // A zero wager gives no percentage rather than dividing by zero.
    if (wager == 0)
        return std::nullopt;
    // Division first: 29 of 100 is 0.29, and 0.29 * 100 falls just short of 29.
    const double share = double(total) / double(wager);
    // floor rounds toward minus infinity, so total -1 on wager 3 gives -33.3, which becomes -34,
    // and total 150 on wager 100 gives 150.
    return static_cast<std::int64_t>(std::floor(share * 100.0));
}

StatisticsTexts statisticsTexts(const PlayerRecord& r, StatisticsColumn column)
{
    // Clearing ignores the record and shows zeros in every label.
    if (column == StatisticsColumn::clearing) {
        StatisticsTexts t;
        t.lblgames = "Games Played            0";
        t.lblwager = "Total Wagered           0";
        t.lbltotalwon = "Total Won                   0";
        t.lblwinlose = "Winning/Losing           0";
        t.lblreturned = "Returned To Player     % ";
        t.lblinvested = "Total Invested             0";
        t.currentPlayer = "Current Player   ";
        return t;
    }
    // With zero games the captions appear without numbers, even if other fields are nonzero.
    if (r.games == 0) {
        StatisticsTexts t = withoutGames(column);
        t.currentPlayer = "Current Player    ";
        return t;
    }
    StatisticsTexts t;
    t.lblgames = withNumber("Games Played            ", r.games);
    t.lblwager = withNumber("Total Wagered           ", r.wager);
    t.lbltotalwon = withNumber("Total Won                   ", r.total);
    if (auto result = playerResult(r.bank, r.amountinvested))
        t.lblwinlose = withNumber("Winning/Losing           ", *result);
    else
        t.stepFailed = true;
    if (auto percentage = returnPercentage(r.total, r.wager))
        t.lblreturned = withNumber("Returned To Player     % ", *percentage);
    else
        t.stepFailed = true;
    t.lblinvested = withNumber("Total Invested             ", r.amountinvested);
    // The two columns differ by one blank after the caption.
    t.currentPlayer = column == StatisticsColumn::opening ? "Current Player    " : "Current Player   ";
    return t;
}

void clearMoney(PlayerRecord& record)
{
    record.amountinvested = 0;
    record.wager = 0;
    record.total = 0;
    record.bank = 0;
    record.games = 0;
}

}
