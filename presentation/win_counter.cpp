/*
 * Counts a displayed win up toward the spin's win, one tick at a time, in steps that grow with the
 * amount shown.
 */
#include "presentation/win_counter.h"

#include "machine/player_record.h"

namespace tavin {

std::int16_t countStepAfter(std::int32_t countShown)
{
    struct Band { std::int32_t upTo; std::int16_t step; };
    constexpr Band kBands[] = {{0, 0},     {5, 1},     {20, 2},    {50, 3},    {100, 4},
                               {120, 10}, {200, 20},  {450, 50},  {700, 100}, {1000, 200}};
    // Bands are tried in order. For example, 130 passes the 120 band and falls in the 200 band, so
    // the step is 20; above 1000 the step is 300.
    for (const Band& band : kBands)
        if (countShown <= band.upTo)
            return band.step;
    return 300;
}

WinCountTick countWin(WinCount count, std::int32_t spinWin, std::int16_t winroll)
{
    if (winroll == 0)
        count.countShown = spinWin;
    // An addition past 32 bits is not made; the amount shown stays as it was.
    const std::int64_t raised = std::int64_t{count.countShown} + count.countStep;
    if (fitsInt32(raised))
        count.countShown = static_cast<std::int32_t>(raised);
    count.countStep = countStepAfter(count.countShown);

    // Once the win is reached, the win itself is shown and the count restarts at 0 while keeping
    // the step.
    if (count.countShown >= spinWin)
        return {{0, count.countStep}, spinWin, true};
    return {count, count.countShown, false};
}

}
