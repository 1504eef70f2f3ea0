#include "print_fixed4.h"
#include "spin/played_cells.h"
#include "spin/reel_draw.h"

#include <gtest/gtest.h>

namespace tavin {
namespace {

using enum Symbol;

// Reel 2 at stop 2 shows the ball in its top row (cell 4); reel 3 at stop 1 the clef in its top row (cell 7).
class PlayedCells : public testing::Test {
protected:
    void draw(std::int16_t waysLevel)
    {
        record.resetForSpin();
        const std::int16_t stops[kReels + 1]{0, 5, 2, 1, 13, 5};
        for (int reel = 1; reel <= kReels; ++reel)
            recordReel(record, reel, stops[reel], waysLevel);
        clearUnplayedCells(record, waysLevel);
        sumTallies(record);
    }
    SpinRecord record;
};

TEST_F(PlayedCells, AnOuterRowOutOfPlayLeavesNoTraceInTalliesOrWildMarks)
{
    draw(1);
    for (const Tally& t : record.symbolTally) {
        EXPECT_EQ(t[4], Fixed4{});
        EXPECT_EQ(t[7], Fixed4{});
    }
    EXPECT_EQ(record.wildAt[4], 0);
    EXPECT_EQ(record.winCode(clef), 0_fx);
}

TEST_F(PlayedCells, AllCellsCountAt243Ways)
{
    draw(25);
    EXPECT_EQ(record.tally(king)[4], 11.5_fx);
    EXPECT_EQ(record.wildAt[4], 1);
    EXPECT_EQ(record.winCode(clef), 1_fx);
}

TEST_F(PlayedCells, WinCodeIsTheSumOfThePlayedCells)
{
    draw(25);
    // Reel 1 stop 5: nine, jack, harp; reel 2 stop 2: ball, king, queen; reel 3 stop 1: clef, ten, queen;
    // reel 4 stop 13: ten, king, nine; reel 5 stop 5: cello, ten, jack.
    EXPECT_EQ(record.winCode(queen), 11.5_fx + 7_fx + 6_fx);
    EXPECT_EQ(record.winCode(ten), 11.5_fx + 6_fx + 10_fx + 20_fx);
    EXPECT_EQ(record.winCode(nine), 8_fx + 11.5_fx + 10_fx);
    EXPECT_EQ(record.winCode(portrait), 11.5_fx);
    EXPECT_EQ(record.winCode(king), 11.5_fx + 7_fx + 10_fx);
    draw(1);
    EXPECT_EQ(record.winCode(queen), 0_fx);
    EXPECT_EQ(record.winCode(king), 7_fx + 10_fx);
    EXPECT_EQ(record.winCode(portrait), 0_fx);
}

TEST(ReelFourBallMarks, ClearedForALineTotalOfAtMostFourUnits)
{
    const struct {
        std::int32_t lineTotal;
        bool kept;
    } cases[]{{0, false}, {2, false}, {4, false}, {5, true}, {2660, true}};
    for (const auto& c : cases) {
        SpinRecord record;
        record.wildAt[5] = record.wildAt[10] = record.wildAt[11] = record.wildAt[12] = 1;
        clearReel4BallMarks(record, c.lineTotal);
        for (int cell = 10; cell <= 12; ++cell)
            EXPECT_EQ(record.wildAt[cell], c.kept ? 1 : 0) << "line total " << c.lineTotal;
        EXPECT_EQ(record.wildAt[5], 1) << "other reels keep their marks";
    }
}

}
}
