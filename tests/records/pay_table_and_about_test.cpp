/*
 * Opens the pay table and about windows through the main window's menu handlers on a
 * SideWindowFixture. Each test checks the window's sound, place, size and captions, that the main
 * window is disabled while it is open, and that every way of closing it enables the main window
 * and leaves no window behind. Reopening after a move must put the window back at its fixed place.
 * The about window's link button and ExecuteLink's error box are also checked.
 */
#include "tests/records/side_window_fixture.h"

#include "records/execute_link.h"
#include "records/maker_link.h"

#include "shell/game_timer.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace tavin::test {
namespace {

using PayTable = SideWindowFixture;

TEST_F(PayTable, OpensAtItsPlaceWithItsPictureAndButton)
{
    ASSERT_TRUE(load());
    // Making the no-money panel and the counting timer live first shows that opening hides one and
    // leaves the other running.
    window->pannomoney->show();
    window->Timerwincounter->setEnabled(true);
    fake.sound.played.clear();
    window->mnuptble_Click();
    tavinpays* w = open<tavinpays>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{115});
    EXPECT_TRUE(window->pannomoney->isHidden());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PAYTABLE"));
    EXPECT_EQ(w->geometry(), QRect(56, 102, 453, 301));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("close  paytable"));
    EXPECT_EQ(w->Command1->geometry(), QRect(336, 8, 113, 17));
    EXPECT_TRUE(window->Timerwincounter->isEnabled());   // the win keeps counting behind it
}

enum class PaysClosing { button, closeBox };
class PayTableClosing : public SideWindowFixture, public ::testing::WithParamInterface<PaysClosing> {};

TEST_P(PayTableClosing, EnablesTheMainWindowAndOpensAnewAtItsPlace)
{
    ASSERT_TRUE(load());
    // Two rounds with a move before closing show that the position is not remembered between
    // openings.
    for (int round = 0; round < 2; ++round) {
        window->mnuptble_Click();
        tavinpays* w = open<tavinpays>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(56, 102, 453, 301));
        // A move before closing shows that the next opening ignores it.
        w->move(300, 300);
        if (GetParam() == PaysClosing::button)
            w->Command1->click();
        else
            w->close();
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(existing<tavinpays>(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SideWindows, PayTableClosing, ::testing::Values(PaysClosing::button, PaysClosing::closeBox));

using About = SideWindowFixture;

enum class AboutClosing { ok, enter, escape, closeBox };
class AboutClosingWays : public SideWindowFixture, public ::testing::WithParamInterface<AboutClosing> {};

TEST_P(AboutClosingWays, EnablesTheMainWindowAndOpensAnewAtTheCorner)
{
    ASSERT_TRUE(load());
    // The same two-round check for the about window, with four ways of closing including Return
    // and Escape.
    for (int round = 0; round < 2; ++round) {
        fake.sound.played.clear();
        window->mnuabout_Click();
        abouttavin* w = open<abouttavin>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{115});
        EXPECT_FALSE(window->isEnabled());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("About slot_tavin"));
        EXPECT_EQ(w->pos(), QPoint(0, 0));
        // Height is the frame height, width the client width.
        EXPECT_EQ(w->frameGeometry().height(), 121);
        EXPECT_EQ(w->width(), 382);
        EXPECT_TRUE(w->lblTitle->isVisible());
        EXPECT_EQ(w->Label2->text(), QStringLiteral("See More Slots At :-"));
        EXPECT_EQ(w->cmddravikslots->text(), QStringLiteral("Dravik_Slots"));
        w->move(200, 200);
        switch (GetParam()) {
        case AboutClosing::ok: w->cmdOK->click(); break;
        case AboutClosing::enter: QTest::keyClick(w, Qt::Key_Return); break;
        case AboutClosing::escape: QTest::keyClick(w, Qt::Key_Escape); break;
        case AboutClosing::closeBox: w->close(); break;
        }
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(existing<abouttavin>(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SideWindows, AboutClosingWays,
    ::testing::Values(AboutClosing::ok, AboutClosing::enter, AboutClosing::escape, AboutClosing::closeBox));

TEST_F(About, TheLinkOpensTheMakersAddressWithTheHourglass)
{
    ASSERT_TRUE(load());
    window->mnuabout_Click();
    abouttavin* w = open<abouttavin>();
    // The link is opened through the fake link with the pointer busy, and the pointer is restored
    // afterwards.
    w->cmddravikslots->click();
    EXPECT_EQ(fake.link.opened, std::vector<QString>{QString::fromLatin1(kMakerLink)});
    EXPECT_TRUE(QString::fromLatin1(kMakerLink).startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(fake.link.busyWhileOpening);
    EXPECT_FALSE(fake.pointer.busy);
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_FALSE(w->closed());
}

// Records whether the pointer was busy at the moment the error box shows.
class RecordingDialogs : public FakeDialogs {
public:
    const FakeMousePointer* pointer = nullptr;
    bool busyWhileShown = true;
    // Runs before the base, so the state captured is the one the box appears with.
    void inform(const QString& title, const QString& text, Icon icon) override
    {
        busyWhileShown = pointer->busy;
        FakeDialogs::inform(title, text, icon);
    }
};

TEST_F(About, AFailedLinkShowsTheBoxWithTheErrorNumber)
{
    // A Platform is built by hand so the recording dialogs replace the fixture's, while every
    // other service stays a fake.
    RecordingDialogs dialogs;
    dialogs.pointer = &fake.pointer;
    platform::Platform platform{fake.store, fake.sound, fake.display, fake.screen, dialogs,
                                fake.sleeper, fake.random, fake.pointer, fake.link, fake.process};
    // A failed open with error 2 must show a box titled ExecuteLink with the link, two CRLF line
    // breaks and the number.
    fake.link.succeed = false;
    fake.link.error = 2;
    ExecuteLink(platform, QStringLiteral("https://example.com/"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ExecuteLink"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("error Opening Link to https://example.com/\r\n\r\n2"));
    EXPECT_EQ(dialogs.shown[0].icon, platform::Dialogs::Icon::None);
    // The busy pointer is cleared before the box shows, not only after it closes.
    EXPECT_FALSE(dialogs.busyWhileShown);
    EXPECT_FALSE(fake.pointer.busy);
}

}
}
