#pragma once
#include <cstdint>

namespace tavin {

// A set of the fifteen cells, bit n for cell n.
using CellSet = std::uint16_t;
constexpr CellSet cellBit(int cell) { return static_cast<CellSet>(1u << cell); }
constexpr CellSet kAllCells = 0xFFFE;

// One change to the cell overlays flasher(1..15): which cells, which picture
// to draw into them, and whether they show. The window applies it as one step.
struct OverlayChange {
    enum class Picture : std::uint8_t { unchanged, blank, clef, portrait, ball };
    enum class Visibility : std::uint8_t { unchanged, shown, hidden };

    CellSet cells = 0;
    Picture picture = Picture::unchanged;
    int frame = 0;   // from 1, in the picture's own image list; ignored for the blank tile
    Visibility visibility = Visibility::unchanged;

    bool operator==(const OverlayChange&) const = default;
};

}
