/*
 * Tests the message-box dialogs by driving real modal boxes. Each test arms a zero-delay timer
 * before the blocking call, so the timer's callback runs inside the box's own event loop, checks
 * the box and clicks a button, which lets the blocking call return. The dismiss test adds a slow
 * timer that answers the box if dismiss() did not, so an answer given by that timer shows up as a
 * failure.
 */
#include "platform/message_box_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace tavin::platform {
namespace {

// Looks at the box once it is up, then presses one of its buttons.
void whenShown(std::function<void(QMessageBox&)> look, QMessageBox::StandardButton press)
{
    // A zero-delay shot queued here fires only once the caller's blocking call has entered the
    // box's modal loop, so the active modal widget is that box.
    QTimer::singleShot(0, [look, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        look(*box);
        // The click ends the box's loop and hands control back to the test's inform() or
        // askYesNo() call.
        box->button(press)->click();
    });
}

TEST(MessageBoxDialogs, InformShowsTitleIconAndLinesBrokenByCarriageReturns)
{
    whenShown([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "               LARGE FONTS BEING USED !!!");
        // Every carriage return becomes one line break, and "\r\n" counts as one:
        // "One\rTwo\r\rFour\r\nFive\r" shows as "One\nTwo\n\nFour\nFive\n".
        EXPECT_EQ(box.text(), "One\nTwo\n\nFour\nFive\n");
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    }, QMessageBox::Ok);
    MessageBoxDialogs().inform("               LARGE FONTS BEING USED !!!", "One\rTwo\r\rFour\r\nFive\r");
}

TEST(MessageBoxDialogs, TextIsShownAsTypedNotAsMarkup)
{
    whenShown([](QMessageBox& box) {
        // With plain text the tags and the ampersand appear literally instead of being rendered.
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text(), "Name <b>Anna</b> & co");
    }, QMessageBox::Ok);
    MessageBoxDialogs().inform("Slot_Tavin", "Name <b>Anna</b> & co", Dialogs::Icon::Critical);
}

// The parameter is the button the test presses, Yes or No.
class AskYesNo : public ::testing::TestWithParam<QMessageBox::StandardButton> {};

TEST_P(AskYesNo, OffersYesAndNoWithNoTheDefault)
{
    whenShown([](QMessageBox& box) {
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // No as the default means Enter alone gives the cautious answer.
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.text(), "Clear\nthis player?");
    }, GetParam());
    const bool yes = MessageBoxDialogs().askYesNo("Slot_Tavin", "Clear\rthis player?", Dialogs::Icon::Critical);
    // askYesNo() is true only when Yes was pressed.
    EXPECT_EQ(yes, GetParam() == QMessageBox::Yes);
}

INSTANTIATE_TEST_SUITE_P(MessageBoxDialogs, AskYesNo, ::testing::Values(QMessageBox::Yes, QMessageBox::No));

// A close must not wait for the player: dismiss() answers the open box as Esc would.
TEST(MessageBoxDialogs, DismissAnswersTheOpenBoxAsEscWould)
{
    MessageBoxDialogs dialogs;
    // With no box open, dismiss() has to return without doing anything.
    dialogs.dismiss();   // no box open: nothing to answer
    // Should dismiss() leave the box open, the player answers it much later, with Yes or OK.
    QTimer player;
    player.setSingleShot(true);
    // Stands in for a player: if the box is still open when this fires, it answers Yes where
    // offered, otherwise OK, which the checks below treat as failure.
    QObject::connect(&player, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    auto dismissWhenShown = [&] {
        // The 30 second wait is far longer than a dismiss() needs, so a still-running timer
        // afterwards proves the box closed without it.
        player.start(30000);
        // The dismiss runs only after the box is up, from inside its modal loop.
        QTimer::singleShot(0, [&dialogs] {
            ASSERT_NE(QApplication::activeModalWidget(), nullptr);
            dialogs.dismiss();
        });
    };
    dismissWhenShown();
    dialogs.inform("SLOT TAVIN", "Limit");
    EXPECT_TRUE(player.isActive()) << "the player had to answer";
    dismissWhenShown();
    // An Esc-style answer to a Yes/No box counts as No.
    EXPECT_FALSE(dialogs.askYesNo("Slot_Tavin", "Delete?", Dialogs::Icon::Critical));
    EXPECT_TRUE(player.isActive()) << "the player had to answer";
}

}
}
