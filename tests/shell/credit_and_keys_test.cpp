/*
 * Checks how coins and quick credit change the bank, and how the space key repeats the current bet
 * through the main window's key preview. Credit loads the machine in SetUp, and QuickCredit runs
 * one quick-credit press per parameter pair. SpaceKey records which bet buttons fire by connecting
 * to their clicked signals. It sends keys to a line edit inside the main window so the window's
 * preview sees them before the control does. keyRepeatCount acts as a latch that these tests set,
 * read and expect to be cleared.
 */
#include "shell/picture_button.h"
#include "tests/support/tavin_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace tavin::test {
namespace {

class Credit : public TavinFixture {
protected:
    // Every test here starts on a loaded, visible machine, so a failed load stops the test before
    // it reaches any control.
    void SetUp() override { ASSERT_TRUE(load()); }
};

TEST_F(Credit, CoinAddsTenCentsWithoutLimitAndHidesTheWarning)
{
    // The warning is shown and key preview is turned off first, so the test can see a coin undo
    // both.
    window->pannomoney->show();
    window->setKeyPreview(false);
    for (int i = 0; i < 3; ++i)
        window->COINSIN->click();
    EXPECT_EQ(machine.record.bank, 30);
    EXPECT_EQ(machine.record.amountinvested, 30);
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("30"));
    // Three coins of ten cents make 30 cents, which the label shows as the shortest dollar text,
    // "$ 0.3".
    EXPECT_EQ(window->Lblcredit->text(), QStringLiteral("$ 0.3"));
    EXPECT_TRUE(window->pannomoney->isHidden());
    EXPECT_TRUE(window->keyPreview());
    // The single entry left is the sound played at start-up.
    EXPECT_TRUE(fake.sound.played.size() == 1);   // only the start-up sound; coins are silent
}

TEST_F(Credit, CoinGoesIntoBothValuesOrNeither)
{
    // Bank and amount invested must both stay within int32. INT32_MAX - 10 plus 10 fits exactly,
    // but INT32_MAX - 9 would overflow, so neither value moves.
    const struct { std::int32_t bank, invested; bool added; } cases[] = {
        {INT32_MAX - 10, 100, true},
        {INT32_MAX - 9, 100, false},
        {INT32_MAX - 5, 100, false},
        {100, INT32_MAX - 10, true},
        {100, INT32_MAX - 9, false},
        {INT32_MAX, INT32_MAX, false},
    };
    for (const auto& c : cases) {
        machine.record.bank = c.bank;
        machine.record.amountinvested = c.invested;
        window->COINSIN->click();
        // A refused coin adds zero to both values, and the panel must still match the bank.
        const int added = c.added ? 10 : 0;
        EXPECT_EQ(machine.record.bank, c.bank + added) << c.bank << " " << c.invested;
        EXPECT_EQ(machine.record.amountinvested, c.invested + added) << c.bank << " " << c.invested;
        EXPECT_EQ(window->PANELBANK->text(), QString::number(machine.record.bank));
    }
}

struct QuickCase {
    std::int32_t bank, invested;
    bool accepted;
};

class QuickCredit : public Credit, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickCredit, RaisesByFiftyDollarsUpToTheLimit)
{
    const QuickCase c = GetParam();
    machine.record.bank = c.bank;
    machine.record.amountinvested = c.invested;
    // Both labels are refreshed before the press, so the refused cases compare against text that
    // is already current.
    window->showCredit();
    window->pannomoney->show();
    window->setKeyPreview(false);
    const int stopsBefore = fake.sound.stops;
    const auto playedBefore = fake.sound.played.size();

    window->mnucredit->trigger();

    // Any quick-credit press is expected to stop one sound and play none, whether or not it is
    // accepted.
    EXPECT_EQ(fake.sound.stops, stopsBefore + 1);
    EXPECT_EQ(fake.sound.played.size(), playedBefore);
    if (c.accepted) {
        EXPECT_TRUE(fake.dialogs.shown.empty());
        EXPECT_EQ(machine.record.bank, c.bank + 5000);
        EXPECT_EQ(machine.record.amountinvested, c.invested + 5000);
        EXPECT_EQ(window->PANELBANK->text(), QString::number(c.bank + 5000));
        EXPECT_TRUE(window->pannomoney->isHidden());
        EXPECT_TRUE(window->keyPreview());
    } else {
        ASSERT_EQ(fake.dialogs.shown.size(), 1u);
        EXPECT_EQ(fake.dialogs.shown[0].title, QStringLiteral("SLOT TAVIN"));
        EXPECT_EQ(fake.dialogs.shown[0].text,
                  QStringLiteral("Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take long !!!)"));
        EXPECT_EQ(machine.record.bank, c.bank);
        EXPECT_EQ(machine.record.amountinvested, c.invested);
        EXPECT_EQ(window->PANELBANK->text(), QString::number(c.bank));
        // A refused press leaves the warning and key preview as they were set above.
        EXPECT_FALSE(window->pannomoney->isHidden());
        EXPECT_FALSE(window->keyPreview());
    }
}

// Limit cases: 45000 + 5000 = 50000 is accepted, but 45010 would reach 50010 and is refused. A
// negative bank still takes credit. Invested at INT32_MAX - 4999 would overflow when 5000 is
// added, while INT32_MAX - 5000 lands exactly on the maximum.
INSTANTIATE_TEST_SUITE_P(Bank, QuickCredit, ::testing::Values(
    QuickCase{0, 0, true},
    QuickCase{45000, 100, true},
    QuickCase{45010, 100, false},
    QuickCase{-1000, 0, true},
    QuickCase{100, INT32_MAX - 4999, false},
    QuickCase{100, INT32_MAX - 5000, true},
    QuickCase{INT32_MAX - 10, 0, false}));

class SpaceKey : public Credit {
protected:
    void SetUp() override
    {
        Credit::SetUp();
        // Each play button logs its index when clicked, so a test can tell which bet, if any, a
        // key started.
        for (int i = 1; i <= 5; ++i)
            QObject::connect(window->play[i], &QAbstractButton::clicked, [this, i] { pressed.push_back(i); });
    }
    // A key as the focused control receives it, through the window's key preview.
    QString type(char c)
    {
        // The field is cleared before each key, so the returned text shows only what that one key
        // became.
        QLineEdit* sink = focusSink();
        sink->clear();
        QTest::keyClick(sink, c);
        return sink->text();
    }
    QLineEdit* focusSink()
    {
        // The sink is made once and parented to the main window, so its keys pass through the
        // window's preview. Activating the window gives it the focus QTest needs.
        if (!sink_) {
            sink_ = new QLineEdit(window->centralWidget());
            sink_->show();
            window->activateWindow();
            QApplication::setActiveWindow(window.get());
            sink_->setFocus();
        }
        return sink_;
    }
    std::vector<int> pressed;
    QLineEdit* sink_ = nullptr;
};

TEST_F(SpaceKey, DoesNothingBeforeTheFirstBetAndLatches)
{
    machine.record.bank = 100;
    // With no bet chosen yet, a space reaches the field unchanged and only starts the latch count.
    EXPECT_EQ(type(' '), QStringLiteral(" "));
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(window->keyRepeatCount, 1);
    // Latched: a letter is no longer turned into a space.
    EXPECT_EQ(type('a'), QStringLiteral("a"));
    EXPECT_EQ(window->keyRepeatCount, 2);
    // Until a spin started with the mouse has ended.
    window->play[1]->click();
    pressed.clear();
    EXPECT_EQ(window->keyRepeatCount, 0);
    type(' ');
    EXPECT_EQ(pressed, std::vector<int>{1});
}

TEST_F(SpaceKey, KeysDuringTheSpinItStartedAreIgnored)
{
    machine.record.bank = 100;
    window->coinMultiplier = 1;
    QString during;
    // Arrives at one of the spin's yields to the event loop.
    QTimer::singleShot(0, window.get(), [&] {
        QTest::keyClick(focusSink(), 'x');
        QTest::keyClick(focusSink(), ' ');
        during = focusSink()->text();
    });
    type(' ');
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_EQ(during, QStringLiteral("x "));
    EXPECT_EQ(machine.record.games, 1);
    EXPECT_EQ(window->keyRepeatCount, 0);
}

TEST_F(SpaceKey, RepeatsTheCurrentBet)
{
    // Each coin multiplier maps to the bet button a space presses, for example a multiplier of 5
    // presses play[3].
    const std::pair<int, int> multiplierToButton[] = {{1, 1}, {2, 2}, {5, 3}, {10, 4}, {20, 5}};
    machine.record.bank = 10000;
    window->waysLevel = 3;
    for (auto [multiplier, button] : multiplierToButton) {
        pressed.clear();
        window->coinMultiplier = static_cast<std::int16_t>(multiplier);
        type(' ');
        EXPECT_EQ(pressed, std::vector<int>{button});
        EXPECT_EQ(window->keyRepeatCount, 0);
    }
}

TEST_F(SpaceKey, BetAboveTheCreditWarns)
{
    // A bank of 5 cannot cover this bet, so the key is expected to pass through, show the warning
    // and play sound 113.
    machine.record.bank = 5;
    window->coinMultiplier = 2;
    window->waysLevel = 3;
    EXPECT_EQ(type(' '), QStringLiteral(" "));
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(window->pannomoney->isHidden());
    EXPECT_EQ(soundsPlayed().back(), 113);
    EXPECT_EQ(window->keyRepeatCount, 0);
}

TEST_F(SpaceKey, AnyOtherKeyReachesTheControlAsASpace)
{
    machine.record.bank = 100;
    window->coinMultiplier = 1;
    // Once a bet is set, any other key is replaced by a space and presses no button.
    EXPECT_EQ(type('q'), QStringLiteral(" "));
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(window->keyRepeatCount, 0);
}

TEST_F(SpaceKey, DisabledBetButtonStartsNothing)
{
    machine.record.bank = 100;
    window->coinMultiplier = 1;
    // Disabling the matched button makes the space reach the field and leaves the latch at 0.
    window->play[1]->setEnabled(false);
    type(' ');
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(window->keyRepeatCount, 0);
}

TEST_F(SpaceKey, KeyPreviewOffLeavesKeysAlone)
{
    machine.record.bank = 100;
    window->coinMultiplier = 1;
    // With preview off, keys arrive unchanged and no bet is repeated.
    window->setKeyPreview(false);
    EXPECT_EQ(type('q'), QStringLiteral("q"));
    EXPECT_EQ(type(' '), QStringLiteral(" "));
    EXPECT_TRUE(pressed.empty());
}
// Clicking a picture button gives it the focus, and the spin disables it, which
// clears the focus while the key is still on its way: one press must stay one spin.
TEST_F(SpaceKey, OnePressAfterClickingAPictureButtonIsOneSpin)
{
    const struct {
        const char* name;
        std::function<PictureButton*(Tavin&)> button;
    } clicked[]{
        {"Coins", [](Tavin& w) { return w.COINSIN; }},
        {"9 ways", [](Tavin& w) { return w.payline[2]; }},
        {"Bet 1", [](Tavin& w) { return w.play[1]; }},
    };
    machine.record.bank = 1000;
    window->show();
    QApplication::setActiveWindow(window.get());
    // This mouse click sets bet 1, which every later space repeats.
    QTest::mouseClick(window->play[1], Qt::LeftButton);
    for (const auto& c : clicked) {
        QTest::mouseClick(c.button(*window), Qt::LeftButton);
        const std::int32_t games = machine.record.games;
        const std::int32_t wager = machine.record.wager;
        pressed.clear();
        // The key is sent to the window handle, so it goes wherever focus is after the spin
        // disables the clicked button.
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        EXPECT_EQ(pressed, std::vector<int>{1}) << c.name;
        EXPECT_EQ(machine.record.games, games + 1) << c.name;
        // One spin at bet 1 is expected to add one game and waysLevel to the wager.
        EXPECT_EQ(machine.record.wager, wager + window->waysLevel) << c.name;
        EXPECT_EQ(window->keyRepeatCount, 0) << c.name;
    }
}

TEST_F(SpaceKey, TheLatchStopsAtItsLimit)
{
    machine.record.bank = 100;
    // Starting one below 32767, two more keys leave the count at 32767, the int16 maximum, instead
    // of wrapping.
    window->keyRepeatCount = 32766;
    type('a');
    type('a');
    EXPECT_EQ(window->keyRepeatCount, 32767);
}

}
}
