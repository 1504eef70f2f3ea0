#pragma once
#include "spin/fixed4.h"
#include "spin/reel_draw.h"
#include "spin/spin_evaluation.h"
#include "spin/spin_record.h"

#include <initializer_list>

namespace tavin::test {

// Tallies written by hand, with the codes a drawn window gives them.
inline Fixed4 reelCode(int reel)
{
    constexpr Fixed4 codes[] = {8_fx, 7_fx, 6_fx, 10_fx, 20_fx};
    return codes[reel - 1];
}

inline Fixed4 wildCode(int reel)
{
    constexpr Fixed4 codes[] = {Fixed4{}, 11.5_fx, 19.3_fx, 22.9_fx, Fixed4{}};
    return codes[reel - 1];
}

inline void show(SpinRecord& spin, Symbol s, std::initializer_list<int> cells)
{
    Tally& t = spin.tally(s);
    for (int cell : cells) {
        t[cell] = reelCode(reelOfCell(cell));
        t[kWinCode] += t[cell];
    }
}

// The wild stands in every paying symbol's tally.
inline void showWild(SpinRecord& spin, int cell)
{
    spin.wildAt[cell] = 1;
    for (int s = static_cast<int>(Symbol::jack); s <= static_cast<int>(Symbol::portrait); ++s) {
        Tally& t = spin.symbolTally[s];
        t[cell] = wildCode(reelOfCell(cell));
        t[kWinCode] += t[cell];
    }
}

inline void markWon(SpinRecord& spin, Symbol s) { spin.tally(s)[kWonFlag] = 1_fx; }

// A window drawn from five stops and evaluated as the end of a spin does.
inline SpinRecord drawnWindow(const int (&stops)[5], std::int16_t waysLevel)
{
    SpinRecord spin;
    for (int r = 1; r <= kReels; ++r)
        drawReel(spin, r, (stops[r - 1] - 0.5) / 22.0, waysLevel);
    evaluateSpin(spin, waysLevel, 1);
    return spin;
}

}
