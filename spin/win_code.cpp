#include "spin/win_code.h"

#include "spin/cell_codes.h"
#include "spin/pay_table.h"

namespace tavin {
namespace {

// Every code is a whole number of tenths, so a winCode indexes a small table by its tenths.
constexpr std::int64_t kTicksPerTenth = Fixed4::kScale / 10;
constexpr int kCombinations = 256;
constexpr int kLargestTenths = 1047;  // 8 + 18.5 + 25.3 + 32.9 + 20

// A combination packs one contribution per reel: 1 bit for reels 1 and 5, 2 bits for reels 2..4.
constexpr int kShift[kReels]{0, 1, 3, 5, 7};
constexpr int kChoices[kReels]{2, 4, 4, 4, 2};

constexpr ReelContribution contributionOf(int combination, int reel)
{
    return static_cast<ReelContribution>((combination >> kShift[reel - 1]) & (kChoices[reel - 1] - 1));
}

constexpr Fixed4 amountOf(ReelContribution c, int reel)
{
    switch (c) {
    case ReelContribution::symbol: return reelCode(reel);
    case ReelContribution::ball: return wildCode(reel);
    case ReelContribution::both: return reelCode(reel) + wildCode(reel);
    default: return Fixed4{};
    }
}

constexpr auto kCombinationByTenths = [] {
    std::array<std::int16_t, kLargestTenths + 1> table{};
    table.fill(-1);
    for (int c = 0; c < kCombinations; ++c) {
        Fixed4 sum;
        for (int reel = 1; reel <= kReels; ++reel)
            sum += amountOf(contributionOf(c, reel), reel);
        const auto tenths = sum.ticks() / kTicksPerTenth;
        if (sum.ticks() % kTicksPerTenth != 0 || table[tenths] != -1)
            throw "codes no longer name their reels";
        table[tenths] = static_cast<std::int16_t>(c);
    }
    return table;
}();

constexpr WinClass classOf(int combination)
{
    WinClass k;
    for (int reel = 1; reel <= kReels; ++reel) {
        const ReelContribution r = contributionOf(combination, reel);
        if (r == ReelContribution::nothing)
            break;
        ++k.run;
        if (r == ReelContribution::both)
            k.ways = static_cast<std::int8_t>(k.ways * 2);
    }
    return k;
}

// The class of every winCode, looked up directly since the evaluation asks for it nine times a spin.
constexpr auto kClassByTenths = [] {
    std::array<WinClass, kLargestTenths + 1> table{};
    for (int tenths = 0; tenths <= kLargestTenths; ++tenths)
        if (kCombinationByTenths[tenths] >= 0)
            table[tenths] = classOf(kCombinationByTenths[tenths]);
    return table;
}();

// The tenths of a value that may be a winCode, -1 for one that cannot be.
int tenthsOf(Fixed4 winCode)
{
    const std::int64_t ticks = winCode.ticks();
    if (ticks < 0 || ticks % kTicksPerTenth != 0 || ticks / kTicksPerTenth > kLargestTenths)
        return -1;
    return static_cast<int>(ticks / kTicksPerTenth);
}

}

std::optional<Contributions> splitWinCode(Fixed4 winCode)
{
    const int tenths = tenthsOf(winCode);
    const int c = tenths < 0 ? -1 : kCombinationByTenths[tenths];
    if (c < 0)
        return std::nullopt;
    Contributions out{};
    for (int reel = 1; reel <= kReels; ++reel)
        out[reel - 1] = contributionOf(c, reel);
    return out;
}

WinClass winClassOf(Fixed4 winCode)
{
    const int tenths = tenthsOf(winCode);
    return tenths < 0 ? WinClass{} : kClassByTenths[tenths];
}

int WinningRunLength(Symbol symbol, Fixed4 winCode)
{
    const int run = winClassOf(winCode).run;
    return linePay(symbol, run) > 0 ? run : 0;
}

}
