#pragma once
#include <array>
#include <cstdint>

namespace tavin {

// Tally order first; the wild has no tally and comes last.
enum class Symbol : std::int8_t { clef, jack, king, ten, nine, cello, harp, queen, piano, portrait, ball };

inline constexpr int kTallySymbols = 10;   // clef .. portrait
inline constexpr int kSymbolCount = 11;    // with the ball
inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCells = kReels * kRows;
inline constexpr int kStripCells = 24;
inline constexpr int kStops = 22;
inline constexpr int kPictureCells = 29;

constexpr int cellOf(int reel, int row) { return 3 * (reel - 1) + row; }
constexpr int reelOfCell(int cell) { return (cell - 1) / 3 + 1; }
constexpr int rowOfCell(int cell) { return (cell - 1) % 3 + 1; }

using Strip = std::array<Symbol, kStripCells>;

namespace detail {
using enum Symbol;
inline constexpr std::array<Strip, kReels> kStrips{{
    {clef, jack, king, ten, nine, jack, harp, ten, queen, portrait, ten, piano,
     jack, king, queen, nine, harp, cello, ten, piano, queen, nine, clef, jack},
    {nine, ball, king, queen, ten, nine, queen, ten, clef, harp, cello, queen,
     jack, piano, nine, ten, piano, king, cello, jack, portrait, king, nine, harp},
    {clef, ten, queen, piano, nine, portrait, harp, clef, nine, cello, king, ten,
     piano, jack, queen, nine, jack, ball, ten, piano, jack, king, cello, ten},
    {ten, cello, queen, nine, ten, king, clef, harp, cello, queen, ball, jack,
     ten, king, nine, ten, jack, portrait, piano, nine, harp, jack, piano, cello},
    {ten, piano, king, queen, cello, ten, jack, portrait, clef, nine, jack, piano,
     queen, cello, jack, nine, harp, king, nine, harp, king, jack, ten, piano},
}};
// Picture cells 1 and 26 to 29, which lie outside the strip and are never recorded.
inline constexpr std::array<Symbol, kReels> kAbove{king, jack, queen, king, jack};
inline constexpr std::array<std::array<Symbol, 4>, kReels> kBelow{{
    {harp, cello, harp, ten},
    {ball, king, piano, nine},
    {harp, queen, king, cello},
    {ball, king, ten, harp},
    {queen, jack, ten, cello},
}};
}

// Strip cell 1..24 of reel 1..5.
constexpr Symbol stripSymbol(int reel, int stripCell) { return detail::kStrips[reel - 1][stripCell - 1]; }

// Picture cell 1..29 of a reel's strip picture: picture cell k + 1 holds strip cell k.
constexpr Symbol pictureSymbol(int reel, int pictureCell)
{
    if (pictureCell == 1)
        return detail::kAbove[reel - 1];
    if (pictureCell <= kStripCells + 1)
        return stripSymbol(reel, pictureCell - 1);
    return detail::kBelow[reel - 1][pictureCell - kStripCells - 2];
}

// The symbol a reel shows in a row (1..3) at a stop (1..22).
constexpr Symbol shownSymbol(int reel, int stop, int row) { return stripSymbol(reel, stop + row - 1); }

}
