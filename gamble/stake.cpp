/*
 * Gamble money is worked out in 64 bits and written to the 32-bit record only when it fits.
 * multipliedStake feeds winPayable, which decides which picks are offered. stakeWin takes the
 * stake out of the bank on Double Up, and takeWin puts the final stake back on TAKE WIN.
 */
#include "gamble/stake.h"

namespace tavin {

std::optional<std::int32_t> multipliedStake(std::int32_t stake, int factor)
{
    // For example, 2,000,000,000 times 2 is 4,000,000,000, which is above 2,147,483,647, so the
    // result is empty.
    const std::int64_t product = std::int64_t{stake} * factor;
    if (!fitsInt32(product))
        return std::nullopt;
    return static_cast<std::int32_t>(product);
}

bool winPayable(std::int32_t stake, int factor, const PlayerRecord& record, std::int32_t spinWin)
{
    const auto won = multipliedStake(stake, factor);
    return won && fitsInt32(std::int64_t{record.bank} + *won)
        && fitsInt32(std::int64_t{record.total} + *won - spinWin);
}

void takeWin(PlayerRecord& record, std::int32_t stake, std::int32_t spinWin)
{
    const std::int64_t bank = std::int64_t{record.bank} + stake;
    const std::int64_t total = std::int64_t{record.total} + stake - spinWin;
    // Bank and total are checked separately, so one of them can change while the other keeps its
    // old value.
    if (fitsInt32(bank))
        record.bank = static_cast<std::int32_t>(bank);
    if (fitsInt32(total))
        record.total = static_cast<std::int32_t>(total);
}

void stakeWin(PlayerRecord& record, std::int32_t stake)
{
    const std::int64_t bank = std::int64_t{record.bank} - stake;
    if (fitsInt32(bank))
        record.bank = static_cast<std::int32_t>(bank);
}

}
