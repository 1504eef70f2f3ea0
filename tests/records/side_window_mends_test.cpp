// Events that arrive at the yields where they could do harm.
#include "tests/records/side_window_fixture.h"

#include "shell/picture_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tavin::test {
namespace {

using Mends = SideWindowFixture;

// The observer runs at each yield the spin makes. Every menu click there must find no options
// window open, so opened stays 0.
TEST_F(Mends, OptionsIsRefusedWhileASpinRuns)
{
    // Values follow storeWhole's key order, so the sixth value, 100, is the bank.
    storeWhole(1, {0, 1, 100, 0, 0, 100, 0, "ann"});
    ASSERT_TRUE(load());
    window->payline[1]->click();
    int opened = 0;
    setYieldObserver([&] {
        EXPECT_TRUE(window->spinRunning());
        window->mnuplayer_Click();
        opened += open<frmtavinoptions>() != nullptr;
    });
    // The click returns only when the spin has run through all its yields.
    window->play[1]->click();
    // The observer captures locals by reference, so it is cleared before later calls can yield
    // into it.
    setYieldObserver({});
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(window->spinRunning());
    EXPECT_TRUE(window->isEnabled());
    // One game is booked, so the refused menu click did not cut the spin short.
    EXPECT_EQ(machine.record.games, 1);
    EXPECT_EQ(machine.playerslot, "1");
    EXPECT_NE(openOptions(), nullptr);   // and open again once the spin is over
}

TEST_F(Mends, AFailedSaveIsNeverFollowedByAStaleReload)
{
    storeWhole(1, {0, 1, 100, 10, 0, 100, 1, "ann"});
    ASSERT_TRUE(load());
    // Only memory holds 700; the store still has the bank of 100.
    machine.record.bank = 700;   // won since the last good save
    fake.store.failSync = true;
    // Syncs fail and failed writes are dropped, so a reload of slot 1 would bring back 100.
    fake.store.loseFailedWrites = true;
    frmtavinoptions* w = openOptions();
    EXPECT_EQ(machine.record.bank, 700);
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("700"));
    w->machine[2]->click();
    // Moving to slot 2 and back must not replace the unsaved 700 with the stored 100.
    w->machine[1]->click();
    EXPECT_EQ(machine.record.bank, 700);
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("700"));
    fake.store.failSync = false;
    // With syncing restored, OK saves 700 to slot 1, so slot 1 is still current and the win
    // survived.
    w->btnokplayer->click();
    EXPECT_EQ(stored(1, "bank"), "700");
}

TEST_F(Mends, ASlotClickDuringASelectionRunsAfterIt)
{
    storeWhole(2, {0, 2, 0, 0, 0, 200, 0, "two"});
    storeWhole(3, {0, 4, 0, 0, 0, 300, 0, "three"});
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    // Slot 3's click arrives at the first yield of slot 2's selection and is expected to take
    // effect once that selection finishes.
    atYield(1, [w] { w->machine[3]->click(); });
    w->machine[2]->click();
    setYieldObserver({});
    EXPECT_EQ(machine.playerslot, "3");
    EXPECT_EQ(machine.record.bank, 300);
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("300"));
    EXPECT_EQ(w->machine[2]->text(), QStringLiteral("TWO"));
    EXPECT_EQ(w->machine[3]->text(), QStringLiteral("THREE"));
    EXPECT_TRUE(w->machine[3]->isChecked());
    // Slot 3's reel speed of 4 is expected to check setspeed[2].
    EXPECT_TRUE(w->setspeed[2]->isChecked());
    EXPECT_EQ(w->lblcurrentplayer->text(), QStringLiteral("Current Player    THREE"));
}

TEST_F(Mends, ClosingDuringTheSlotChoicesYieldLeavesNoHandlerOnADeletedWindow)
{
    storeWhole(2, {0, 2, 0, 0, 0, 200, 0, "two"});
    ASSERT_TRUE(load());
    QPointer<frmtavinoptions> w = openOptions();
    atYield(1, [&] {
        w->close();
        // Deferred deletes are flushed inside the handler to prove the window outlives the handler
        // still running on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w.isNull());   // kept while its handler waits
    });
    w->machine[2]->click();
    setYieldObserver({});
    // Once the handler returns, the window is deleted, the main window is enabled again and slot 2
    // is loaded.
    EXPECT_EQ(existing<frmtavinoptions>(), 0);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("200"));
    EXPECT_EQ(stored(2, "currentplayer"), "two");
}

TEST_F(Mends, ClosingDuringTheOpeningsYieldNeverShowsTheWindowAgain)
{
    ASSERT_TRUE(load());
    // The options window is closed at the first yield of its own opening.
    atYield(1, [] { open<frmtavinoptions>()->close(); });
    window->mnuplayer_Click();
    setYieldObserver({});
    EXPECT_EQ(open<frmtavinoptions>(), nullptr);
    EXPECT_EQ(existing<frmtavinoptions>(), 0);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(Mends, ClosingTheGameDuringTheSlotChoiceEndsItAfterTheHandler)
{
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    atYield(1, [&] {
        window->close();
        // A close during the handler must not end the process until the handler returns, and then
        // it ends it exactly once.
        EXPECT_EQ(fake.process.ends, 0);
    });
    w->machine[2]->click();
    setYieldObserver({});
    EXPECT_EQ(fake.process.ends, 1);
}

// A request to close (SIGTERM, a logout) while a modal box is open.
enum class Box {
    quickCreditLimit, quickCreditLimitInASpin, nothingEntered, nameTooLong, deleteQuestion, linkFailure, largeFonts
};
// Indexed by Box value, so the names must stay in enum order.
const char* const kBoxNames[] = {"quickCreditLimit", "quickCreditLimitInASpin", "nothingEntered", "nameTooLong",
                                 "deleteQuestion", "linkFailure", "largeFonts"};
// This lets gtest print a Box in failure messages.
void PrintTo(Box box, std::ostream* os) { *os << kBoxNames[static_cast<int>(box)]; }

class CloseUnderABox : public SideWindowFixture, public ::testing::WithParamInterface<Box> {};

TEST_P(CloseUnderABox, AnswersTheBoxAsEscWouldAndEndsTheGame)
{
    storeWhole(1, {0, 1, 5000, 300, 200, 50000, 7, "ann"});
    // The game is closed while the box is showing. The scripted answer true must be ignored in
    // favour of an Esc answer.
    fake.dialogs.whileOpen = [this] { window->close(); };
    fake.dialogs.answers = {true};   // what the player would answer, were the box left to them
    // The large-fonts box appears during load, before any read, so nothing is read, synced or set
    // on the display.
    if (GetParam() == Box::largeFonts) {
        fake.screen.dpi = 120;
        EXPECT_FALSE(load());
        ASSERT_EQ(fake.dialogs.shown.size(), 1u);
        EXPECT_TRUE(fake.dialogs.shown[0].answeredByEsc) << "the close waited for the player";
        EXPECT_EQ(fake.process.ends, 1);
        EXPECT_EQ(fake.process.status, 0);
        EXPECT_EQ(fake.store.reads, 0);
        EXPECT_EQ(fake.store.syncs, 0);
        EXPECT_TRUE(fake.display.sets.empty());
        return;
    }
    ASSERT_TRUE(load());
    // Only memory holds winroll 1, so finding it in the store proves the close saved the record.
    machine.record.winroll = 1;   // changed since the last save
    switch (GetParam()) {
    case Box::quickCreditLimit: window->mnucredit->trigger(); break;
    case Box::quickCreditLimitInASpin:   // the menus stay enabled while the reels spin
        // Losing stops make the in-spin case cost 1 from the bank and add 1 game.
        queue(kLosingStops);
        atYield(1, [this] { window->mnucredit->trigger(); });
        window->play[1]->click();
        break;
    case Box::nothingEntered: QTest::keyClick(openOptions()->player1, Qt::Key_Return); break;
    case Box::nameTooLong: {
        frmtavinoptions* w = openOptions();
        type(w->player1, QStringLiteral("abcdefghijklm"));
        QTest::keyClick(w->player1, Qt::Key_Return);
        break;
    }
    case Box::deleteQuestion: openOptions()->Btndeletedetails->click(); break;
    case Box::linkFailure:
        fake.link.succeed = false;
        window->mnuabout_Click();
        open<abouttavin>()->cmddravikslots->click();
        break;
    case Box::largeFonts: break;
    }
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_TRUE(fake.dialogs.shown[0].answeredByEsc) << "the close waited for the player";
    EXPECT_EQ(fake.process.ends, 1);
    EXPECT_EQ(fake.process.status, 0);
    // The bool becomes 1 only for the in-spin case and 0 for every other box.
    const int spins = GetParam() == Box::quickCreditLimitInASpin;
    EXPECT_EQ(stored(1, "winroll"), "1");
    EXPECT_EQ(stored(1, "bank"), std::to_string(50000 - spins));
    EXPECT_EQ(stored(1, "games"), std::to_string(7 + spins));
    EXPECT_EQ(stored(1, "currentplayer"), "ann");
}

// The name generator uses kBoxNames, so each instance is named after its box.
INSTANTIATE_TEST_SUITE_P(Boxes, CloseUnderABox,
    ::testing::Values(Box::quickCreditLimit, Box::quickCreditLimitInASpin, Box::nothingEntered, Box::nameTooLong,
                      Box::deleteQuestion, Box::linkFailure, Box::largeFonts),
    [](const auto& info) { return std::string(kBoxNames[static_cast<int>(info.param)]); });

}
}
