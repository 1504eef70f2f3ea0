#pragma once
#include "spin/spin_record.h"

#include <cstdint>

namespace tavin {

// Reel 1 and every middle row always play; the outer rows of reels 2..5 join
// once the ways level is above 1, 3, 7 and 15.
constexpr bool isRowPlayed(int waysLevel, int reel, int row)
{
    constexpr int joinsAbove[kReels + 1]{0, 0, 1, 3, 7, 15};
    return reel == 1 || row == 2 || waysLevel > joinsAbove[reel];
}

constexpr bool isCellPlayed(int waysLevel, int cell)
{
    return isRowPlayed(waysLevel, reelOfCell(cell), rowOfCell(cell));
}

// The three tally steps of the end of a spin, in their order around the evaluation.
void clearUnplayedCells(SpinRecord& record, std::int16_t waysLevel);
void sumTallies(SpinRecord& record);
// The wild-ball animation shows no ball on reel 4 for a line total of 4 units or less.
void clearReel4BallMarks(SpinRecord& record, std::int32_t lineTotal);

}
