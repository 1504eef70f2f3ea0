#include "presentation/blink.h"

#include "spin/win_code.h"

#include <array>

namespace tavin {

namespace {

struct Block {
    Symbol symbol;
    std::int16_t first;      // its steps are first .. first + 3
    std::int16_t skipTo;     // flashStep when the symbol did not win
};

// In cycle order; the portrait's block comes last.
constexpr std::array<Block, 9> kBlocks{{
    {Symbol::jack, 1, 5},   {Symbol::king, 5, 9},    {Symbol::ten, 9, 13},
    {Symbol::piano, 13, 17}, {Symbol::harp, 17, 21}, {Symbol::queen, 21, 25},
    {Symbol::cello, 25, 29}, {Symbol::nine, 29, 1},  {Symbol::portrait, 33, 1},
}};

// The block that flashStep points into; any other value (only the first 0) is the jack's.
std::size_t blockAt(std::int16_t step)
{
    for (std::size_t b = 0; b < kBlocks.size(); ++b)
        if (step >= kBlocks[b].first && step <= kBlocks[b].first + 3)
            return b;
    return 0;
}

}

OverlayChange Blink::tick(const SpinRecord& spin)
{
    using Visibility = OverlayChange::Visibility;
    if (++flashPhase > 2)
        flashPhase = 0;
    if (flashPhase == 2)
        return {};

    OverlayChange change;
    // A block of a symbol that did not win hands on to the next block in the same tick.
    for (std::size_t b = blockAt(flashStep); b < kBlocks.size(); ++b) {
        const Block& block = kBlocks[b];
        if (block.symbol == Symbol::portrait) {
            flashStep = 1;
            break;
        }
        const Tally& tally = spin.tally(block.symbol);
        if (tally[kWonFlag] < 1_fx) {
            flashStep = block.skipTo;
            continue;
        }
        ++flashStep;
        if (flashPhase == 1) {
            const int run = WinningRunLength(block.symbol, tally[kWinCode]);
            for (int cell = 1; cell <= 3 * run; ++cell)
                if (tally[cell] > Fixed4{} && spin.wildAt[cell] < 1)
                    change.cells |= cellBit(cell);
            change.visibility = Visibility::shown;
        }
        break;
    }

    if (flashPhase == 0) {
        // Wild and portrait cells carry their own animations and are left alone.
        const Tally& portrait = spin.tally(Symbol::portrait);
        change = {};
        for (int cell = 1; cell <= kCells; ++cell)
            if (spin.wildAt[cell] < 1 && portrait[cell] < 1_fx)
                change.cells |= cellBit(cell);
        change.visibility = Visibility::hidden;
    }
    return change;
}

}
