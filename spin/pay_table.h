#pragma once
#include "spin/bet.h"
#include "spin/symbols.h"

#include <algorithm>

namespace tavin {

// Units per coin of the multiplier for a run of 2..5 reels from reel 1; 0 pays nothing.
constexpr int linePay(Symbol s, int run)
{
    constexpr int none = 0;
    struct Row { int two, three, four, five; };
    Row r{};
    switch (s) {
    case Symbol::king: r = {none, 20, 40, 100}; break;
    case Symbol::queen: r = {none, 15, 20, 60}; break;
    case Symbol::piano: r = {none, 20, 40, 100}; break;
    case Symbol::jack: r = {none, 10, 15, 25}; break;
    case Symbol::cello: r = {none, 30, 120, 450}; break;
    case Symbol::harp: r = {none, 40, 100, 300}; break;
    case Symbol::portrait: r = {none, 100, 350, 2500}; break;
    case Symbol::ten: r = {2, 5, 10, 20}; break;
    case Symbol::nine: r = {2, 5, 10, 20}; break;
    default: return none;
    }
    switch (run) {
    case 2: return r.two;
    case 3: return r.three;
    case 4: return r.four;
    case 5: return r.five;
    default: return none;
    }
}

// The order in which the paying symbols are evaluated.
inline constexpr std::array<Symbol, 9> kPayingOrder{
    Symbol::king, Symbol::queen, Symbol::piano, Symbol::jack, Symbol::cello,
    Symbol::harp, Symbol::portrait, Symbol::ten, Symbol::nine};

// The scatter pays this many times the whole bet for 0..5 clefs in played cells.
inline constexpr std::array<int, 6> kScatterFactor{0, 0, 1, 2, 10, 100};

// A line win has at most this many ways: the ball doubles them on each of reels 2 to 4.
inline constexpr int kMostWays = 8;

// No spin at this bet pays more, in cents: every paying symbol at its top pay and the most
// ways at once, and the top scatter pay.
constexpr std::int64_t largestWin(std::int16_t coinMultiplier, std::int16_t waysLevel)
{
    std::int64_t units = 0;
    for (Symbol s : kPayingOrder)
        units += std::max({linePay(s, 2), linePay(s, 3), linePay(s, 4), linePay(s, 5)}) * kMostWays;
    return units * coinMultiplier + std::int64_t{kScatterFactor[kReels]} * betOf(coinMultiplier, waysLevel);
}

}
