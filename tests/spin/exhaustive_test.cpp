// Every window of every ways level, evaluated twice: through the tallies and their winCode,
// and by looking at the played cells directly.
#include "spin/bet.h"
#include "spin/pay_table.h"
#include "spin/reel_draw.h"
#include "spin/spin_evaluation.h"
#include "spin/win_code.h"

#include <gtest/gtest.h>

#include <future>
#include <set>
#include <vector>

namespace tavin {
namespace {

// Played cells by ways level, written out as the ways buttons' covers show them.
struct LevelCells {
    // The ways level as the spin code takes it. played lists the cells it counts, so level 1 plays
    // all of reel 1 plus the middle row of reels 2 to 5.
    std::int16_t waysLevel;
    std::set<int> played;
    friend void PrintTo(const LevelCells& c, std::ostream* os) { *os << "level " << c.waysLevel; }
};
const LevelCells kLevels[]{
    {1, {1, 2, 3, 5, 8, 11, 14}},
    {3, {1, 2, 3, 4, 5, 6, 8, 11, 14}},
    {7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14}},
    {15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}},
    {25, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
};

// What one reel shows in its played cells at one stop, found by looking at the cells.
struct ReelView {
    // Indexed by Symbol; a played ball cell counts for every paying symbol, acting as a wild.
    std::array<int, kTallySymbols> showing{};  // played cells showing the symbol or the ball
    // The played clef cell of this reel, or 0 for none; if two rows showed a clef, the lower one
    // would be kept.
    int clefCell = 0;
    // The played ball cell for each row, or 0 where the row shows no ball or is not played.
    std::array<int, kRows> ballCells{};
};
using Views = std::array<std::array<ReelView, kStops + 1>, kReels + 1>;  // [reel][stop]

// Precomputes the view of every reel at every stop for one level, so each window only reads five
// entries.
Views viewsAt(const LevelCells& level)
{
    Views views{};
    for (int reel = 1; reel <= kReels; ++reel) {
        for (int stop = 1; stop <= kStops; ++stop) {
            ReelView& v = views[reel][stop];
            for (int row = 1; row <= kRows; ++row) {
                const int cell = cellOf(reel, row);
                if (level.played.count(cell) == 0)
                    continue;
                const Symbol here = shownSymbol(reel, stop, row);
                if (here == Symbol::clef)
                    v.clefCell = cell;
                if (here == Symbol::ball)
                    v.ballCells[row - 1] = cell;
                for (Symbol s : kPayingOrder)
                    v.showing[static_cast<int>(s)] += here == s || here == Symbol::ball;
            }
        }
    }
    return views;
}

struct DirectResult {
    std::array<WinClass, kTallySymbols> cls{};
    std::int32_t lineTotal = 0;
    int clefs = 0;
    std::array<std::int16_t, kCells + 1> wildAt{};
    std::array<std::int16_t, kCells + 1> scatterCell{};
};

// Evaluates one window independently. For each paying symbol, the run continues from reel 1 while
// each reel shows it, and the ways are multiplied by each reel's count: counts 2, 1, 3, 0 give a
// run of 3 and multiply the ways by 6.
DirectResult evaluateDirectly(const Views& views, const std::array<int, kReels + 1>& stop)
{
    DirectResult d;
    for (Symbol s : kPayingOrder) {
        WinClass& k = d.cls[static_cast<int>(s)];
        for (int reel = 1; reel <= kReels; ++reel) {
            const int showing = views[reel][stop[reel]].showing[static_cast<int>(s)];
            if (showing == 0)
                break;
            ++k.run;
            k.ways = static_cast<std::int8_t>(k.ways * showing);
        }
        // The line pay for the run is counted once per way.
        d.lineTotal += linePay(s, k.run) * k.ways;
    }
    // Runs after every line pay is summed, since reel 4's ball marks depend on the line total:
    // they are kept only above 4 units. Clef cells are indexed by reel.
    for (int reel = 1; reel <= kReels; ++reel) {
        const ReelView& v = views[reel][stop[reel]];
        if (v.clefCell != 0) {
            ++d.clefs;
            d.scatterCell[reel] = static_cast<std::int16_t>(v.clefCell);
        }
        for (int cell : v.ballCells)
            if (cell != 0 && !(reel == 4 && d.lineTotal <= 4))
                d.wildAt[cell] = 1;
    }
    return d;
}

struct Mismatch {
    const char* what;
    std::array<int, kReels + 1> stops;
};

// The windows with one stop of reel 1; slices run side by side to keep the test short.
struct Slice {
    std::int64_t windows = 0;
    std::int32_t largestLineTotal = 0;
    std::vector<Mismatch> mismatches;
};

// Checks every window with reel 1 at stop1, that is, every combination of stops on reels 2 to 5,
// against both the spin code and evaluateDirectly.
Slice checkSlice(const LevelCells& level, const Views& views, int stop1)
{
    // With one coin, the line total in units is also the coin win, so the spin win is the line
    // total plus the scatter pay.
    constexpr std::int16_t coinMultiplier = 1;
    const std::int32_t bet = betOf(coinMultiplier, level.waysLevel);
    Slice out;
    std::array<int, kReels + 1> stop{0, stop1};
    auto check = [&] {
        // Each window gets a fresh record, reset and then filled reel by reel, so no result
        // carries over from the previous window.
        SpinRecord record;
        record.resetForSpin();
        for (int reel = 1; reel <= kReels; ++reel)
            recordReel(record, reel, static_cast<std::int16_t>(stop[reel]), level.waysLevel);
        const SpinEvaluation e = evaluateSpin(record, level.waysLevel, coinMultiplier);
        const DirectResult d = evaluateDirectly(views, stop);

        auto fail = [&](const char* what) {
            // Each slice keeps at most 10 mismatches, which bounds the report when one rule is
            // broken on many windows.
            if (out.mismatches.size() < 10)
                out.mismatches.push_back({what, stop});
        };
        for (Symbol s : kPayingOrder) {
            const WinClass direct = d.cls[static_cast<int>(s)];
            // The run and ways decoded from the tally's winCode must equal those found directly.
            if (winClassOf(record.winCode(s)) != direct)
                fail("class");
            const bool pays = linePay(s, direct.run) > 0;
            if (record.won(s) != pays)
                fail("wonFlag");
            // The winning run length must be the direct run when the symbol pays, and 0 otherwise.
            if (WinningRunLength(s, record.winCode(s)) != (pays ? direct.run : 0))
                fail("WinningRunLength");
        }
        if (e.lineTotal != d.lineTotal)
            fail("line total");
        if (record.winCode(Symbol::clef) != Fixed4::whole(d.clefs))
            fail("clef count");
        // The scatter pay is the factor for the clef count times the bet, independent of line
        // pays.
        if (e.scatterWin != kScatterFactor[d.clefs] * bet)
            fail("scatter pay");
        if (e.spinWin != d.lineTotal * coinMultiplier + kScatterFactor[d.clefs] * bet)
            fail("spin win");
        if (e.spinWin > largestWin(coinMultiplier, level.waysLevel))
            fail("above the largest win");
        if (record.wildAt != d.wildAt)
            fail("wildAt");
        if (record.scatterCell != d.scatterCell)
            fail("scatterCell");
        out.largestLineTotal = std::max(out.largestLineTotal, e.lineTotal);
        ++out.windows;
    };
    // The loops write into stop, which check reads by reference.
    for (stop[2] = 1; stop[2] <= kStops; ++stop[2])
        for (stop[3] = 1; stop[3] <= kStops; ++stop[3])
            for (stop[4] = 1; stop[4] <= kStops; ++stop[4])
                for (stop[5] = 1; stop[5] <= kStops; ++stop[5])
                    check();
    return out;
}

class ExhaustiveTwoWay : public testing::TestWithParam<LevelCells> {};

TEST_P(ExhaustiveTwoWay, TalliesAgreeWithPlayedCellsOnEveryWindow)
{
    const LevelCells& level = GetParam();
    const Views views = viewsAt(level);
    // One task per reel-1 stop, each building its own Slice. level and views are only read, so the
    // tasks share no written state.
    std::vector<std::future<Slice>> slices;
    for (int stop1 = 1; stop1 <= kStops; ++stop1)
        slices.push_back(std::async(std::launch::async, checkSlice, std::cref(level), std::cref(views), stop1));

    std::int64_t windows = 0;
    std::int32_t largest = 0;
    for (auto& f : slices) {
        const Slice slice = f.get();
        windows += slice.windows;
        largest = std::max(largest, slice.largestLineTotal);
        // Failures are reported here on the test thread, after each task has finished.
        for (const Mismatch& m : slice.mismatches)
            ADD_FAILURE() << m.what << " differs at stops " << m.stops[1] << ' ' << m.stops[2] << ' '
                          << m.stops[3] << ' ' << m.stops[4] << ' ' << m.stops[5];
    }
    // Every window was checked once: the count equals 22 to the fifth, the number of stop
    // combinations with 22 stops per reel.
    EXPECT_EQ(windows, 22 * 22 * 22 * 22 * 22);
    if (level.waysLevel == 25) {
        // At level 25, the largest line total over all windows is pinned at 2660 units.
        EXPECT_EQ(largest, 2660);
    }
}

// Test names take the form level1 to level25.
INSTANTIATE_TEST_SUITE_P(EveryWaysLevel, ExhaustiveTwoWay, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param.waysLevel); });

}
}
