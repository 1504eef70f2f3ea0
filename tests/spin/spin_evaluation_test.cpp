/*
 * Tests scatterPay, spinWinCents and evaluateSpin. scatterPay pays from the clef count in the clef
 * tally's win-code cell and decides whether the scatter timer starts. spinWinCents multiplies the
 * line total by the coins, adds the scatter win, and returns nullopt when the result does not fit.
 * evaluateSpin evaluates the played cells of a record and also sets each symbol's won flag.
 */
#include "print_fixed4.h"
#include "spin/scatter_pay.h"
#include "spin/spin_evaluation.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavin {
namespace {

using enum Symbol;

TEST(ScatterPay, PaysTheWholeBetByTheNumberOfClefs)
{
    const struct {
        int clefs;
        std::int16_t coinMultiplier;
        std::int16_t waysLevel;
        std::int32_t scatterWin;
        bool timer;
    } cases[]{
        {0, 20, 25, 0, false},
        {1, 20, 25, 0, false},
        {2, 20, 25, 500, true},
        {3, 1, 1, 2, true},
        {4, 2, 3, 60, true},
        {5, 20, 25, 50000, true},
        // Far outside the bets the buttons make: the pay that does not fit is skipped, the timer still starts.
        {5, 32767, 32767, 0, true},
    };
    // From the cases: 2 clefs pay 1× the bet, 3 pay 2×, 4 pay 10× and 5 pay 100×. At 20 coins and
    // level 25 the bet is 500, so 2 clefs pay 500 and 5 pay 50000.
    for (const auto& c : cases) {
        SpinRecord record;
        record.tally(clef)[kWinCode] = Fixed4::whole(c.clefs);
        const ScatterPay pay = scatterPay(record, c.coinMultiplier, c.waysLevel);
        EXPECT_EQ(pay.scatterWin, c.scatterWin) << c.clefs << " clefs";
        EXPECT_EQ(pay.startTimerscatter, c.timer) << c.clefs << " clefs";
    }
}

TEST(SpinWinCents, LineTotalTimesCoinsPlusScatter)
{
    // 2660 * 20 + 50000 = 103200.
    EXPECT_EQ(spinWinCents(2660, 20, 50000), 103200);
    EXPECT_EQ(spinWinCents(0, 5, 15), 15);
    EXPECT_EQ(spinWinCents(std::numeric_limits<std::int32_t>::max() / 2, 20, 0), std::nullopt);
    EXPECT_EQ(spinWinCents(1, 1, std::numeric_limits<std::int32_t>::max()), std::nullopt);
}

TEST(EvaluateSpin, AScatterOnlyWinIsNotMultipliedAgain)
{
    SpinRecord record;
    record.tally(clef)[1] = 1_fx;
    record.tally(clef)[5] = 1_fx;
    // Level 3 at 5 coins is a bet of 15, and two clefs pay 15. The spin win stays 15 instead of 15
    // * 5.
    const SpinEvaluation e = evaluateSpin(record, 3, 5);
    EXPECT_EQ(e.lineTotal, 0);
    EXPECT_EQ(e.scatterWin, 15);
    EXPECT_EQ(e.spinWin, 15);
    EXPECT_TRUE(e.startTimerscatter);
}

TEST(EvaluateSpin, ScatterAndLinesBothPayOverThePlayedCells)
{
    SpinRecord record;
    for (int cell : {1, 5, 8})
        record.tally(clef)[cell] = 1_fx;
    record.tally(king)[2] = 8_fx;
    record.tally(king)[4] = 7_fx;  // outer rows of reels 2 and 3: in play at 27 ways, not at 3
    record.tally(king)[9] = 6_fx;
    SpinRecord atThreeWays = record;

    // Level 7 at 2 coins is a bet of 14. Three clefs pay 2 * 14 = 28, and the spin win is 20 * 2 +
    // 28 = 68.
    const SpinEvaluation e = evaluateSpin(record, 7, 2);
    EXPECT_EQ(e.scatterWin, 2 * 14);
    EXPECT_EQ(e.lineTotal, 20);
    EXPECT_EQ(e.spinWin, 20 * 2 + 28);
    EXPECT_TRUE(record.won(king));

    // At level 1 only the king in cell 2 is in play, so its code drops to 8 and pays nothing. The
    // clefs in cells 1, 5 and 8 still count: three clefs on a bet of 2 pay 4.
    const SpinEvaluation narrow = evaluateSpin(atThreeWays, 1, 2);
    EXPECT_EQ(atThreeWays.winCode(king), 8_fx);
    EXPECT_EQ(narrow.lineTotal, 0);
    EXPECT_EQ(narrow.spinWin, 2 * 2);
    EXPECT_FALSE(atThreeWays.won(king));
}

}
}
