/*
 * Tests the portrait, ball and scatter animations, each ticked against a SpinRecord filled by the
 * builder helpers or drawn from reel stops. A tick returns the cells to draw with a picture and a
 * frame; for the ball and scatter, it returns a step with extra outputs. The tests follow frame
 * sequences across ticks and check which cells of a spin are chosen.
 */
#include "presentation/ball_animation.h"
#include "presentation/portrait_animation.h"
#include "presentation/scatter_animation.h"
#include "tests/presentation/spin_window_builder.h"

#include <gtest/gtest.h>
#include <vector>

namespace tavin::test {
namespace {

using Picture = OverlayChange::Picture;
using Visibility = OverlayChange::Visibility;

TEST(PortraitAnimation, FramesRunForthAndBackFromAFreshStart)
{
    SpinRecord spin;
    show(spin, Symbol::portrait, {2, 5, 8});
    PortraitAnimation portrait;
    std::vector<int> frames;
    for (int t = 0; t < 29; ++t)
        frames.push_back(portrait.tick(spin).frame);
    // Climbing from 1 to 14 and back down to 1 takes 26 ticks, so the last two ticks start
    // climbing again at 2 and 3.
    const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 13,
                                    12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3};
    EXPECT_EQ(frames, expected);
}

// portraitFrame is set to 9, so every case expects frame 10. The first case leaves out cell 14
// because reel 4 has no portrait, and the wild's cell 5 is left to the balls.
TEST(PortraitAnimation, AllPortraitCellsOfTheRunShowOneFrameWildCellsAreTheBalls)
{
    const struct {
        const char* name;
        std::vector<int> cells;
        std::vector<int> wilds;
        CellSet expected;
    } cases[] = {
        {"three reels, another on reel 5", {2, 5, 8, 14}, {}, cellBit(2) | cellBit(5) | cellBit(8)},
        {"four reels", {1, 5, 8, 11}, {}, cellBit(1) | cellBit(5) | cellBit(8) | cellBit(11)},
        {"five reels", {2, 5, 8, 11, 14}, {}, cellBit(2) | cellBit(5) | cellBit(8) | cellBit(11) | cellBit(14)},
        {"the wild in the run", {2, 8}, {5}, cellBit(2) | cellBit(8)},
        {"no paying run", {2, 5}, {}, 0},
    };
    for (const auto& c : cases) {
        SpinRecord spin;
        for (int cell : c.cells)
            show(spin, Symbol::portrait, {cell});
        for (int cell : c.wilds)
            showWild(spin, cell);
        PortraitAnimation portrait;
        portrait.portraitFrame = 9;
        EXPECT_EQ(portrait.tick(spin), (OverlayChange{c.expected, Picture::portrait, 10, Visibility::shown})) << c.name;
    }
}

TEST(BallAnimation, WildsRunSixFramesAndEverySixthTickSwitchesTheBlinkOn)
{
    SpinRecord spin;
    spin.wildAt[5] = 1;
    spin.wildAt[10] = 1;
    spin.wildAt[3] = 1;    // never a wild cell: not touched
    BallAnimation ball;
    for (int t = 1; t <= 13; ++t) {
        const BallAnimation::Step step = ball.tick(spin);
        // Frames run 1 to 6 and repeat; ballFrame after a tick is frame % 6, which is 0 after
        // frame 6. The blink is switched on only at ticks 6 and 12.
        const int frame = (t - 1) % 6 + 1;
        EXPECT_EQ(step.overlays, (OverlayChange{cellBit(5) | cellBit(10), Picture::ball, frame, Visibility::shown})) << t;
        EXPECT_EQ(step.enableTimerflash, frame == 6) << t;
        EXPECT_EQ(ball.ballFrame, frame % 6) << t;
    }
}

TEST(BallAnimation, AWildOnReelFourIsNotAnimatedAfterATwoReelWin)
{
    // Ten and nine on reels 1 and 2 only (4 units), the wild in the middle of reel 4.
    const int stops[] = {4, 5, 13, 10, 1};
    const SpinRecord spin = drawnWindow(stops, 25);
    ASSERT_TRUE(spin.won(Symbol::ten));
    // With a two-reel run, the wild on reel 4 is in no run, so the ball tick draws no cell.
    EXPECT_EQ(BallAnimation{}.tick(spin).overlays.cells, 0);
}

TEST(ScatterAnimation, TheFirstAnimationShowsImageOneThenTheFramesRunTwoToEleven)
{
    SpinRecord spin;
    spin.scatterCell[1] = 2;
    spin.scatterCell[4] = 11;
    ScatterAnimation scatter;
    std::vector<int> frames;
    for (int t = 0; t < 23; ++t) {
        const ScatterAnimation::Step step = scatter.tick(spin);
        EXPECT_EQ(step.overlays.cells, cellBit(2) | cellBit(11));
        EXPECT_EQ(step.overlays.visibility, Visibility::shown);
        EXPECT_EQ(step.coversHidden, 0) << "middle rows and reel 1 have no cover";
        frames.push_back(step.overlays.frame);
    }
    // Frame 1 comes only once; after it, 2 to 11 repeat, so 23 ticks end at 3.
    const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3};
    EXPECT_EQ(frames, expected);

    // A later animation goes on after the last image shown.
    SpinRecord later;
    later.scatterCell[2] = 4;
    later.scatterCell[3] = 7;
    // The last frame shown was 3, so the new spin's first tick draws 4.
    EXPECT_EQ(scatter.tick(later).overlays.frame, 4);
}

TEST(ScatterAnimation, AClefUnderACoverUncoversItsCell)
{
    // At 27 ways the top row of reel 3 is in play; two clefs stand there and on reel 1.
    const int stops[] = {1, 10, 1, 1, 1};
    const SpinRecord spin = drawnWindow(stops, 7);
    ASSERT_EQ(spin.scatterCell[3], 7);
    const ScatterAnimation::Step step = ScatterAnimation{}.tick(spin);
    EXPECT_EQ(step.overlays.cells, cellBit(1) | cellBit(7));
    EXPECT_EQ(step.coversHidden, cellBit(7));
}

TEST(ScatterAnimation, ACellOutsideItsReelIsLeftAlone)
{
    SpinRecord spin;
    spin.scatterCell[2] = 2;   // not one of reel 2's cells
    EXPECT_EQ(ScatterAnimation{}.tick(spin).overlays.cells, 0);
}

}
}
