/*
 * Drives the options window through SideWindowFixture. Each test writes a slot with store or
 * storeWhole, runs start-up with load(), and only then calls openOptions(), because start-up reads
 * the store. The tests then click slot, speed, win-counter and screen-size buttons, type names and
 * close the window. They check the labels, the machine's record, what reached the store and the
 * main window's state. One test round-trips names through an IniSettingsStore file in a temporary
 * folder.
 */
#include "tests/records/side_window_fixture.h"

#include "machine/player_record_store.h"
#include "platform/ini_settings_store.h"
#include "shell/picture_button.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace tavin::test {
namespace {

using OptionsWindow = SideWindowFixture;

TEST_F(OptionsWindow, OpensWithSlotThreeNamedAnn)
{
    ASSERT_TRUE(load());
    // Slot 5 also gets a name, so the captions show a named slot that is not the current one.
    store(3, "currentplayer", "ann");
    store(5, "currentplayer", "Bo");
    // Making slot 3 current before opening is what checks its button and fills the labels with its
    // name.
    becomeSlot(3, "ann");
    // Clearing here keeps only the sounds played from opening the window.
    fake.sound.played.clear();
    frmtavinoptions* w = openOptions();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavin Options"));
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_TRUE(w->isVisible());
    // The main window stays disabled for as long as the options window is open.
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{115, 115}));   // the menu's click and the window's
    EXPECT_EQ(w->lblcurrentplayer->text(), QStringLiteral("Current Player    ANN"));
    EXPECT_EQ(w->lblgames->text(), QStringLiteral("Games Played      "));
    EXPECT_EQ(w->lblreturned->text(), QStringLiteral("Returned To Player     "));
    EXPECT_EQ(w->lblinvested->text(), QStringLiteral("Total Invested      "));
    // Index 0 is unused because the slot buttons are numbered 1 to 6; names show upper-cased and
    // unnamed slots read Vacant.
    const char* const captions[] = {"", "Vacant", "Vacant", "ANN", "Vacant", "BO", "Vacant"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(w->machine[k]->text(), QString::fromLatin1(captions[k])) << k;
    EXPECT_TRUE(w->machine[3]->isChecked());
    EXPECT_EQ(w->Btndeletedetails->text(), QStringLiteral("Delete Currentplayer  (ann) Details"));
    // wincounter[2] is the off choice, checked here because no winroll was stored.
    EXPECT_TRUE(w->wincounter[2]->isChecked());
    EXPECT_EQ(w->wincounter[2]->text(), QStringLiteral("Wincounter OFF"));
    EXPECT_TRUE(w->setspeed[0]->isChecked());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Current Player       ANN"));
    EXPECT_EQ(stored(3, "reelspeed"), "1");   // saved on opening
}

TEST_F(OptionsWindow, ANeverSavedSlotReadsVacantAndLoadsZerosAndSpeedOne)
{
    // Slot 1 is stored whole, so opening checks setspeed[3] before the test switches to a slot
    // that was never saved.
    storeWhole(1, {1, 8, 0, 0, 0, 500, 0, ""});
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    ASSERT_TRUE(w->setspeed[3]->isChecked());
    // Clicking a never-saved slot loads a record of zeros with speed 1 and no name, and resets the
    // bank and credit labels on the main window.
    w->machine[4]->click();
    EXPECT_EQ(machine.playerslot, "4");
    EXPECT_EQ(machine.record, (PlayerRecord{0, 1, 0, 0, 0, 0, 0, ""}));
    EXPECT_EQ(w->machine[4]->text(), QStringLiteral("Vacant"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Current Player       "));
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("0"));
    EXPECT_EQ(window->Lblcredit->text(), QStringLiteral("$ 0"));
    EXPECT_TRUE(w->wincounter[2]->isChecked());
    EXPECT_TRUE(w->setspeed[0]->isChecked());
    EXPECT_EQ(w->lblcurrentplayer->text(), QStringLiteral("Current Player    "));
    EXPECT_EQ(w->lblgames->text(), QStringLiteral("Games Played          "));
}

TEST_F(OptionsWindow, ReelSpeedThreeSetsFourAndChoosingAnotherSlotLosesIt)
{
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    // The record holds 4 while the label shows the option number 3, so the two scales differ.
    w->setspeed[2]->click();
    EXPECT_EQ(machine.record.reelspeed, 4);
    EXPECT_EQ(w->speedlab->text(), QStringLiteral("Current Speed =   3"));
    // Leaving slot 1 and coming back reloads it from the store, and the speed chosen is lost.
    w->machine[2]->click();
    w->machine[1]->click();
    EXPECT_EQ(machine.record.reelspeed, 1);
    EXPECT_TRUE(w->setspeed[0]->isChecked());
}

TEST_F(OptionsWindow, APercentageOrResultThatCannotBeFormedKeepsItsLabelAndTheSpeedBecomesOne)
{
    // Slot 2 has invested -1 and the int32 maximum as bank, so bank less invested does not fit,
    // and with a zero wager no percentage can be formed.
    storeWhole(2, {0, 8, -1, 0, 5, 2147483647, 2, "max"});
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    w->machine[2]->click();
    // Labels that cannot be formed keep the text already on them rather than being blanked.
    EXPECT_EQ(w->lblreturned->text(), QStringLiteral("Returned To Player     "));   // as slot 1 left it
    EXPECT_EQ(w->lblwinlose->text(), QStringLiteral("Winning/Losing     "));
    EXPECT_EQ(w->lblgames->text(), QStringLiteral("Games Played            2"));
    // A value that cannot be formed forces the speed back to 1, whatever speed was stored.
    EXPECT_EQ(machine.record.reelspeed, 1);
    EXPECT_TRUE(w->setspeed[0]->isChecked());
}

TEST_F(OptionsWindow, StoredWinrollFiveShowsOffAndBecomesZero)
{
    // 5 is neither on nor off, so it reads as off and the record holds 0.
    store(1, "winroll", "5");
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    EXPECT_TRUE(w->wincounter[2]->isChecked());
    EXPECT_FALSE(w->wincounter[1]->isChecked());
    EXPECT_EQ(machine.record.winroll, 0);
    w->wincounter[1]->click();
    EXPECT_EQ(machine.record.winroll, 1);
    EXPECT_EQ(w->wincounter[1]->text(), QStringLiteral("Wincounter ON"));
    // Choosing on clears the off button's caption rather than leaving both captioned.
    EXPECT_EQ(w->wincounter[2]->text(), QString());
}

// Each case gives a stored speed text, the speed the record holds while the window is open, and
// the text saved once it closes.
struct UnscaledSpeed {
    const char* stored;
    int whileOpen;
    const char* afterClosing;
};

class OptionsSpeed : public SideWindowFixture, public ::testing::WithParamInterface<UnscaledSpeed> {};

TEST_P(OptionsSpeed, OffTheScaleSelectsNoOptionAndOnlyZeroIsRaisedAtClosing)
{
    // The stored speed is parsed from the same text the case names, so the store and the record
    // agree.
    storeWhole(1, {0, std::int16_t(std::stoi(GetParam().stored)), 0, 0, 0, 0, 0, ""});
    ASSERT_TRUE(load());
    machine.record.reelspeed = std::int16_t(std::stoi(GetParam().stored));   // as stored, before start-up's floor
    frmtavinoptions* w = openOptions();
    // A speed off the scale is kept while the window is open, with no option checked and a blank
    // speed label.
    EXPECT_EQ(machine.record.reelspeed, GetParam().whileOpen);
    for (int k = 0; k <= 4; ++k)
        EXPECT_FALSE(w->setspeed[k]->isChecked()) << k;
    EXPECT_EQ(w->speedlab->text(), QString());
    // Closing with OK saves the speed: 3 is kept, but 0 is raised to 1.
    w->btnokplayer->click();
    EXPECT_EQ(stored(1, "reelspeed"), GetParam().afterClosing);
}

INSTANTIATE_TEST_SUITE_P(Options, OptionsSpeed, ::testing::Values(
    UnscaledSpeed{"3", 3, "3"}, UnscaledSpeed{"0", 0, "1"}));

// Moving the main window first makes its return to the corner visible; the first 800 by 600 entry
// is recorded before either click.
TEST_F(OptionsWindow, ScreenSizeSwitchesTheDisplayAndPutsTheMainWindowAtTheCorner)
{
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    window->move(40, 30);
    const QSize size = window->size();
    w->SSOption2->click();
    w->SSOption1->click();
    EXPECT_EQ(fake.display.sets, (std::vector<std::pair<int, int>>{{800, 600}, {640, 480}, {800, 600}}));
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    // Switching the display moves the main window but does not resize it.
    EXPECT_EQ(window->size(), size);
}

// Name entry.
struct Typed {
    // Used as the instance name, so each case shows up by it in test output.
    const char* what;
    QString keys;
    QString dialog;          // empty when none shows
    QString name;            // the stored name afterwards
    // The exact current-player label expected after Return.
    QString labelAfter;
};

class NameEntry : public SideWindowFixture, public ::testing::WithParamInterface<Typed> {};

// Slot 2 is current with a name already stored, so the refused cases can show that name is kept.
TEST_P(NameEntry, EnterDecides)
{
    ASSERT_TRUE(load());
    store(2, "currentplayer", "old");
    becomeSlot(2, "old");
    frmtavinoptions* w = openOptions();
    type(w->player1, GetParam().keys);
    // Typing alone does not change the stored name; only Return acts on it.
    EXPECT_EQ(w->Btndeletedetails->text(), QStringLiteral("Delete Currentplayer  (old) Details"));
    QTest::keyClick(w->player1, Qt::Key_Return);
    const Typed& t = GetParam();
    if (t.dialog.isEmpty()) {
        EXPECT_TRUE(fake.dialogs.shown.empty());
    } else {
        ASSERT_EQ(fake.dialogs.shown.size(), 1u);
        EXPECT_EQ(fake.dialogs.shown[0].title, QStringLiteral("Slot_Tavin"));
        EXPECT_EQ(fake.dialogs.shown[0].text, t.dialog);
        EXPECT_EQ(fake.dialogs.shown[0].icon, platform::Dialogs::Icon::Information);
    }
    EXPECT_EQ(QString::fromStdString(machine.record.currentplayer), t.name);
    EXPECT_EQ(QString::fromStdString(stored(2, "currentplayer")), t.name);
    // The entry box is emptied after Return, whether the name was taken or refused.
    EXPECT_EQ(w->player1->text(), QString());
    EXPECT_EQ(w->lblcurrentplayer->text(), t.labelAfter);
    EXPECT_EQ(w->Btndeletedetails->text(), QStringLiteral("Delete Currentplayer  (") + t.name + QStringLiteral(") Details"));
    EXPECT_EQ(w->machine[2]->text(), t.name.toUpper());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Current Player       ") + t.name.toUpper());
}

// Twelve characters are accepted and thirteen refused; blanks count as a name; in the label and
// captions ß upper-cases to SS.
INSTANTIATE_TEST_SUITE_P(Options, NameEntry, ::testing::Values(
    Typed{"Ann", "ann", {}, "ann", "Current Player  ANN"},
    Typed{"Empty", "", "Nothing Entered", "old", "Current Player  OLD"},
    Typed{"Twelve", "abcdefghijkl", {}, "abcdefghijkl", "Current Player  ABCDEFGHIJKL"},
    Typed{"Thirteen", "abcdefghijklm", "Name Too Long", "old", "Current Player  OLD"},
    Typed{"Blanks", "   ", {}, "   ", "Current Player     "},
    Typed{"Accents", QStringLiteral("stra\u00dfe \u00e9"), {}, QStringLiteral("stra\u00dfe \u00e9"),
          QStringLiteral("Current Player  STRASSE \u00c9")}),
    [](const auto& info) { return std::string(info.param.what); });

// Start-up and Options each write the caption; both show the name as stored, cut for the X server.
struct CaptionCase {
    // Used as the instance name and by PrintTo.
    const char* what;
    std::string stored;
    QString atStartUp, inOptions;   // the name part of the caption shown
    // Printing only the name keeps the megabyte-long case out of failure messages.
    friend void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.what; }
};

class PlayerCaption : public SideWindowFixture, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(PlayerCaption, IsTheSameOnBothPaths)
{
    const CaptionCase& c = GetParam();
    store(1, "currentplayer", c.stored);
    ASSERT_TRUE(load());
    // The window handle's title is read, which is the text actually passed to the platform window.
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Current Player       ") + c.atStartUp);
    ASSERT_NE(openOptions(), nullptr);
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Current Player       ") + c.inOptions);
    // Only the caption is cut; the record keeps the full stored name.
    EXPECT_EQ(machine.record.currentplayer, c.stored);
}

// [*] is Qt's placeholder for a window's modified mark, so these cases check it shows literally.
// The long name is cut to 256 characters; start-up keeps its case while Options upper-cases it.
INSTANTIATE_TEST_SUITE_P(Options, PlayerCaption, ::testing::Values(
    CaptionCase{"modifiedMark", "[*]", QStringLiteral("[*]"), QStringLiteral("[*]")},
    CaptionCase{"long", "a[*]" + std::string(1 << 20, 'b'), QStringLiteral("a[*]") + QString(252, u'b'),
                QStringLiteral("A[*]") + QString(252, u'B')}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(OptionsWindow, OtherKeysOnlyRewriteTheDeleteCaption)
{
    store(1, "currentplayer", "kim");
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    // Staling the caption by hand shows that the key itself rewrote it from the stored name.
    w->Btndeletedetails->setText(QStringLiteral("stale"));
    QTest::keyClick(w->player1, Qt::Key_X);
    EXPECT_EQ(w->Btndeletedetails->text(), QStringLiteral("Delete Currentplayer  (kim) Details"));
    w->Btndeletedetails->setText(QStringLiteral("stale"));
    QTest::keyClick(w->player1, Qt::Key_Backspace);
    EXPECT_EQ(w->Btndeletedetails->text(), QStringLiteral("Delete Currentplayer  (kim) Details"));
    // X then Backspace leaves the box empty, and the stored name is untouched.
    EXPECT_EQ(w->player1->text(), QString());
    EXPECT_EQ(machine.record.currentplayer, "kim");
}

TEST_F(OptionsWindow, NamesAreShownAsTypedNeverAsMarkupOrMnemonics)
{
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    type(w->player1, QStringLiteral("<b>a&b</b>"));
    QTest::keyClick(w->player1, Qt::Key_Return);
    // Ampersands are doubled on the buttons so they show as typed instead of becoming mnemonics.
    EXPECT_EQ(w->machine[1]->text(), QStringLiteral("<B>A&&B</B>"));
    EXPECT_EQ(w->Btndeletedetails->text(), QStringLiteral("Delete Currentplayer  (<b>a&&b</b>) Details"));
    // Plain text format keeps the tags on the label from being rendered as markup.
    EXPECT_EQ(w->lblcurrentplayer->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->lblcurrentplayer->text(), QStringLiteral("Current Player  <B>A&B</B>"));
}

TEST(PlayerNames, RoundTripThroughTheStoreExactly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nivat.ini"));
    // The names hold characters that INI syntax or escaping could alter, non-ASCII UTF-8 bytes,
    // and edge blanks.
    const std::string names[] = {"a=b", "x;y", "[player2]", "say \"hi\"", "back\\slash", "R&B", "<b>bold</b>",
                                 "\xc3\xa9l\xc3\xa8ve", "\xe6\xbc\xa2\xe5\xad\x97", " lead ", "#1"};
    for (const std::string& name : names) {
        PlayerRecord record;
        record.currentplayer = name;
        {
            platform::IniSettingsStore store(file);
            // Save takes the slot as text while Load takes it as a number.
            ASSERT_TRUE(SavePlayerRecord(store, "4", record));
        }
        platform::IniSettingsStore store(file);
        PlayerRecord back;
        LoadPlayerRecord(store, 4, back);
        EXPECT_EQ(back.currentplayer, name);
    }
}

// Clearing.
TEST_F(OptionsWindow, ClearingWithYesKeepsNameAndOptionsAndEmptiesTheCreditLabels)
{
    storeWhole(1, {1, 8, 1000, 40, 30, 900, 4, "ann"});
    ASSERT_TRUE(load());
    frmtavinoptions* w = openOptions();
    // The answer is queued before the click, and the question takes it.
    fake.dialogs.answers = {true};
    w->Btndeletedetails->click();
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].title, QStringLiteral("Slot_Tavin"));
    EXPECT_EQ(fake.dialogs.shown[0].text, QStringLiteral("Are you sure you want to Delete Current Player's Details ?"));
    EXPECT_EQ(fake.dialogs.shown[0].icon, platform::Dialogs::Icon::Critical);
    EXPECT_TRUE(fake.dialogs.shown[0].question);
    // Money fields become zero while winroll, speed and name stay; the window stays open.
    EXPECT_EQ(machine.record, (PlayerRecord{1, 8, 0, 0, 0, 0, 0, "ann"}));
    EXPECT_EQ(stored(1, "bank"), "0");
    EXPECT_EQ(stored(1, "games"), "0");
    EXPECT_EQ(w->lblgames->text(), QStringLiteral("Games Played            0"));
    EXPECT_EQ(w->lblreturned->text(), QStringLiteral("Returned To Player     % "));
    EXPECT_EQ(w->lblcurrentplayer->text(), QStringLiteral("Current Player   ANN"));
    EXPECT_EQ(window->PANELBANK->text(), QString());
    EXPECT_EQ(window->Lblcredit->text(), QString());
    EXPECT_EQ(w->machine[1]->text(), QStringLiteral("ANN"));
    EXPECT_TRUE(w->wincounter[1]->isChecked());
    EXPECT_TRUE(w->setspeed[3]->isChecked());
    EXPECT_FALSE(w->closed());
}

// Closing.
enum class Closing { closeBox, okButton, noAnswer };

class OptionsClosing : public SideWindowFixture, public ::testing::WithParamInterface<Closing> {};

TEST_P(OptionsClosing, LeavesTheMainWindowReadyAndTheRecordSaved)
{
    store(1, "bank", "300");
    ASSERT_TRUE(load());
    // Double-up is enabled before opening and again after, since opening turns it off, so closing
    // itself must turn it off.
    window->doublebutton->setEnabled(true);
    frmtavinoptions* w = openOptions();
    // The overlay shows over every cell, so closing must hide all 15 flashers.
    window->applyOverlay({kAllCells, OverlayChange::Picture::blank, 0, OverlayChange::Visibility::shown});
    window->doublebutton->setEnabled(true);
    // Changes made while the window is open must reach the store when it closes.
    machine.record.bank = 1234;   // a change made while open reaches the store at closing
    machine.record.reelspeed = 0;
    fake.sound.played.clear();
    switch (GetParam()) {
    case Closing::closeBox: w->close(); break;
    case Closing::okButton: w->btnokplayer->click(); break;
    case Closing::noAnswer: w->Btndeletedetails->click(); break;
    }
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->isVisible());
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_TRUE(window->flasher[cell]->isHidden()) << cell;
    EXPECT_FALSE(window->doublebutton->isEnabled());
    EXPECT_EQ(stored(1, "bank"), "1234");
    EXPECT_EQ(stored(1, "reelspeed"), "1");
    EXPECT_EQ(machine.record.reelspeed, 1);
    // The OK button plays one more sound than the other two ways.
    EXPECT_EQ(soundsPlayed(), std::vector<int>(GetParam() == Closing::okButton ? 2 : 1, 115));
    EXPECT_EQ(existing<frmtavinoptions>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Options, OptionsClosing, ::testing::Values(Closing::closeBox, Closing::okButton, Closing::noAnswer));

TEST_F(OptionsWindow, OptionsAfterAWonSpinDisablesDoubleUpForGood)
{
    ASSERT_TRUE(load());
    window->doublebutton->setEnabled(true);
    frmtavinoptions* w = openOptions();
    // Opening options turns double-up off, and closing does not turn it back on.
    EXPECT_FALSE(window->doublebutton->isEnabled());
    w->btnokplayer->click();
    EXPECT_FALSE(window->doublebutton->isEnabled());
}

TEST_F(OptionsWindow, RefusedWhileTheGamblePanelShows)
{
    ASSERT_TRUE(load());
    window->pandouble->show();
    fake.sound.played.clear();
    // While the gamble panel shows, the window refuses to open, plays nothing and leaves the main
    // window enabled.
    EXPECT_EQ(openOptions(), nullptr);
    EXPECT_TRUE(fake.sound.played.empty());
    EXPECT_TRUE(window->isEnabled());
}

}
}
