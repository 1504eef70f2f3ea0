/*
 * Tests Blink, whose ticks change only which overlay cells are shown or hidden, never the picture.
 * It keeps flashPhase and flashStep: phase 1 shows the cells of the winning symbol whose turn it
 * is, phase 2 leaves everything alone, and phase 0 hides cells. blanked runs a copy of a Blink for
 * a number of ticks and maps each tick that showed cells to those cells.
 */
#include "presentation/blink.h"
#include "tests/presentation/spin_window_builder.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace tavin::test {
namespace {

using Visibility = OverlayChange::Visibility;

CellSet cellsOf(std::initializer_list<int> cells)
{
    CellSet set = 0;
    for (int c : cells)
        set |= cellBit(c);
    return set;
}

// The ticks (from 1) on which overlays were shown, and which.
std::map<int, CellSet> blanked(const SpinRecord& spin, int ticks, Blink blink = {})
{
    std::map<int, CellSet> shown;
    for (int t = 1; t <= ticks; ++t) {
        const OverlayChange change = blink.tick(spin);
        EXPECT_EQ(change.picture, OverlayChange::Picture::unchanged) << "the blink never draws";
        if (change.visibility == Visibility::shown && change.cells != 0)
            shown[t] = change.cells;
    }
    return shown;
}

// Shows fall only on ticks 1, 4, 7 and so on, the phase-1 ticks. The king alone still skips ticks
// 7, 22 and 37, and two or three winning symbols hand the turns on between them.
TEST(Blink, WinningSymbolsTakeTheirTurnsInTheCycle)
{
    const CellSet king = cellsOf({2, 5, 8});
    const CellSet queen = cellsOf({1, 4, 9});
    const CellSet jack = cellsOf({3, 6, 7});
    const CellSet nine = cellsOf({1, 5});

    SpinRecord kingOnly;
    show(kingOnly, Symbol::king, {2, 5, 8});
    markWon(kingOnly, Symbol::king);

    SpinRecord kingAndQueen = kingOnly;
    show(kingAndQueen, Symbol::queen, {1, 4, 9});
    markWon(kingAndQueen, Symbol::queen);

    SpinRecord jackNinePortrait;
    show(jackNinePortrait, Symbol::jack, {3, 6, 7});
    show(jackNinePortrait, Symbol::nine, {1, 5});
    show(jackNinePortrait, Symbol::portrait, {2, 4, 8});
    for (Symbol s : {Symbol::jack, Symbol::nine, Symbol::portrait})
        markWon(jackNinePortrait, s);

    const struct {
        const char* name;
        const SpinRecord& spin;
        int ticks;
        std::map<int, CellSet> expected;
    } cases[] = {
        {"king only", kingOnly, 41,
         {{1, king}, {4, king}, {10, king}, {13, king}, {16, king}, {19, king}, {25, king}, {28, king},
          {31, king}, {34, king}, {40, king}}},
        {"king and queen", kingAndQueen, 32,
         {{1, king}, {4, king}, {7, queen}, {10, queen}, {16, king}, {19, king}, {22, queen}, {25, queen},
          {28, king}, {31, king}}},
        // From the first 0 the jack's block takes five steps; the portrait's only turns the cycle.
        {"jack, nine and portrait", jackNinePortrait, 41,
         {{1, jack}, {4, jack}, {7, jack}, {10, nine}, {13, nine}, {16, jack}, {19, jack}, {22, nine},
          {25, nine}, {31, jack}, {34, jack}, {37, nine}, {40, nine}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blanked(c.spin, c.ticks), c.expected) << c.name;
}

TEST(Blink, PhaseZeroHidesAllButWildAndPortraitCells)
{
    SpinRecord spin;
    show(spin, Symbol::king, {2, 5, 8});
    show(spin, Symbol::portrait, {3});
    showWild(spin, 11);
    markWon(spin, Symbol::king);
    spin.scatterCell[1] = 1;
    spin.scatterCell[5] = 15;

    // Ticks run through phases 1, 2 and 0, so the third tick is the hide.
    Blink blink;
    blink.tick(spin);
    EXPECT_EQ(blink.tick(spin), OverlayChange{}) << "phase 2 leaves every overlay";
    const OverlayChange hide = blink.tick(spin);
    EXPECT_EQ(blink.flashPhase, 0);
    EXPECT_EQ(hide.visibility, Visibility::hidden);
    EXPECT_EQ(hide.cells, kAllCells & ~cellsOf({3, 11}));   // the clef cells 1 and 15 too
}

TEST(Blink, AScatterOnlyWinBlanksNothing)
{
    SpinRecord spin;
    spin.scatterCell[1] = 2;
    spin.scatterCell[3] = 8;
    Blink blink;
    // A scatter-only win never shows a cell: flashStep stays 1 outside phase 2, and phase 0 hides
    // every cell.
    for (int t = 1; t <= 12; ++t) {
        const OverlayChange change = blink.tick(spin);
        EXPECT_NE(change.visibility, Visibility::shown) << t;
        if (blink.flashPhase != 2) {
            EXPECT_EQ(blink.flashStep, 1) << t;
        }
        if (blink.flashPhase == 0) {
            EXPECT_EQ(change.cells, kAllCells) << t;
        }
    }
}

// Which cells of a winning king are blanked, by what each reel adds to its code.
TEST(Blink, OnlyTheSymbolsCellsOfItsRunAreBlanked)
{
    // Wild cells 5 and 8 are never blanked. A run stops at the first reel with neither the symbol
    // nor a wild, so cell 14 on reel 5 is dropped when reel 4 is empty. For the same reason, the
    // ten's cells 11 and 14 after its two-reel run are dropped too.
    const struct {
        const char* name;
        Symbol symbol;
        std::vector<int> cells;   // the symbol's own cells
        std::vector<int> wilds;
        CellSet expected;
    } cases[] = {
        {"wild in the run", Symbol::king, {2, 4, 8}, {5}, cellsOf({2, 4, 8})},
        {"41: reels 1-3 and 5", Symbol::king, {2, 5, 8, 14}, {}, cellsOf({2, 5, 8})},
        {"64.8: symbol, wild, both, -, symbol", Symbol::king, {1, 7, 14}, {5, 8}, cellsOf({1, 7})},
        {"54.8: symbol, wild, both, symbol, -", Symbol::king, {1, 7, 10}, {5, 8}, cellsOf({1, 7, 10})},
        {"two-reel ten", Symbol::ten, {2, 5, 11, 14}, {}, cellsOf({2, 5})},
    };
    for (const auto& c : cases) {
        SpinRecord spin;
        for (int cell : c.cells)
            show(spin, c.symbol, {cell});
        for (int cell : c.wilds)
            showWild(spin, cell);
        markWon(spin, c.symbol);
        // One tick is phase 1, which shows the king's cells alone.
        const auto shown = blanked(spin, 1);
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown.begin()->second, c.expected) << c.name;
    }
}

TEST(Blink, ACellOutOfPlayIsNeverBlanked)
{
    // King on the top rows of reels 1-3, ten on reels 1-5; at 27 ways the top rows
    // of reels 4 and 5 are out of play, so the ten runs three reels.
    const int stops[] = {3, 3, 11, 1, 1};
    const struct { std::int16_t waysLevel; CellSet ten; } cases[] = {
        {7, cellsOf({2, 6, 8})},
        {25, cellsOf({2, 6, 8, 10, 13})},
    };
    for (const auto& c : cases) {
        const SpinRecord spin = drawnWindow(stops, c.waysLevel);
        ASSERT_TRUE(spin.won(Symbol::ten));
        CellSet tenBlanked = 0;
        // Over 20 ticks, turns showing cell 1 are the king's; the rest add up to the ten's cells.
        for (const auto& [tick, cells] : blanked(spin, 20))
            if (!(cells & cellBit(1)))   // the king's turns show cell 1
                tenBlanked |= cells;
        EXPECT_EQ(tenBlanked, c.ten) << c.waysLevel;
    }
}

TEST(Blink, AWinCodeOfNoClassStillTakesItsFourSteps)
{
    SpinRecord spin;
    show(spin, Symbol::king, {2, 5});   // two reels: no pay for the king
    markWon(spin, Symbol::king);
    Blink blink;
    // This starts at step 5 on a win of no class, and six ticks show nothing. blanked works on a
    // copy, so the original is then ticked six times and moves from step 5 to 9.
    blink.flashStep = 5;
    EXPECT_TRUE(blanked(spin, 6, blink).empty());
    for (int t = 0; t < 6; ++t)
        blink.tick(spin);
    EXPECT_EQ(blink.flashStep, 9);
}

}
}
