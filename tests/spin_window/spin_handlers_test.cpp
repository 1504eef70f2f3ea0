/*
 * Drives the spin window through TavinFixture. The tests click a ways button (payline) and a bet
 * button (play), queue reel stops for the fake random source, then check the player record,
 * labels, timers, sounds, frame sleeps and process end. Spin starts each test with a loaded
 * window, an empty sound log and a bank of 1000. expectIdleButtons checks the state a finished
 * spin must leave: every button enabled again and no key repeat pending.
 */
#include "shell/cover_shape.h"
#include "shell/picture_button.h"
#include "spin/pay_table.h"
#include "tests/support/tavin_fixture.h"

#include <QLabel>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <numeric>

namespace tavin::test {
namespace {


class Spin : public TavinFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(load());
        fake.sound.played.clear();
        machine.record.bank = 1000;
    }
    // Counts how often a sound id appears among the sounds played so far.
    int count(int sound) const
    {
        const auto played = soundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }
    void expectIdleButtons()
    {
        EXPECT_TRUE(window->COINSIN->isEnabled());
        for (int i = 1; i <= 5; ++i) {
            EXPECT_TRUE(window->payline[i]->isEnabled());
            EXPECT_TRUE(window->play[i]->isEnabled());
        }
        EXPECT_EQ(window->keyRepeatCount, 0);
    }
};

TEST_F(Spin, WinningSpinBooksAnimatesAndPresents)
{
    // payline[5] is 243 ways (25 per coin) and play[1] bets one coin, so the bet is 25 and the win
    // on these stops is 40.
    window->payline[5]->click();
    queue(kWinningStops);
    window->play[1]->click();

    EXPECT_EQ(window->spinWin, 40);
    EXPECT_EQ(machine.record.bank, 1000 - 25 + 40);
    EXPECT_EQ(machine.record.total, 40);
    EXPECT_EQ(machine.record.wager, 25);
    EXPECT_EQ(machine.record.games, 1);
    // 1000 - 25 + 40 = 1015.
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("1015"));
    EXPECT_EQ(window->LABLAST->text(), QStringLiteral("25"));
    EXPECT_EQ(window->lbllast->text(), QStringLiteral("$ 0.25"));
    EXPECT_TRUE(window->doublebutton->isEnabled());
    EXPECT_TRUE(window->Timerflash->isEnabled());
    EXPECT_TRUE(window->Timerwincounter->isEnabled());
    EXPECT_TRUE(window->timerballflash->isEnabled());
    EXPECT_FALSE(window->Timervosk->isEnabled());
    EXPECT_FALSE(window->Timerscatter->isEnabled());
    EXPECT_EQ(window->countStep, 1);
    EXPECT_EQ(count(114), 5);
    EXPECT_EQ(soundsPlayed().back(), 106);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(window->reel[r]->y(), -100 * kWinningStops[r - 1]) << r;
    expectIdleButtons();
}

TEST_F(Spin, LosingSpinTakesTheBetAndSaysNoWin)
{
    window->payline[5]->click();
    queue(kLosingStops);
    window->play[2]->click();
    EXPECT_EQ(window->spinWin, 0);
    EXPECT_EQ(machine.record.bank, 1000 - 50);
    EXPECT_EQ(window->LABWIN->text(), QStringLiteral("No Win"));
    EXPECT_FALSE(window->doublebutton->isEnabled());
    for (GameTimer* t : {window->Timerflash, window->Timerwincounter, window->Timerscatter,
                         window->timerballflash, window->Timervosk})
        EXPECT_FALSE(t->isEnabled());
    EXPECT_EQ(count(114), 5);
    expectIdleButtons();
}

// Bet 1 at 243 ways (25 cents) on the winning stops (40 cents), with one value at or near its limit.
constexpr auto kLargestWin = static_cast<std::int32_t>(largestWin(1, 25));
struct LimitCase {
    const char* name;
    std::int32_t games, wager, total, bank;
    bool runs;       // drawn and booked
    bool winPaid;    // the 40 cents go to total and bank
    const char* reported;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class SpinAtTheLimits : public Spin, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SpinAtTheLimits, BooksEachGroupWholeOrRefuses)
{
    const LimitCase& c = GetParam();
    window->payline[5]->click();
    machine.record.games = c.games;
    machine.record.wager = c.wager;
    machine.record.total = c.total;
    machine.record.bank = c.bank;
    window->showCredit();
    const PlayerRecord before = machine.record;
    queue(kWinningStops);

    ::testing::internal::CaptureStderr();
    window->play[1]->click();
    const std::string report = ::testing::internal::GetCapturedStderr();

    PlayerRecord expected = before;
    if (c.runs) {
        // A games counter already at INT32_MAX stays there.
        expected.games = before.games == INT32_MAX ? INT32_MAX : before.games + 1;
        expected.wager += 25;
        expected.bank -= 25;
    }
    if (c.winPaid) {
        expected.total += 40;
        expected.bank += 40;
    }
    EXPECT_EQ(machine.record, expected);
    // The queued stops are used up only when the bet was accepted and the reels were drawn.
    EXPECT_EQ(fake.random.values.empty(), c.runs) << "drawn only when the bet fits";
    EXPECT_EQ(window->PANELBANK->text(), QString::number(expected.bank));
    if (*c.reported) {
        EXPECT_NE(report.find(c.reported), std::string::npos) << report;
    } else {
        EXPECT_EQ(report, "");
    }
    expectIdleButtons();
    {
        // While this extra chain is alive, close only waits. Ending exactly once after it goes
        // shows that the spin's own chain had already finished.
        HandlerChain running(*window);   // the spin's chain ended exactly once: a close waits for this one
        window->close();
        EXPECT_EQ(fake.process.ends, 0);
    }
    EXPECT_EQ(fake.process.ends, 1);
}

// The bank needs room for the win less the bet, 40 - 25 = 15. At INT32_MAX-14 the bet is still
// booked but the win is not paid.
INSTANTIATE_TEST_SUITE_P(Record, SpinAtTheLimits, ::testing::Values(
    LimitCase{"gamesFull", INT32_MAX, 0, 0, 1000, true, true, ""},
    LimitCase{"gamesOneBelowFull", INT32_MAX - 1, 0, 0, 1000, true, true, ""},
    LimitCase{"wagerTakesTheLastBet", 0, INT32_MAX - 25, 0, 1000, true, true, ""},
    LimitCase{"wagerCannotTakeTheBet", 0, INT32_MAX - 24, 0, 1000, false, false, "does not fit"},
    LimitCase{"totalTakesTheLargestWin", 0, 0, INT32_MAX - kLargestWin, 1000, true, true, ""},
    // No bet is taken whose win could not be booked.
    LimitCase{"totalCannotTakeTheLargestWin", 0, 0, INT32_MAX - kLargestWin + 1, 1000, false, false, "does not fit"},
    LimitCase{"bankTakesTheWin", 0, 0, 0, INT32_MAX - 15, true, true, ""},
    LimitCase{"bankCannotTakeTheWin", 0, 0, 0, INT32_MAX - 14, true, false, "not paid"},
    LimitCase{"bankFull", 0, 0, 0, INT32_MAX, true, false, "not paid"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spin, BetEqualToTheCreditRunsOneCentMoreIsRefused)
{
    window->payline[3]->click();   // 27 ways: bet 7 per coin
    // 14 covers two coins at 7 exactly, leaving the bank at 0.
    machine.record.bank = 14;
    queue(kLosingStops);
    window->play[2]->click();
    EXPECT_EQ(machine.record.bank, 0);
    EXPECT_EQ(machine.record.games, 1);

    // 13 is one cent short, so the spin is refused: the record stays the same, the risk and count
    // displays reset, sounds 115 and 113 play, the no-money panel shows and LABWIN keeps its text.
    machine.record.bank = 13;
    window->showCredit();
    window->LABWIN->setText(QStringLiteral("kept"));
    window->riskAmount = 9;
    window->countShown = 9;
    fake.sound.played.clear();
    window->play[2]->click();
    EXPECT_EQ(machine.record.bank, 13);
    EXPECT_EQ(machine.record.games, 1);
    EXPECT_EQ(window->coinMultiplier, 2);
    EXPECT_EQ(window->riskAmount, 0);
    EXPECT_EQ(window->countShown, 0);
    EXPECT_EQ(window->countStep, 0);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{115, 113}));
    EXPECT_FALSE(window->pannomoney->isHidden());
    EXPECT_EQ(window->LABWIN->text(), QStringLiteral("kept"));
    expectIdleButtons();
}

TEST_F(Spin, BetLabelsShowCentsAndDollars)
{
    // Each row gives a ways index, a bet button, and the bet shown in cents and in dollars. 500
    // cents shows as $ 5 with no decimals, while 6 shows as $ 0.06.
    const struct { int ways, bet; const char* plain; const char* dollars; } cases[] = {
        {5, 5, "500", "$ 5"}, {2, 2, "6", "$ 0.06"}, {1, 1, "1", "$ 0.01"}};
    for (const auto& c : cases) {
        window->payline[c.ways]->click();
        queue(kLosingStops);
        window->play[c.bet]->click();
        EXPECT_EQ(window->LABLAST->text(), QString::fromLatin1(c.plain));
        EXPECT_EQ(window->lbllast->text(), QString::fromLatin1(c.dollars));
    }
}

TEST_F(Spin, GovernorVoidsAndDrawsAgainUntilASpinStands)
{
    machine.record.total = 9800;
    machine.record.wager = 9993;
    window->payline[3]->click();
    queue(kWinningStops);   // 25 units at 27 ways: voided
    queue(kLosingStops);    // stands
    window->play[1]->click();

    EXPECT_EQ(machine.record.games, 1);
    EXPECT_EQ(machine.record.wager, 9993 + 7);
    EXPECT_EQ(machine.record.total, 9800);
    EXPECT_EQ(machine.record.bank, 1000 - 7);
    EXPECT_EQ(window->spinWin, 0);
    EXPECT_EQ(count(114), 5);   // only the kept spin is animated
    // The sound is stopped once for the voided spin and once for the kept spin.
    EXPECT_EQ(fake.sound.stops, 2);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(window->reel[r]->y(), -100 * kLosingStops[r - 1]);
    expectIdleButtons();
}

TEST_F(Spin, At243WaysTheGovernorNeverActs)
{
    machine.record.total = 9800;
    machine.record.wager = 9993;
    window->payline[5]->click();
    queue(kWinningStops);
    window->play[1]->click();
    EXPECT_EQ(window->spinWin, 40);
    EXPECT_EQ(machine.record.games, 1);
}

TEST_F(Spin, WaysButtonsSetTheCovers)
{
    // For each ways index, lists which outer-row covers of reels 2 to 5 stay visible: fewer at
    // each higher index and none at 243 ways. Every click also hides flasher 8.
    const struct { int index; std::vector<int> shown; } cases[] = {
        {1, {4, 6, 7, 9, 10, 12, 13, 15}}, {2, {7, 9, 10, 12, 13, 15}},
        {3, {10, 12, 13, 15}}, {4, {13, 15}}, {5, {}}};
    for (const auto& c : cases) {
        window->flasher[8]->show();
        window->payline[c.index]->click();
        std::vector<int> shown;
        for (int cell : {4, 6, 7, 9, 10, 12, 13, 15})
            if (!window->Shape[cell]->isHidden())
                shown.push_back(cell);
        EXPECT_EQ(shown, c.shown) << c.index;
        EXPECT_TRUE(window->flasher[8]->isHidden());
    }
}

TEST_F(Spin, AnUnlistedReelSpeedAnimatesAsSpeedOne)
{
    // Runs one losing spin at the given speed and returns the sleeps it asked for.
    auto sleptAt = [this](std::int16_t speed) {
        machine.record.reelspeed = speed;
        fake.sleeper.sleeps.clear();
        queue(kLosingStops);
        window->play[1]->click();
        return fake.sleeper.sleeps;
    };
    const auto speedOne = sleptAt(1);
    // Speeds 30000 and 3 are not in the table and plan exactly like speed 1, while the listed
    // speed 10 does not.
    EXPECT_EQ(sleptAt(30000), speedOne);
    EXPECT_EQ(sleptAt(3), speedOne);
    EXPECT_NE(sleptAt(10), speedOne);
}

// Each paint of the first reel's window costs the fake clock some milliseconds.
class SlowPaint : public QObject {
public:
    SlowPaint(QWidget* widget, FakeSleeper& sleeper, int milliseconds)
        : widget_(widget), sleeper_(sleeper), cost_(milliseconds)
    {
        widget_->installEventFilter(this);
    }
    ~SlowPaint() override { widget_->removeEventFilter(this); }
    // Adds the cost to the fake clock on each paint and returns false, so the paint still goes
    // ahead.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            sleeper_.clock += std::chrono::milliseconds(cost_);
        return false;
    }

private:
    QWidget* widget_;
    FakeSleeper& sleeper_;
    int cost_;
};

TEST_F(Spin, PaintingTakesFromTheFrameSleepInsteadOfAddingToIt)
{
    auto slept = [this](int paintMs) {
        SlowPaint paint(window->Picture[1], fake.sleeper, paintMs);
        fake.sleeper.sleeps.clear();
        queue(kLosingStops);
        window->play[1]->click();
        return fake.sleeper.sleeps;
    };
    // Same number of frames, but time spent painting comes off the planned sleep: no sleep grows
    // and at least one shrinks.
    const std::vector<int> planned = slept(0);
    const std::vector<int> shortened = slept(3);
    ASSERT_EQ(shortened.size(), planned.size());
    bool anyShorter = false;
    for (size_t i = 0; i < planned.size(); ++i) {
        EXPECT_LE(shortened[i], planned[i]) << i;
        anyShorter = anyShorter || shortened[i] < planned[i];
    }
    EXPECT_TRUE(anyShorter);
}

TEST_F(Spin, CloseDuringASpinWaitsForItsEnd)
{
    window->payline[5]->click();
    queue(kWinningStops);
    // Asked for at the spin's first yield; the spin books its win before the record is saved.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    window->play[1]->click();
    EXPECT_EQ(fake.process.ends, 1);
    // The saved bank and total include the booked win: 1000 - 25 + 40 and 40.
    EXPECT_EQ(fake.store.read("player1", "bank"), "1015");
    EXPECT_EQ(fake.store.read("player1", "total"), "40");
}

}
}
