// Speed of the spin rules and the exact return of the base game.
#include "machine/player_record.h"
#include "spin/bet.h"
#include "spin/reel_draw.h"
#include "spin/settlement.h"
#include "spin/spin_evaluation.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace {

using namespace tavin;
using Clock = std::chrono::steady_clock;

// Labels for the five levels, in kWaysLevels order, used only in the printed lines.
constexpr int kWays[5]{3, 9, 27, 81, 243};

double uniform(std::mt19937_64& rng)
{
    // Keeps the top 53 bits of the draw and scales them by 2^-53, which gives a double in [0, 1)
    // that is exact: the largest draw gives 1 - 2^-53, never 1.
    return static_cast<double>(rng() >> 11) * 0x1.0p-53;
}

SpinEvaluation drawAndEvaluate(SpinRecord& record, std::mt19937_64& rng, std::int16_t waysLevel,
                               std::int16_t coinMultiplier)
{
    // Cleared before each draw, so that a record reused across windows keeps nothing from the
    // previous one.
    record.resetForSpin();
    for (int reel = 1; reel <= kReels; ++reel)
        drawReel(record, reel, uniform(rng), waysLevel);
    return evaluateSpin(record, waysLevel, coinMultiplier);
}

void windowsPerSecond()
{
    constexpr int kWindows = 5'000'000;
    std::mt19937_64 rng(1);
    SpinRecord record;
    std::int64_t paid = 0;
    const auto start = Clock::now();
    for (int i = 0; i < kWindows; ++i)
        paid += drawAndEvaluate(record, rng, kWaysLevels[i % 5], 1).spinWin;
    const std::chrono::duration<double> took = Clock::now() - start;
    std::printf("windows per second: %.0f (%d random windows over all ways levels, checksum %lld)\n",
                kWindows / took.count(), kWindows, static_cast<long long>(paid));
}

void exactReturn()
{
    const auto start = Clock::now();
    for (int i = 0; i < 5; ++i) {
        const std::int16_t waysLevel = kWaysLevels[i];
        SpinRecord record;
        std::int64_t paid = 0;
        std::int64_t hits = 0;
        std::int64_t windows = 0;
        std::int32_t largest = 0;
        // Indexed by reel number 1..kReels, with s[0] unused. The loops visit every stop
        // combination, kStops to the fifth windows per level.
        int s[kReels + 1];
        for (s[1] = 1; s[1] <= kStops; ++s[1])
            for (s[2] = 1; s[2] <= kStops; ++s[2])
                for (s[3] = 1; s[3] <= kStops; ++s[3])
                    for (s[4] = 1; s[4] <= kStops; ++s[4])
                        for (s[5] = 1; s[5] <= kStops; ++s[5]) {
                            record.resetForSpin();
                            for (int reel = 1; reel <= kReels; ++reel)
                                recordReel(record, reel, static_cast<std::int16_t>(s[reel]), waysLevel);
                            const SpinEvaluation e = evaluateSpin(record, waysLevel, 1);
                            paid += e.spinWin;
                            // The comparison adds 1 for each paying window.
                            hits += e.spinWin > 0;
                            largest = std::max(largest, e.lineTotal);
                            ++windows;
                        }
        // Return is the total paid over one coin's bet times the window count. For example, a
        // return of 100% means the paid total equals that product.
        const double bet = static_cast<double>(windows) * betOf(1, waysLevel);
        std::printf("ways %d: return %.6f%%\n", kWays[i], 100.0 * paid / bet);
        std::printf("  hit frequency %.6f%%, largest line total %d units\n", 100.0 * hits / windows, largest);
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    std::printf("enumeration of all five levels: %.2f s\n", took.count());
}

// A fresh player at one coin, each voided spin undone and drawn again as the game does.
void returnWithGovernor()
{
    constexpr int kSpins = 1'000'000;
    const auto start = Clock::now();
    for (int i = 0; i < 5; ++i) {
        const std::int16_t waysLevel = kWaysLevels[i];
        // A fixed seed that differs per level makes each run repeatable.
        std::mt19937_64 rng(20240601 + i);
        SpinRecord record;
        PlayerRecord player;
        std::int64_t voids = 0;
        for (int spin = 0; spin < kSpins; ++spin) {
            // A voided verdict drops the evaluation without crediting it and draws again from the
            // same generator, so every spin counted is one that settled.
            for (;;) {
                const SpinEvaluation e = drawAndEvaluate(record, rng, waysLevel, 1);
                if (settleSpin(player, waysLevel, 1, e.spinWin) == Verdict::voided) {
                    ++voids;
                    continue;
                }
                creditWin(player, e.spinWin);
                break;
            }
        }
        // The return is read from the player record's own totals after the run, not from sums kept
        // in this loop.
        std::printf("ways %d with governor: return %.6f%% over %d spins (%lld voided and drawn again)\n",
                    kWays[i], 100.0 * player.total / player.wager, player.games, static_cast<long long>(voids));
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    std::printf("governor simulation: %.2f s\n", took.count());
}

}

int main()
{
    windowsPerSecond();
    exactReturn();
    returnWithGovernor();
}
