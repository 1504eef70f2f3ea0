/*
 * Checks what start-up shows and sets up, and what each way of ending the game saves. load() runs
 * start-up on the fixture's window, while the close tests build their own windows from fresh fakes
 * so the stores can be compared. Closing is expected to wait for any running HandlerChain, restore
 * the display mode once and end the process once. Forced-end steps save only a record that has
 * been read, and may run at any yield of a spin without breaking the balance of bank, invested,
 * wager and total.
 */
#include "shell/event_yield.h"
#include "shell/picture_button.h"
#include "tests/support/tavin_fixture.h"

#include <QApplication>
#include <QLabel>

namespace tavin::test {
namespace {

using StartUp = TavinFixture;

TEST_F(StartUp, EmptyStoreGivesAFreshMachine)
{
    ASSERT_TRUE(load());
    // The caption is "Current Player" and seven spaces, then the name, here empty.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Current Player       "));
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("0"));
    EXPECT_EQ(window->Lblcredit->text(), QStringLiteral("$ 0"));
    EXPECT_EQ(machine.record.reelspeed, 1);
    EXPECT_EQ(machine.playerslot, "1");
    EXPECT_EQ(window->waysLevel, 1);
    EXPECT_EQ(window->coinMultiplier, 0);
    EXPECT_EQ(window->focusWidget(), window->play[1]);
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_TRUE(window->isVisible());
    // The display mode is set once, to 800 by 600.
    EXPECT_EQ(fake.display.sets, (std::vector<std::pair<int, int>>{{800, 600}}));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{101});
    EXPECT_EQ(fake.process.ends, 0);
}

TEST_F(StartUp, ReadsSlotOneAsStored)
{
    fake.store.write("player1", "currentplayer", "clara schumann");
    fake.store.write("player1", "bank", "5010");
    fake.store.write("player2", "bank", "999");
    ASSERT_TRUE(load());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Current Player       clara schumann"));
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("5010"));
    EXPECT_EQ(window->Lblcredit->text(), QStringLiteral("$ 50.1"));
}

TEST_F(StartUp, ALongNameIsCutInTheCaptionOnlyAndSavedWhole)
{
    // The name is over a megabyte long and begins and ends its first part with a four-byte UTF-8
    // clef, which takes two UTF-16 units.
    const std::string name = "\xF0\x9D\x84\x9E" + std::string(253, 'a') + "\xF0\x9D\x84\x9E" + std::string(1 << 20, 'b');
    fake.store.write("player1", "currentplayer", name);
    ASSERT_TRUE(load());
    // A clef and 253 letters are 255 UTF-16 units; the second clef would be split at 256, so it stays out.
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Current Player       ") + QString::fromStdString(name.substr(0, 4 + 253)));
    EXPECT_EQ(machine.record.currentplayer, name);
    // Exiting saves the name in full, not the version cut for the caption.
    window->mnuexit->trigger();
    EXPECT_EQ(fake.store.read("player1", "currentplayer"), name);
}

class ReelSpeedFloor : public TavinFixture, public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(ReelSpeedFloor, RaisesOnlyValuesBelowOne)
{
    fake.store.write("player1", "reelspeed", GetParam().first);
    ASSERT_TRUE(load());
    EXPECT_EQ(machine.record.reelspeed, GetParam().second);
}

// Stored 0 and -3 become 1, while 8 and 30000 stay. Empty text also ends at 1.
INSTANTIATE_TEST_SUITE_P(Stored, ReelSpeedFloor, ::testing::Values(
    std::pair<const char*, int>{"0", 1}, std::pair<const char*, int>{"-3", 1},
    std::pair<const char*, int>{"8", 8}, std::pair<const char*, int>{"30000", 30000},
    std::pair<const char*, int>{"", 1}));

TEST_F(StartUp, ScreenNotAt96DpiShowsOnlyTheMessage)
{
    // A screen at 120 dpi is enough to refuse start-up.
    fake.screen.dpi = 120;
    EXPECT_FALSE(load());
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    const auto& box = fake.dialogs.shown[0];
    EXPECT_EQ(box.title, QStringLiteral("               LARGE FONTS BEING USED !!!"));
    EXPECT_EQ(box.icon, platform::Dialogs::Icon::Information);
    // Splitting on carriage returns after eleven ended lines leaves twelve parts, the last one
    // empty. No line feed may appear.
    const QStringList lines = box.text.split(QChar(13));
    ASSERT_EQ(lines.size(), 12);   // eleven lines, each ended by a carriage return
    EXPECT_EQ(lines[0], QStringLiteral("You are still using Large Fonts!!,This Game Will Not Run Correctly."));
    EXPECT_EQ(lines[7], QStringLiteral("Select SMALL Fonts (or 96 DPI)"));
    EXPECT_EQ(lines[9], QString());
    EXPECT_EQ(lines[10], QStringLiteral("To Change Back After Do The Reverse :-"));
    EXPECT_EQ(lines[11], QString());
    EXPECT_FALSE(box.text.contains(QChar(10)));
    EXPECT_EQ(machine.screendpi, 120);
    EXPECT_EQ(fake.process.ends, 1);
    EXPECT_EQ(fake.process.status, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(fake.display.sets.empty());
    EXPECT_EQ(fake.display.restores, 0);
    // Refusal happens before any store read, sound or display change, and the process still ends
    // with status 0.
    EXPECT_EQ(fake.store.reads, 0);
    EXPECT_TRUE(fake.store.values.empty());
    EXPECT_TRUE(fake.sound.played.empty());
}

using Closing = TavinFixture;

TEST_F(Closing, CloseBoxAndExitLeaveIdenticalStores)
{
    // Each run builds its own platform and window from the same stored values, so the two stores
    // can be compared directly. The coin makes the bank 5000 + 10 = 5010.
    auto closeWith = [](auto how) {
        FakePlatform fake;
        fake.store.write("player1", "bank", "5000");
        fake.store.write("player1", "currentplayer", "Ludwig");
        MachineState machine;
        SoundBank sounds(fake.sound);
        Tavin window(fake.platform(), machine, sounds);
        EXPECT_TRUE(window.Form_Load());
        window.COINSIN->click();
        how(window);
        EXPECT_EQ(fake.process.ends, 1);
        EXPECT_EQ(fake.process.status, 0);
        EXPECT_EQ(fake.display.restores, 1);
        EXPECT_FALSE(fake.sound.played.empty());
        // The click sound is the last thing played on either path.
        EXPECT_EQ(fake.sound.played.back(), sounds.buffer(Sound::click));
        return fake.store.values;
    };
    const auto byCloseBox = closeWith([](Tavin& w) { w.close(); });
    const auto byExit = closeWith([](Tavin& w) { w.mnuexit->trigger(); });
    EXPECT_EQ(byCloseBox, byExit);
    EXPECT_EQ(byExit.at({"player1", "bank"}), "5010");
    EXPECT_EQ(byExit.at({"player1", "amountinvested"}), "10");
    EXPECT_EQ(byExit.at({"player1", "reelspeed"}), "1");
    EXPECT_EQ(byExit.at({"player1", "currentplayer"}), "Ludwig");
}

TEST_F(Closing, WaitsForARunningHandlerChain)
{
    ASSERT_TRUE(load());
    {
        // A close made inside nested chains waits until the outermost chain ends. Whatever the
        // chain books before that, such as this bank of 77, is what gets saved.
        HandlerChain outer(*window);
        {
            HandlerChain inner(*window);
            window->close();
        }
        EXPECT_EQ(fake.process.ends, 0);
        EXPECT_TRUE(fake.store.values.empty());
        machine.record.bank = 77;   // what the chain books before it ends is saved
    }
    EXPECT_EQ(fake.process.ends, 1);
    EXPECT_EQ(fake.store.read("player1", "bank"), "77");
}

// When Qt ends the process itself (the display connection broke).
TEST_F(Closing, AForcedEndSavesOnlyARecordThatWasReadAndHandsTheModeBack)
{
    fake.store.write("player1", "bank", "5000");
    // Before load nothing has been read, so no sync happens, yet the display is still handed back.
    window->runForcedEndSteps();
    EXPECT_EQ(fake.store.syncs, 0) << "nothing read yet, so nothing to save over the store";
    EXPECT_EQ(fake.display.restores, 1);

    FakePlatform loaded;
    loaded.store.write("player1", "bank", "5000");
    MachineState state;
    SoundBank bank(loaded.sound);
    Tavin game(loaded.platform(), state, bank);
    ASSERT_TRUE(game.Form_Load());
    game.COINSIN->click();
    // The second run of the forced-end steps neither saves again nor restores again, so both
    // counts stay at 1.
    game.runForcedEndSteps();
    game.runForcedEndSteps();
    EXPECT_EQ(loaded.store.read("player1", "bank"), "5010");
    EXPECT_EQ(loaded.store.syncs, 1);
    EXPECT_EQ(loaded.display.restores, 1);
    EXPECT_EQ(loaded.process.ends, 0) << "Qt is ending the process already";
}

// Qt may end the process at any yield of a won spin, between the booking and the credit too.
class ForcedEndInAWonSpin : public TavinFixture, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override { setYieldObserver({}); }
};

TEST_P(ForcedEndInAWonSpin, SavesARecordThatBalances)
{
    fake.store.write("player1", "bank", "5000");
    fake.store.write("player1", "amountinvested", "5000");
    ASSERT_TRUE(load());
    window->payline[5]->click();
    queue(kWinningStops);
    int yields = 0;
    setYieldObserver([&] {
        if (++yields == GetParam())
            window->runForcedEndSteps();
    });
    // The observer runs the forced-end steps at one chosen yield of the spin, numbered from 1.
    window->play[1]->click();
    setYieldObserver({});
    // A spin on this setup makes exactly 7 yields, which is why the parameter range 1 to 8 covers
    // each yield once.
    ASSERT_EQ(yields, 7);

    auto stored = [&](const char* key) { return std::stoi(fake.store.read("player1", key)); };
    // Whichever yield the save lands on, the stored values must satisfy bank = invested - wager +
    // total.
    EXPECT_EQ(stored("bank"), stored("amountinvested") - stored("wager") + stored("total"))
        << "wager " << stored("wager") << ", total " << stored("total");
    // 5000 minus the bet of 25 plus the win of 40 gives 5015.
    EXPECT_EQ(machine.record.bank, 5000 - 25 + 40) << "the win is credited once";
}

INSTANTIATE_TEST_SUITE_P(AtEachYield, ForcedEndInAWonSpin, ::testing::Range(1, 8));

TEST_F(Closing, ASaveThatFailsStillEndsTheGame)
{
    ASSERT_TRUE(load());
    fake.store.failSync = true;
    window->mnuexit->trigger();
    EXPECT_EQ(fake.display.restores, 1);
    EXPECT_EQ(fake.process.ends, 1);
    // A failed sync still restores the display and ends the process, but with status 1.
    EXPECT_EQ(fake.process.status, 1) << "a launcher sees the record was not saved";
}

}
}
