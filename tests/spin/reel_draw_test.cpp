/*
 * Tests the reel draw. drawStop maps a uniform value to a strip stop, shownSymbol gives the
 * symbols visible at a stop, and recordReel writes one reel's result into a SpinRecord: the stop,
 * the target, the tally cells, the wild marks and the scatter cell. Each case starts from a
 * default SpinRecord and compares every non-zero tally cell and wild mark, so a stray write
 * anywhere fails the test. The last test checks that resetForSpin clears the per-spin marks but
 * keeps each reel's stop and target.
 */
#include "print_fixed4.h"
#include "spin/reel_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace tavin {
namespace {

TEST(DrawStop, TakesTheIntegerPartOf22TimesUPlusOne)
{
    // Worked values: 22 * 0.05 + 1 = 2.1 gives stop 2, and 22 * 0.5 + 1 = 12. A value just below 1
    // gives 22.99…, which is stop 22. Inputs of 1, below 0 or NaN are held to the strip's ends.
    const struct {
        double u;
        int stop;
    } cases[]{
        {0.0, 1},
        {0.04, 1},
        {0.05, 2},
        {0.5, 12},
        {std::nextafter(1.0, 0.0), 22},
        // A faulty source cannot push a reel off its strip.
        {1.0, 22},
        {-0.25, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawStop(c.u), c.stop) << "u = " << c.u;
}

TEST(ReelStrips, EveryStopShowsThreeDifferentSymbolsAndTheBallOnlyWhereListed)
{
    // Maps each reel to the stops where the ball is visible. Reels 1 and 5 show it at no stop.
    const std::map<int, std::set<int>> ballStops{{2, {1, 2}}, {3, {16, 17, 18}}, {4, {9, 10, 11}}};
    for (int reel = 1; reel <= kReels; ++reel) {
        for (int stop = 1; stop <= kStops; ++stop) {
            std::set<Symbol> shown;
            for (int row = 1; row <= kRows; ++row)
                shown.insert(shownSymbol(reel, stop, row));
            EXPECT_EQ(shown.size(), 3u) << "reel " << reel << " stop " << stop;
            // The count() guard comes before at(), so reels with no entry never reach at() and
            // cannot throw.
            const bool ballListed = ballStops.count(reel) && ballStops.at(reel).count(stop);
            EXPECT_EQ(shown.count(Symbol::ball) == 1, ballListed) << "reel " << reel << " stop " << stop;
            if (shown.count(Symbol::ball)) {
                // Wherever the ball appears, neither a clef nor a portrait appears beside it.
                EXPECT_FALSE(shown.count(Symbol::clef) || shown.count(Symbol::portrait));
            }
        }
    }
}

// The draw of one reel into a cleared record: stop, target and exactly these tally cells.
struct RecordCase {
    const char* name;
    int reel;
    std::int16_t stop;
    std::map<std::pair<Symbol, int>, Fixed4> cells;  // (tally, cell) -> code
    std::set<int> wildCells;
    friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

const Fixed4 w2 = 11.5_fx, w3 = 19.3_fx;
// Writes the ball's code into the cell of every tally from index 1 upward, so the ball counts for
// each symbol. Tally 0 is left untouched.
std::map<std::pair<Symbol, int>, Fixed4> ballIn(int cell, Fixed4 code)
{
    std::map<std::pair<Symbol, int>, Fixed4> m;
    for (int t = 1; t < kTallySymbols; ++t)
        m[{static_cast<Symbol>(t), cell}] = code;
    return m;
}
// std::map::insert never overwrites, so when keys collide the value from the earliest map wins.
template <class... Maps>
std::map<std::pair<Symbol, int>, Fixed4> merged(std::map<std::pair<Symbol, int>, Fixed4> m, const Maps&... more)
{
    (m.insert(more.begin(), more.end()), ...);
    return m;
}

class RecordReel : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordReel, WritesOnlyItsOwnCells)
{
    const RecordCase& c = GetParam();
    SpinRecord record;
    // The ways level is 25 throughout, so every row is in play and only reel and stop decide the
    // cells.
    recordReel(record, c.reel, c.stop, 25);

    EXPECT_EQ(record.reelStop[c.reel], c.stop);
    EXPECT_EQ(record.reelTarget[c.reel], -1500 * c.stop);
    std::map<std::pair<Symbol, int>, Fixed4> written;
    // Collects every non-zero cell of every tally, so the expected map must name the written cells
    // exactly.
    for (int t = 0; t < kTallySymbols; ++t)
        for (int i = 0; i < static_cast<int>(Tally{}.size()); ++i)
            if (record.symbolTally[t][i] != Fixed4{})
                written[{static_cast<Symbol>(t), i}] = record.symbolTally[t][i];
    EXPECT_EQ(written, c.cells);
    std::set<int> wild;
    // The range 0..kCells is inclusive, so cell 0 is checked as well.
    for (int cell = 0; cell <= kCells; ++cell)
        if (record.wildAt[cell] != 0)
            wild.insert(cell);
    EXPECT_EQ(wild, c.wildCells);
    for (int reel = 1; reel <= kReels; ++reel) {
        if (reel != c.reel) {
            EXPECT_EQ(record.reelStop[reel], 0);
            EXPECT_EQ(record.reelTarget[reel], 0);
        }
    }
}

using enum Symbol;
// The cases show reel r writing only cells 3r-2 to 3r. A stop showing the ball also marks that
// cell as wild and writes the ball's code into all tallies.
INSTANTIATE_TEST_SUITE_P(
    WorkedDraws, RecordReel,
    testing::Values(
        RecordCase{"reel1stop1", 1, 1, {{{clef, 1}, 1_fx}, {{jack, 2}, 8_fx}, {{king, 3}, 8_fx}}, {}},
        RecordCase{"reel1stop22", 1, 22, {{{nine, 1}, 8_fx}, {{clef, 2}, 1_fx}, {{jack, 3}, 8_fx}}, {}},
        RecordCase{"reel2stop1", 2, 1, merged(ballIn(5, w2), std::map<std::pair<Symbol, int>, Fixed4>{{{nine, 4}, 7_fx}, {{king, 6}, 7_fx}}), {5}},
        RecordCase{"reel3stop17", 3, 17, merged(ballIn(8, w3), std::map<std::pair<Symbol, int>, Fixed4>{{{jack, 7}, 6_fx}, {{ten, 9}, 6_fx}}), {8}},
        RecordCase{"reel4stop10", 4, 10, merged(ballIn(11, 22.9_fx), std::map<std::pair<Symbol, int>, Fixed4>{{{queen, 10}, 10_fx}, {{jack, 12}, 10_fx}}), {11}},
        RecordCase{"reel5stop8", 5, 8, {{{portrait, 13}, 20_fx}, {{clef, 14}, 1_fx}, {{nine, 15}, 20_fx}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The ball's code sits in the same tally as the symbols on the neighbouring rows, next to them:
// nine at cell 4 and the ball at 5, the ball at 8 and ten at 9.
TEST(RecordReel, BallStandsBesideTheSymbolInItsTally)
{
    SpinRecord record;
    recordReel(record, 2, 1, 25);
    EXPECT_EQ(record.tally(nine)[4], 7_fx);
    EXPECT_EQ(record.tally(nine)[5], 11.5_fx);
    recordReel(record, 3, 17, 25);
    EXPECT_EQ(record.tally(ten)[8], 19.3_fx);
    EXPECT_EQ(record.tally(ten)[9], 6_fx);
}

TEST(RecordReel, ScatterCellOnlyForAClefInARowInPlay)
{
    const struct {
        int reel;
        std::int16_t stop;
        int clefCell;
        std::int16_t waysLevel;
        int scatterCell;
    } cases[]{
        {1, 1, 1, 1, 1},  // reel 1 plays all rows at every level
        {1, 21, 3, 1, 3},
        {3, 1, 7, 3, 0},  // the top row of reel 3 joins above level 3
        {3, 1, 7, 7, 7},
        {2, 7, 6, 1, 0},
        {2, 7, 6, 3, 6},
        {5, 9, 13, 15, 0},
        {5, 9, 13, 25, 13},
        {5, 8, 14, 1, 14},  // a middle row plays at every level
        {5, 8, 14, 3, 14},
        {5, 8, 14, 7, 14},
        {5, 8, 14, 15, 14},
        {5, 8, 14, 25, 14},
    };
    for (const auto& c : cases) {
        SpinRecord record;
        // The scatter cell is set only when the clef's row is in play at the given level;
        // otherwise it stays 0. The clef's tally cell is written either way.
        recordReel(record, c.reel, c.stop, c.waysLevel);
        EXPECT_EQ(record.scatterCell[c.reel], c.scatterCell)
            << "reel " << c.reel << " stop " << c.stop << " level " << c.waysLevel;
        EXPECT_EQ(record.tally(clef)[c.clefCell], 1_fx) << "the clef is recorded at every level";
    }
}

TEST(SpinRecord, ResetForSpinClearsTheMarksButKeepsStopsAndTargets)
{
    SpinRecord record;
    recordReel(record, 2, 1, 25);
    recordReel(record, 5, 8, 25);
    // Marks every tally's win code and won flag so the reset has something to clear.
    for (Tally& t : record.symbolTally)
        t[kWinCode] = t[kWonFlag] = 1_fx;
    record.wildAt[10] = 1;

    record.resetForSpin();

    for (const Tally& t : record.symbolTally)
        for (int i = 1; i <= kWonFlag; ++i)
            EXPECT_EQ(t[i], Fixed4{});
    // Cells 4 to 12 include the wild cells that reels 2 to 4 can mark, such as 5 and 10 here.
    for (int cell = 4; cell <= 12; ++cell)
        EXPECT_EQ(record.wildAt[cell], 0);
    for (int reel = 1; reel <= kReels; ++reel)
        EXPECT_EQ(record.scatterCell[reel], 0);
    // Stop 8 keeps its target of -1500 * 8 = -12000.
    EXPECT_EQ(record.reelStop[5], 8);
    EXPECT_EQ(record.reelTarget[5], -12000);
}

}
}
