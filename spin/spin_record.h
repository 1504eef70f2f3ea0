#pragma once
#include "spin/fixed4.h"
#include "spin/symbols.h"

#include <array>
#include <cstdint>

namespace tavin {

// One symbol's tally: elements 1..15 by cell, then winCode and wonFlag; element 0 is unused.
using Tally = std::array<Fixed4, 18>;
inline constexpr int kWinCode = 16;
inline constexpr int kWonFlag = 17;

// The record of the last spin, indexed like the window: reels 1..5 and cells 1..15.
struct SpinRecord {
    std::array<std::int16_t, kReels + 1> reelStop{};
    std::array<std::int32_t, kReels + 1> reelTarget{};   // twips
    std::array<Tally, kTallySymbols> symbolTally{};      // in tally order, clef to portrait
    std::array<std::int16_t, kCells + 1> wildAt{};
    std::array<std::int16_t, kCells + 1> scatterCell{};  // elements 1..5, by reel

    Tally& tally(Symbol s) { return symbolTally[static_cast<int>(s)]; }
    const Tally& tally(Symbol s) const { return symbolTally[static_cast<int>(s)]; }
    Fixed4 winCode(Symbol s) const { return tally(s)[kWinCode]; }
    bool won(Symbol s) const { return tally(s)[kWonFlag] >= 1_fx; }

    // What a new spin clears before its draws: scatter cells, wild marks of cells 4..12,
    // tally elements 1..17. Stops and targets stay.
    void resetForSpin();
    void clearScatterCells();
};

}
