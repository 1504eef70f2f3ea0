/*
 * Tests evaluateWays on records built straight from win codes and wild marks, without drawing any
 * reels. Each test checks the line total in pay units, the ball-flash and vosk timer flags, and
 * the won flag left on each symbol.
 */
#include "print_fixed4.h"
#include "spin/ways_evaluation.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tavin {
namespace {

using enum Symbol;

struct Placed {
    Symbol symbol;
    Fixed4 winCode;
};

// Writes each symbol's code into its tally's win-code cell and marks the given cells as wild;
// everything else stays default.
SpinRecord withWinCodes(std::initializer_list<Placed> placed, std::initializer_list<int> wildCells = {})
{
    SpinRecord record;
    for (const Placed& p : placed)
        record.tally(p.symbol)[kWinCode] = p.winCode;
    for (int cell : wildCells)
        record.wildAt[cell] = 1;
    return record;
}

TEST(WaysEvaluation, OneBallExtendsEverySymbolsRun)
{
    // king, queen and nine on reel 1, the ball on reels 2 and 3, nothing on reel 4.
    SpinRecord record = withWinCodes({{king, 38.8_fx}, {queen, 38.8_fx}, {nine, 38.8_fx}}, {5, 8});
    const WaysResult r = evaluateWays(record);
    // The ball on reels 2 and 3 extends each symbol's run, so king, queen and nine pay 20, 15 and
    // 5 respectively.
    EXPECT_EQ(r.lineTotal, 20 + 15 + 5);
    EXPECT_TRUE(record.won(king));
    EXPECT_TRUE(record.won(queen));
    EXPECT_TRUE(record.won(nine));
    EXPECT_FALSE(record.won(jack));
}

TEST(WaysEvaluation, SymbolAndBallOnOneReelDoubleThePay)
{
    // A reel that shows both the symbol and the ball counts twice: one such reel pays 10 and two
    // pay 20.
    SpinRecord twoWays = withWinCodes({{nine, 8_fx + 18.5_fx + 6_fx}}, {5});
    EXPECT_EQ(evaluateWays(twoWays).lineTotal, 10);
    SpinRecord fourWays = withWinCodes({{nine, 51.8_fx}}, {5, 8});
    EXPECT_EQ(evaluateWays(fourWays).lineTotal, 20);
}

TEST(WaysEvaluation, TimersFollowTheWinsClass)
{
    // From the cases: ball flash starts for every win except three reels formed by the symbol
    // alone, and vosk starts only for portrait wins.
    const struct {
        const char* what;
        Symbol symbol;
        Fixed4 winCode;
        std::initializer_list<int> wildCells;
        bool ballflash;
        bool vosk;
    } cases[]{
        {"no win", king, 15_fx, {}, false, false},
        {"3 reels, symbol alone", king, 21_fx, {}, false, false},
        {"3 reels with a ball on reel 2", queen, 25.5_fx, {4}, true, false},
        {"3 reels, 2 ways, ball on reel 3", nine, 8_fx + 7_fx + 25.3_fx, {9}, true, false},
        {"3 reels, 4 ways", nine, 51.8_fx, {}, true, false},
        {"2 reels, symbol alone", ten, 15_fx, {}, true, false},
        {"4 reels, symbol alone", king, 31_fx, {}, true, false},
        {"5 reels, symbol alone", jack, 51_fx, {}, true, false},
        {"portrait, 3 reels alone", portrait, 21_fx, {}, false, true},
        {"portrait, 5 reels", portrait, 81.7_fx, {5, 8, 11}, true, true},
    };
    for (const auto& c : cases) {
        SpinRecord record = withWinCodes({{c.symbol, c.winCode}}, c.wildCells);
        const WaysResult r = evaluateWays(record);
        EXPECT_EQ(r.startTimerballflash, c.ballflash) << c.what;
        EXPECT_EQ(r.startTimervosk, c.vosk) << c.what;
    }
}

TEST(WaysEvaluation, NothingWonLeavesTotalsFlagsAndTimersOff)
{
    // None of these codes form a paying run, so no symbol may be left marked as won.
    SpinRecord record = withWinCodes({{jack, 53.7_fx}, {king, 15_fx}, {ten, 7_fx}}, {5, 8, 11});
    const WaysResult r = evaluateWays(record);
    EXPECT_EQ(r.lineTotal, 0);
    EXPECT_FALSE(r.startTimerballflash);
    EXPECT_FALSE(r.startTimervosk);
    for (int t = 1; t < kTallySymbols; ++t)
        EXPECT_FALSE(record.won(static_cast<Symbol>(t)));
}

}
}
