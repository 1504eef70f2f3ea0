/*
 * Tests what the spin window shows at each point where a spin yields to events. An observer
 * installed with setYieldObserver takes an AtYield snapshot at each yield. Each SpinKind names the
 * ways and bet buttons, the starting bank, total and wager, the queued draws, and the snapshots
 * expected in order. The fixture stretches all five game timers so that no tick falls between
 * yields. Some yields also check the covers, the old scatter cells and the flasher overlays. A
 * second test sets each reel speed in turn and compares the sleeps a losing spin records against a
 * row of expected values.
 */
#include "shell/cover_shape.h"
#include "shell/event_yield.h"
#include "shell/picture_button.h"
#include "spin/played_cells.h"
#include "tests/support/tavin_fixture.h"

#include <QLabel>
#include <functional>
#include <ostream>

namespace tavin::test {
namespace {

// Vector copies of the shared stop arrays, so that they can fill SpinKind::draws and be indexed,
// as kLosing[0] is below.
const std::vector<int> kWinning(std::begin(kWinningStops), std::end(kWinningStops));
const std::vector<int> kLosing(std::begin(kLosingStops), std::end(kLosingStops));

// What a handler running inside a yield of the spin would find.
struct AtYield {
    // Whether COINSIN, payline[1] and play[1] are enabled, as now() reads them.
    bool coin, ways, bets;
    // Letters appear in the fixed order of timers(), not in the order the timers started.
    std::string timers;   // W win counter, V portrait, S scatter, B ball, F blink
    // LABWIN's text as a std::string.
    std::string labwin;
    bool doubleUp;
    // machine.record.bank at the moment of the yield.
    std::int32_t bank;
    // True while pannomoney is shown.
    bool warning;
    // Defaulted equality lets EXPECT_EQ compare whole vectors of snapshots.
    bool operator==(const AtYield&) const = default;
};

// Lets gtest print a mismatched snapshot field by field.
std::ostream& operator<<(std::ostream& os, const AtYield& y)
{
    return os << "{coin " << y.coin << " ways " << y.ways << " bets " << y.bets << " timers \"" << y.timers
              << "\" LABWIN \"" << y.labwin << "\" double " << y.doubleUp << " bank " << y.bank
              << " warning " << y.warning << "}";
}

// In kKinds, "won" drops the bank from 1000 to 975 once the ball timer runs, then rises to 1015
// after Double Up is enabled. "lost" uses bet button 2 and drops 50, then ends on "No Win".
// "refused" starts with a bank of 5 and sees only the first yield.
struct SpinKind {
    const char* name;
    int waysButton, betButton;
    std::int32_t bank, total, wager;
    // Each inner vector holds five reel stops, reel 1 first. The list is empty when the spin must
    // not start.
    std::vector<std::vector<int>> draws;
    // The snapshots expected, one per yield, in the order the observer sees them.
    std::vector<AtYield> yields;
};

// All button groups are on and only the win counter runs, with LABWIN a single space and a bank of
// 1000.
const AtYield idle{true, true, true, "W", " ", false, 1000, false};
// Every button group is off and the warning is hidden, while the timers, text, Double Up and bank
// vary per step.
AtYield locked(std::string timers, std::string labwin, bool doubleUp, std::int32_t bank)
{
    return {false, false, false, std::move(timers), std::move(labwin), doubleUp, bank, false};
}

// In the order of the step lists: play_Click before locking, before StartSpin;
// StartSpin before its draws; FinishSpin before the animation, between Double Up
// and the win counter (won spins), at its end; play_Click after the spin.
const SpinKind kKinds[]{
    {"won", 5, 1, 1000, 0, 0, {kWinning},
     {idle, locked("W", "Good Luck", false, 1000), locked("W", "Good Luck", false, 1000),
      locked("WB", "Good Luck", false, 975), locked("WBF", "Good Luck", true, 975),
      locked("WBF", "Good Luck", true, 1015), locked("WBF", "Good Luck", true, 1015)}},
    {"lost", 5, 2, 1000, 0, 0, {kLosing},
     {idle, locked("W", "Good Luck", false, 1000), locked("W", "Good Luck", false, 1000),
      locked("W", "Good Luck", false, 950), locked("W", "No Win", false, 950),
      locked("W", "No Win", false, 950)}},
    // The governor voids the first draw: StartSpin yields again for the fresh one.
    {"voided", 3, 1, 1000, 9800, 9993, {kWinning, kLosing},
     {{true, true, true, "W", " ", false, 1000, false}, locked("W", "Good Luck", false, 1000),
      locked("W", "Good Luck", false, 1000), locked("W", "Good Luck", false, 1000),
      locked("W", "Good Luck", false, 993), locked("W", "No Win", false, 993),
      locked("W", "No Win", false, 993)}},
    {"refused", 5, 1, 5, 0, 0, {}, {{true, true, true, "W", " ", false, 5, false}}},
};

// Each instance loads the window once. It reads the state the observer compares through now() and
// the two cell checks.
class SpinYields : public TavinFixture, public ::testing::WithParamInterface<SpinKind> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(load());
        // No tick may come between the yields: what is checked is the spin's own order.
        for (GameTimer* t : timers())
            t->setInterval(3600 * 1000);
        // Enabled before the spin, so every snapshot starts with W. The test later checks that the
        // spin leaves it enabled.
        window->Timerwincounter->setEnabled(true);
    }
    // The observer captures the test's locals by reference, so it must not outlive the test, even
    // one that stops at a failed ASSERT.
    void TearDown() override { setYieldObserver({}); }

    // Index i here pairs with letter i of "WVSBF" in now().
    std::vector<GameTimer*> timers() const
    {
        return {window->Timerwincounter, window->Timervosk, window->Timerscatter, window->timerballflash,
                window->Timerflash};
    }
    // Builds a snapshot from the widgets and the machine record at this moment.
    AtYield now() const
    {
        std::string running;
        const char* letters = "WVSBF";
        for (size_t i = 0; i < timers().size(); ++i)
            if (timers()[i]->isEnabled())
                running += letters[i];
        const Tavin& w = *window;
        // Only payline[1] and play[1] are sampled for the ways and bet groups.
        return {w.COINSIN->isEnabled(), w.payline[1]->isEnabled(), w.play[1]->isEnabled(), running,
                w.LABWIN->text().toStdString(), w.doublebutton->isEnabled(), machine.record.bank,
                !w.pannomoney->isHidden()};
    }
    // Each of the 15 flasher cells must be hidden and show the blank tile, compared by pixmap
    // cache key.
    bool overlaysBlankAndHidden() const
    {
        for (int cell = 1; cell <= 15; ++cell)
            if (!window->flasher[cell]->isHidden()
                || window->flasher[cell]->pixmap().cacheKey() != window->blankTile().cacheKey())
                return false;
        return true;
    }
    bool coversMatchTheLevel() const
    {
        // Only these eight cells are checked: a cover must be hidden exactly when isCellPlayed
        // says the cell is played at the current waysLevel.
        for (int cell : {4, 6, 7, 9, 10, 12, 13, 15})
            if (window->Shape[cell]->isHidden() != isCellPlayed(window->waysLevel, cell))
                return false;
        return true;
    }
};

// Clicks the bet button once and compares each yield's snapshot with the kind's list. It also
// checks covers, scatter cells and overlays at fixed yields.
TEST_P(SpinYields, EachYieldFindsTheStateOfTheStepsBeforeIt)
{
    const SpinKind& kind = GetParam();
    // Sets the ways level before the bank and draws are set, so the spin starts from that level.
    window->payline[kind.waysButton]->click();
    machine.record.bank = kind.bank;
    machine.record.total = kind.total;
    machine.record.wager = kind.wager;
    // Each stop becomes a uniform value: stop 3 becomes (3-0.5)/22 ≈ 0.114. The voided kind queues
    // ten values, and the second five feed its redraw.
    for (const auto& draw : kind.draws)
        for (int stop : draw)
            fake.random.values.push_back(stopUniform(stop));
    // Left over from an earlier spin: the spin must clear all of them.
    for (int r = 1; r <= 5; ++r)
        window->spinRecord.scatterCell[r] = 3 * r;
    // Cover 13 starts hidden, and the check at the second yield then needs it to match the level.
    window->Shape[13]->hide();

    std::vector<AtYield> seen;
    // Runs at every yield inside the click below.
    setYieldObserver([&] {
        seen.push_back(now());
        // A 1-based count, so at == 2 is the yield after locking and before StartSpin.
        const size_t at = seen.size();
        if (at == 2) {
            EXPECT_TRUE(coversMatchTheLevel()) << kind.name;
            for (int r = 1; r <= 5; ++r)
                EXPECT_EQ(window->spinRecord.scatterCell[r], 0) << kind.name;
        }
        // A voided draw's redraw hides the warning and disables Double Up again.
        if (std::string(kind.name) == "voided" && at == 3) {
            // This runs after the snapshot is taken, so the fourth expected entry, which shows
            // both off, records what the redraw did.
            window->pannomoney->show();
            window->doublebutton->setEnabled(true);
        }
        // For one draw this is yield 4; for two draws it is yield 5. It is never true for the
        // refused kind, which has no draws.
        const bool beforeAnimation = kind.draws.size() > 0 && at == kind.draws.size() + 3;
        if (beforeAnimation) {
            EXPECT_TRUE(overlaysBlankAndHidden()) << kind.name;
        }
    });
    // The whole spin, every yield included, runs inside this call.
    window->play[kind.betButton]->click();
    // Cleared here so that nothing after the spin adds to seen.
    setYieldObserver({});

    EXPECT_EQ(seen, kind.yields) << kind.name;
    const AtYield after = now();
    // Every kind, refused included, must leave the three button groups enabled.
    EXPECT_TRUE(after.coin && after.ways && after.bets) << kind.name;
    EXPECT_TRUE(window->Timerwincounter->isEnabled()) << kind.name;
}

// The instances are named won, lost, voided and refused.
INSTANTIATE_TEST_SUITE_P(Kinds, SpinYields, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

using AnimationSpeed = TavinFixture;

// Each listed speed sleeps its own row, phase by phase.
TEST_F(AnimationSpeed, SleepsTheRowOfItsSpeed)
{
    ASSERT_TRUE(load());
    // Per speed: the frame step, the sleep per frame in each of the five phases, and the sleep
    // while settling.
    const struct {
        std::int16_t speed;
        int frameStep;
        int phaseSleeps[5];
        int settleSleep;
    } rows[]{
        {1, 1000, {14, 16, 18, 19, 20}, 10}, {2, 800, {15, 17, 19, 20, 21}, 11},
        {4, 600, {17, 19, 21, 22, 23}, 13},  {8, 400, {21, 23, 25, 26, 27}, 17},
        {10, 200, {23, 25, 27, 28, 29}, 19},
    };
    // Set once; each of the five spins draws from the same bank.
    machine.record.bank = 1000;
    for (const auto& row : rows) {
        machine.record.reelspeed = row.speed;
        // Cleared so that each row compares only the sleeps of its own spin.
        fake.sleeper.sleeps.clear();
        queue(kLosingStops);
        window->play[1]->click();

        std::vector<int> expected;
        // kLosing[0] is 1, so target1 is -1500. At speed 1, phase 1 takes (-1500+32400)/1000+1 =
        // 31 sleeps of 14.
        const int target1 = -1500 * kLosing[0];
        expected.insert(expected.end(), (target1 + 32400) / row.frameStep + 1, row.phaseSleeps[0]);
        for (int phase = 2; phase <= 5; ++phase)
            expected.insert(expected.end(), 2 * (4050 / row.frameStep + 1), row.phaseSleeps[phase - 1]);
        // Then 13 sleeps of the settle value.
        expected.insert(expected.end(), 13, row.settleSleep);
        EXPECT_EQ(fake.sleeper.sleeps, expected) << "speed " << row.speed;
    }
}

}
}
