/*
 * Tests how a win code is read. splitWinCode turns a Fixed4 code into one ReelContribution per
 * reel, or nullopt when no window forms that code. winClassOf gives the run and the ways count,
 * and WinningRunLength gives the paying run for a particular symbol. kWorked ties these readings
 * to evaluateWays' pay and won flag.
 */
#include "print_fixed4.h"
#include "spin/pay_table.h"
#include "spin/ways_evaluation.h"
#include "spin/win_code.h"

#include <gtest/gtest.h>

namespace tavin {
namespace {

using enum Symbol;
using R = ReelContribution;

struct WorkedValue {
    Symbol symbol;
    Fixed4 winCode;
    Contributions reels;
    WinClass cls;
    int units;
};

// Each row gives a code, the contributions of reels 1 to 5, the {run, ways} class, and the pay in
// units. A reel with nothing ends the run (ten at 45 counts only 2). King pays nothing on two
// reels, and jack with nothing on reel 1 has run 0.
const WorkedValue kWorked[]{
    {king, 21_fx, {R::symbol, R::symbol, R::symbol, R::nothing, R::nothing}, {3, 1}, 20},
    {king, 41_fx, {R::symbol, R::symbol, R::symbol, R::nothing, R::symbol}, {3, 1}, 20},
    {queen, 25.5_fx, {R::symbol, R::ball, R::symbol, R::nothing, R::nothing}, {3, 1}, 15},
    {nine, 51.8_fx, {R::symbol, R::both, R::both, R::nothing, R::nothing}, {3, 4}, 20},
    {piano, 63.2_fx, {R::symbol, R::symbol, R::both, R::ball, R::nothing}, {4, 2}, 80},
    {portrait, 81.7_fx, {R::symbol, R::ball, R::ball, R::ball, R::symbol}, {5, 1}, 2500},
    {nine, 26.5_fx, {R::symbol, R::both, R::nothing, R::nothing, R::nothing}, {2, 2}, 4},
    {ten, 45_fx, {R::symbol, R::symbol, R::nothing, R::symbol, R::symbol}, {2, 1}, 2},
    {king, 15_fx, {R::symbol, R::symbol, R::nothing, R::nothing, R::nothing}, {2, 1}, 0},
    {jack, 53.7_fx, {R::nothing, R::ball, R::ball, R::ball, R::nothing}, {0, 1}, 0},
};

TEST(WinCode, WorkedValuesSplitIntoTheirReelsAndPayTheirClass)
{
    for (const WorkedValue& w : kWorked) {
        SCOPED_TRACE(testing::PrintToString(w.winCode));
        EXPECT_EQ(splitWinCode(w.winCode), w.reels);
        const WinClass k = winClassOf(w.winCode);
        EXPECT_EQ(k.run, w.cls.run);
        EXPECT_EQ(k.ways, w.cls.ways);

        SpinRecord record;
        record.tally(w.symbol)[kWinCode] = w.winCode;
        EXPECT_EQ(evaluateWays(record).lineTotal, w.units);
        EXPECT_EQ(record.won(w.symbol), w.units > 0);
    }
}

TEST(WinCode, ValuesThatNoWindowFormsNameNoReels)
{
    // Values outside the range, negative values and values finer than a tenth split to nullopt and
    // give no run.
    for (Fixed4 v : {0.05_fx, 104.8_fx, 1000_fx, Fixed4::whole(-8), 0.0001_fx}) {
        EXPECT_EQ(splitWinCode(v), std::nullopt);
        EXPECT_EQ(winClassOf(v).run, 0);
        EXPECT_EQ(WinningRunLength(ten, v), 0);
    }
    // Zero is still a valid split, with every reel contributing nothing.
    EXPECT_EQ(splitWinCode(0_fx), (Contributions{}));
    EXPECT_EQ(splitWinCode(104.7_fx),
              (Contributions{R::symbol, R::both, R::both, R::both, R::symbol}));
}

TEST(WinningRunLength, Examples)
{
    const struct {
        Fixed4 winCode;
        Symbol symbol;
        int run;
    } cases[]{
        {21_fx, king, 3}, {41_fx, king, 3}, {31_fx, king, 4}, {51_fx, king, 5},
        {15_fx, ten, 2}, {15_fx, nine, 2}, {15_fx, king, 0}, {15_fx, portrait, 0},
        {25.5_fx, queen, 3}, {64.8_fx, harp, 3}, {54.8_fx, jack, 4}, {84.7_fx, cello, 4},
        {53.7_fx, jack, 0}, {0_fx, nine, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WinningRunLength(c.symbol, c.winCode), c.run) << testing::PrintToString(c.winCode);
}

// Of the 256 values that windows form, 24 give two reels, 18 three, 27 four and 27 five.
TEST(WinningRunLength, CountsOverEveryPossibleWinCode)
{
    int codes = 0;
    int tenRuns[6]{};
    int kingRuns[6]{};
    // Steps through every tenth from 0 to 110 and counts only the values that splitWinCode
    // accepts.
    for (std::int64_t tenths = 0; tenths <= 1100; ++tenths) {
        const Fixed4 v = Fixed4::fromTicks(tenths * 1000);
        if (!splitWinCode(v))
            continue;
        ++codes;
        ++tenRuns[WinningRunLength(ten, v)];
        ++kingRuns[WinningRunLength(king, v)];
    }
    EXPECT_EQ(codes, 256);
    EXPECT_EQ(tenRuns[2], 24);
    EXPECT_EQ(tenRuns[3], 18);
    EXPECT_EQ(tenRuns[4], 27);
    EXPECT_EQ(tenRuns[5], 27);
    EXPECT_EQ(kingRuns[2], 0);
    // King has no two-reel runs, so every code outside the 3-, 4- and 5-reel counts leaves king at
    // run 0.
    EXPECT_EQ(kingRuns[0], 256 - 18 - 27 - 27);
}

}
}
