/*
 * Drives the game window through TavinFixture. Each test queues reel stops, clicks a ways button
 * and a play button, then calls the timer handlers by hand and inspects the overlay labels,
 * covers, timers, win labels and stored bank. Timer intervals are stretched to an hour in SetUp so
 * that only these direct calls move frames. atNextYield hooks the yield observer so a test can act
 * in the middle of a handler.
 */
#include "shell/cover_shape.h"
#include "shell/event_yield.h"
#include "shell/picture_button.h"
#include "tests/support/tavin_fixture.h"

#include <QLabel>
#include <vector>

namespace tavin::test {
namespace {

// At 243 ways: the portrait on all five reels (the wild stands for it on reel 2),
// a two-reel ten through the same wild, clefs in cells 9 and 15.
const int kPortraitStops[] = {8, 1, 6, 16, 7};
// Clefs in cells 1 and 7: a scatter-only win at 27 ways.
const int kTwoClefStops[] = {1, 10, 1, 1, 1};

class Presentation : public TavinFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(load());
        machine.record.bank = 1000;
        // The test ticks by hand: a real tick in a spin's yields would move the frames on.
        for (GameTimer* t : {window->Timerwincounter, window->Timervosk, window->Timerscatter,
                             window->timerballflash, window->Timerflash})
            t->setInterval(3600 * 1000);
    }
    // Clears the observer, so a one-shot hook that a test set but never reached cannot fire in the
    // next test.
    void TearDown() override { setYieldObserver({}); }

    // The ways argument picks the payline button; as used here, 5 is 243 ways, 3 is 27 and 2 is 9.
    // The stops are queued before play is clicked so the spin draws them.
    void spin(int ways, const int (&stops)[5])
    {
        window->payline[ways]->click();
        queue(stops);
        window->play[1]->click();
    }
    // Runs once, at the next yield.
    void atNextYield(std::function<void()> action)
    {
        // The observer removes itself before running the action, so yields made by the action do
        // not run it again.
        setYieldObserver([action] {
            setYieldObserver({});
            action();
        });
    }
    bool shows(int cell, const ImageList& list, int frame) const
    {
        // Compares by pixmap cacheKey, so the overlay must hold that exact frame of the list as
        // well as being visible.
        return !window->flasher[cell]->isHidden()
               && window->flasher[cell]->pixmap().cacheKey() == list.image(frame).cacheKey();
    }
    std::vector<int> shownOverlays() const
    {
        std::vector<int> cells;
        for (int c = 1; c <= 15; ++c)
            if (!window->flasher[c]->isHidden())
                cells.push_back(c);
        return cells;
    }
};

TEST_F(Presentation, EachTimerDrawsItsCellsThroughTheHandlers)
{
    spin(5, kPortraitStops);
    ASSERT_GT(window->spinWin, 0);
    for (GameTimer* t : {window->Timervosk, window->timerballflash, window->Timerscatter, window->Timerflash})
        EXPECT_TRUE(t->isEnabled());

    // The blink timer is disabled first so the portrait tick can be seen switching it back on.
    window->Timerflash->setEnabled(false);
    window->Timervosk_Timer();
    EXPECT_TRUE(window->Timerflash->isEnabled()) << "every portrait tick switches the blink on";
    // The portrait's cells on reels 1, 3, 4 and 5 take frame 1 of ImageList2.
    for (int cell : {3, 7, 12, 14})
        EXPECT_TRUE(shows(cell, window->ImageList2, 1)) << cell;
    EXPECT_TRUE(window->flasher[5]->isHidden()) << "the wild's cell is the ball's";

    window->timerballflash_Timer();
    EXPECT_TRUE(shows(5, window->ImageList3, 1));
    window->Timerscatter_Timer();
    EXPECT_TRUE(shows(9, window->ImageList1, 1));
    EXPECT_TRUE(shows(15, window->ImageList1, 1));
    EXPECT_EQ(shownOverlays(), (std::vector<int>{3, 5, 7, 9, 12, 14, 15}));

    window->Timerflash_Timer();   // phase 1: the ten's cell on reel 1 is blanked, the wild is not
    EXPECT_TRUE(shows(1, window->ImageList3, 7));
    window->Timerflash_Timer();   // phase 2
    window->Timerflash_Timer();   // phase 0: all hidden but the wild and the portraits
    // Phase 0 also hid the clefs in cells 9 and 15, leaving the wild's cell 5 and the portrait
    // cells.
    EXPECT_EQ(shownOverlays(), (std::vector<int>{3, 5, 7, 12, 14}));
    window->Timerscatter_Timer();
    EXPECT_TRUE(shows(9, window->ImageList1, 2)) << "the next scatter tick shows the clef again";

    window->Timerflash->setEnabled(false);
    // The first ball tick came earlier, so this loop draws frames 2 to 6, and only the sixth
    // re-enables the blink.
    for (int t = 2; t <= 6; ++t) {
        EXPECT_FALSE(window->Timerflash->isEnabled()) << t;
        window->timerballflash_Timer();
    }
    EXPECT_TRUE(window->Timerflash->isEnabled()) << "the sixth ball frame switches the blink on";
    EXPECT_TRUE(shows(5, window->ImageList3, 6));
}

TEST_F(Presentation, DoubleUpStopsEveryTimerAndHidesEveryOverlayTheFramesAreKept)
{
    spin(5, kPortraitStops);
    // Two portrait ticks leave the portrait at frame 2, so the tick after double-up shows frame 3.
    window->Timervosk_Timer();
    window->Timervosk_Timer();
    window->timerballflash_Timer();
    window->Timerscatter_Timer();
    window->Timerflash_Timer();
    ASSERT_FALSE(shownOverlays().empty());

    window->doublebutton->click();
    for (GameTimer* t : {window->Timervosk, window->timerballflash, window->Timerscatter, window->Timerflash,
                         window->Timerwincounter})
        EXPECT_FALSE(t->isEnabled());
    EXPECT_TRUE(shownOverlays().empty());
    window->Timervosk_Timer();
    EXPECT_TRUE(shows(3, window->ImageList2, 3)) << "the portrait goes on from the frame it had";
}

TEST_F(Presentation, AMissingFrameLeavesTheOverlaysPictureAndTheFramesGoOn)
{
    spin(5, kPortraitStops);
    std::vector<QPixmap> frames;
    for (int i = 1; i <= 7; ++i)
        frames.push_back(i == 3 ? QPixmap() : window->ImageList3.image(i));
    window->ImageList3 = ImageList(frames);

    window->timerballflash_Timer();
    window->timerballflash_Timer();
    // The overlay is hidden by hand before the tick that meets the missing frame, to see that the
    // tick shows it again.
    window->flasher[5]->hide();
    window->timerballflash_Timer();
    EXPECT_TRUE(shows(5, window->ImageList3, 2)) << "frame 3 is missing: frame 2 stays, shown";
    window->timerballflash_Timer();
    EXPECT_TRUE(shows(5, window->ImageList3, 4));
}

TEST_F(Presentation, AWaysButtonHidesTheOverlaysAndTheNextScatterTickShowsTheClefAgain)
{
    machine.record.wager = 10000;   // returned well below the governor's line
    spin(3, kTwoClefStops);
    ASSERT_GT(window->spinWin, 0);
    ASSERT_TRUE(window->Timerscatter->isEnabled());
    window->Timerscatter_Timer();
    EXPECT_EQ(shownOverlays(), (std::vector<int>{1, 7}));

    window->payline[2]->click();   // 9 ways: the top of reel 3 goes under its cover
    EXPECT_TRUE(shownOverlays().empty());
    EXPECT_FALSE(window->Shape[7]->isHidden());
    window->Timerscatter_Timer();
    EXPECT_EQ(shownOverlays(), (std::vector<int>{1, 7}));
    EXPECT_TRUE(window->Shape[7]->isHidden());
    EXPECT_TRUE(shows(7, window->ImageList1, 2));
}

TEST_F(Presentation, TheWinCountsUpOnTheWinLabelsAndEndsWithTheCredit)
{
    machine.record.winroll = 1;
    spin(5, kWinningStops);
    ASSERT_EQ(window->spinWin, 40);
    // A stale text is set so the last count tick can be seen rewriting the bank panel.
    window->PANELBANK->setText(QStringLiteral("stale"));

    std::vector<QString> shown;
    // At most 30 ticks, stopping once the counter timer switches itself off; a win of 40 takes 20
    // ticks, from 1 up to 40.
    for (int t = 0; t < 30 && window->Timerwincounter->isEnabled(); ++t) {
        window->Timerwincounter_Timer();
        shown.push_back(window->LABWIN->text());
    }
    EXPECT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front(), QStringLiteral("1"));
    EXPECT_EQ(shown.back(), QStringLiteral("40"));
    EXPECT_EQ(window->lblwin->text(), QStringLiteral("$ 0.4"));
    EXPECT_EQ(window->PANELBANK->text(), QStringLiteral("1015"));
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
    EXPECT_EQ(window->countShown, 0);
}

TEST_F(Presentation, WithTheCounterOffTheFirstTickShowsTheWholeWin)
{
    machine.record.winroll = 0;
    spin(5, kWinningStops);
    window->Timerwincounter_Timer();
    EXPECT_EQ(window->LABWIN->text(), QStringLiteral("40"));
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
}

TEST_F(Presentation, ALosingSpinInsideTheCountersYieldShowsTheAmountZeroInPlaceOfNoWin)
{
    machine.record.winroll = 1;
    spin(5, kWinningStops);
    window->Timerwincounter_Timer();
    ASSERT_EQ(window->LABWIN->text(), QStringLiteral("1"));

    QString afterSpin;
    // A losing spin is played during the count tick's yield and shows "No Win" at once. When the
    // tick resumes, it must not go on counting the old win but show 0 and the record's bank.
    atNextYield([this, &afterSpin] {
        queue(kLosingStops);
        window->play[1]->click();
        afterSpin = window->LABWIN->text();
    });
    window->Timerwincounter_Timer();
    EXPECT_EQ(afterSpin, QStringLiteral("No Win"));
    EXPECT_EQ(window->spinWin, 0);
    EXPECT_EQ(window->LABWIN->text(), QStringLiteral("0"));
    EXPECT_EQ(window->lblwin->text(), QStringLiteral("$ 0"));
    EXPECT_EQ(window->PANELBANK->text(), QString::number(machine.record.bank));
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
}

TEST_F(Presentation, ACloseInsideTheCountersYieldEndsTheGameAfterTheTick)
{
    machine.record.winroll = 1;
    spin(5, kWinningStops);
    int endsInsideTheTick = -1;
    // The close happens in the tick's yield, and ends is read there to show the game has not ended
    // yet.
    atNextYield([this, &endsInsideTheTick] {
        window->close();
        endsInsideTheTick = fake.process.ends;
    });
    window->Timerwincounter_Timer();
    EXPECT_EQ(endsInsideTheTick, 0);
    // Only after the tick is the game ended once, with the bank saved in the store.
    EXPECT_EQ(window->LABWIN->text(), QStringLiteral("1")) << "the tick ran to its end";
    EXPECT_EQ(fake.process.ends, 1);
    EXPECT_EQ(fake.store.read("player1", "bank"), "1015");
}

}
}
