#include "spin/played_cells.h"

namespace tavin {
namespace {

// The unplayed cells of each level, listed once so that the end of a spin does not recount them.
struct Unplayed {
    int count = 0;
    std::array<std::int8_t, kCells> cells{};
};

constexpr Unplayed unplayedAt(int waysLevel)
{
    Unplayed u;
    for (int cell = 1; cell <= kCells; ++cell)
        if (!isCellPlayed(waysLevel, cell))
            u.cells[u.count++] = static_cast<std::int8_t>(cell);
    return u;
}

constexpr std::array kUnplayedByLevel{unplayedAt(1), unplayedAt(3), unplayedAt(7), unplayedAt(15)};

Unplayed unplayed(std::int16_t waysLevel)
{
    switch (waysLevel) {
    case 1: return kUnplayedByLevel[0];
    case 3: return kUnplayedByLevel[1];
    case 7: return kUnplayedByLevel[2];
    case 15: return kUnplayedByLevel[3];
    default: return {};  // 243 ways; the buttons set no other level
    }
}

}

void clearUnplayedCells(SpinRecord& record, std::int16_t waysLevel)
{
    const Unplayed u = unplayed(waysLevel);
    for (int i = 0; i < u.count; ++i) {
        const int cell = u.cells[i];
        for (Tally& t : record.symbolTally)
            t[cell] = Fixed4{};
        record.wildAt[cell] = 0;
    }
}

void sumTallies(SpinRecord& record)
{
    // Exact integer sums, so two running halves give the same total as one cell after another.
    for (Tally& t : record.symbolTally) {
        Fixed4 odd;
        Fixed4 even;
        for (int cell = 1; cell < kCells; cell += 2) {
            odd += t[cell];
            even += t[cell + 1];
        }
        t[kWinCode] += odd + even + t[kCells];
    }
}

void clearReel4BallMarks(SpinRecord& record, std::int32_t lineTotal)
{
    if (lineTotal > 4)
        return;
    for (int row = 1; row <= kRows; ++row)
        record.wildAt[cellOf(4, row)] = 0;
}

}
