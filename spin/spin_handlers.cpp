// The ways and bet buttons and the spin they start: draws, settlement, animation.
#include "platform/platform.h"
#include "shell/cover_shape.h"
#include "shell/event_yield.h"
#include "shell/picture_button.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"
#include "shell/window_layout.h"
#include "spin/bet.h"
#include "spin/played_cells.h"
#include "spin/reel_draw.h"
#include "spin/spin_evaluation.h"
#include "spin/win_jingle.h"

#include <QLabel>

#include <iostream>
#include <utility>

namespace tavin {

namespace {
constexpr int kCoverOrder[] = {4, 7, 10, 13, 6, 9, 12, 15};
}

void Tavin::setCovers()
{
    switch (waysLevel) {
    case 1: case 3: case 7: case 15: case 25: break;
    default: return;
    }
    for (int cell : kCoverOrder)
        Shape[cell]->setVisible(!isCellPlayed(waysLevel, cell));
}

void Tavin::payline_Click(int index)
{
    waysLevel = kWaysLevels[index - 1];
    setCovers();
    hideOverlays();
}

void Tavin::play_Click(int index)
{
    HandlerChain chain(*this);
    SpinRunning running(*this);
    sounds_.play(Sound::click);
    riskAmount = 0;
    countStep = 0;
    countShown = 0;
    yieldToEventLoop();
    // Double Up clicked in that yield staked the last spin's win: no spin under the open gamble.
    if (!pandouble->isHidden())
        return;
    COINSIN->setEnabled(false);
    coinMultiplier = kCoinMultipliers[index - 1];
    const std::int32_t bet = betOf(coinMultiplier, waysLevel);
    if (bet > machine_.record.bank) {
        sounds_.play(Sound::refusal);
        pannomoney->show();
        COINSIN->setEnabled(true);
        return;
    }
    if (!betFits(machine_.record, coinMultiplier, waysLevel)) {
        std::cerr << "slot-tavin: a bet of " << bet << " cents, or the largest win it can pay, does not fit the player record; no spin\n";
        COINSIN->setEnabled(true);
        return;
    }
    COINSIN->setEnabled(false);
    for (int i = 1; i <= 5; ++i) {
        payline[i]->setEnabled(false);
        play[i]->setEnabled(false);
    }
    LABWIN->setText(QStringLiteral("Good Luck"));
    LABWIN->adjustSize();
    lblwin->setText(QString());
    showLastBet(bet);
    Timerflash->setEnabled(false);
    Timerscatter->setEnabled(false);
    timerballflash->setEnabled(false);
    spinRecord.clearScatterCells();
    setCovers();
    yieldToEventLoop();
    // Double Up stays enabled until StartSpin: one clicked in that yield staked the last win.
    if (!pandouble->isHidden())
        return;
    StartSpin();
    keyRepeatCount = 0;
    yieldToEventLoop();
    // A gamble opened inside the spin keeps the machine locked; its own ending unlocks it.
    if (!pandouble->isHidden())
        return;
    COINSIN->setEnabled(true);
    for (int i = 1; i <= 5; ++i) {
        play[i]->setEnabled(true);
        payline[i]->setEnabled(true);
    }
}

// A voided settlement ends before its fresh draw, which is the loop's next pass,
// so any number of voids in a row keeps the call chain flat.
void Tavin::StartSpin()
{
    for (;;) {
        pannomoney->hide();
        doublebutton->setEnabled(false);
        Timerscatter->setEnabled(false);
        Timerflash->setEnabled(false);
        timerballflash->setEnabled(false);
        Timervosk->setEnabled(false);
        spinRecord.resetForSpin();
        sounds_.stop();
        yieldToEventLoop();
        hideOverlays();
        drawReelStop(1);
        if (PickReelStop2() == Verdict::stands)
            return;
    }
}

void Tavin::drawReelStop(int reel) { drawReel(spinRecord, reel, platform_.random.uniform(), waysLevel); }

Verdict Tavin::PickReelStop2()
{
    drawReelStop(2);
    return PickReelStop3();
}

Verdict Tavin::PickReelStop3()
{
    drawReelStop(3);
    return PickReelStop4();
}

Verdict Tavin::PickReelStop4()
{
    drawReelStop(4);
    return PickReelStop5();
}

Verdict Tavin::PickReelStop5()
{
    drawReelStop(5);
    return FinishSpin();
}

Verdict Tavin::FinishSpin()
{
    scatterWin = 0;
    spinWin = 0;
    Timerscatter->setEnabled(false);
    Timerflash->setEnabled(false);
    Timervosk->setEnabled(false);
    timerballflash->setEnabled(false);
    applyOverlay({kAllCells, OverlayChange::Picture::blank, 0, OverlayChange::Visibility::hidden});

    const SpinEvaluation evaluation = evaluateSpin(spinRecord, waysLevel, coinMultiplier);
    scatterWin = evaluation.scatterWin;
    if (evaluation.startTimerscatter)
        Timerscatter->setEnabled(true);
    if (evaluation.startTimerballflash)
        timerballflash->setEnabled(true);
    if (evaluation.startTimervosk)
        Timervosk->setEnabled(true);
    spinWin = evaluation.spinWin;

    const std::int32_t bet = betOf(coinMultiplier, waysLevel);
    if (!winFits(machine_.record, spinWin, bet)) {
        std::cerr << "slot-tavin: a win of " << spinWin << " cents does not fit the player record; not paid\n";
        spinWin = 0;
    }
    if (settleSpin(machine_.record, waysLevel, coinMultiplier, spinWin) == Verdict::voided) {
        showCredit();
        spinWin = 0;
        return Verdict::voided;
    }
    uncreditedWin_ = spinWin;

    LABLAST->setText(QString::number(bet));
    showCredit();
    yieldToEventLoop();
    animateReels();
    if (auto jingle = winJingle(spinWin))
        sounds_.play(*jingle);
    if (spinWin > 0) {
        countStep = 1;
        Timerflash->setEnabled(true);
        doublebutton->setEnabled(true);
        const int gamblesBefore = gamblesEntered_;
        yieldToEventLoop();
        // A Double Up in that yield took the win into the gamble: nothing left to count.
        if (gamblesEntered_ == gamblesBefore)
            Timerwincounter->setEnabled(true);
    } else {
        LABWIN->setText(QStringLiteral("No Win"));
        LABWIN->adjustSize();
    }
    creditWin(machine_.record, std::exchange(uncreditedWin_, 0));
    showLastBet(bet);
    showCredit();
    yieldToEventLoop();
    return Verdict::stands;
}

// Blocks the thread: each frame is painted at once, then slept; nothing else runs meanwhile.
// Each frame ends at its start plus its sleep, so painting takes from the sleep instead of adding to it.
void Tavin::animateReels()
{
    const auto frames = planReelAnimation(spinRecord.reelTarget, machine_.record.reelspeed, sleepAdders);
    auto frameEnd = platform_.sleeper.now();
    for (const AnimationFrame& frame : frames) {
        if (frame.click)
            sounds_.play(Sound::reelStop);
        for (int r = 1; r <= kReels; ++r)
            if (frame.moves(r))
                reel[r]->move(0, twipsToPixels(frame.top[r]));
        for (int r = 1; r <= kReels; ++r)
            if (frame.moves(r))
                Picture[r]->repaint();
        frameEnd += std::chrono::milliseconds(frame.sleepMs);
        platform_.sleeper.sleepUntil(frameEnd);
    }
}

}
