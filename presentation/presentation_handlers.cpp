// The five presentation timers: each tick takes its animation's step and applies it.
#include "presentation/win_counter.h"
#include "shell/cover_shape.h"
#include "shell/event_yield.h"
#include "shell/tavin.h"

namespace tavin {

void Tavin::connectPresentation()
{
    connect(Timerflash, &QTimer::timeout, this, &Tavin::Timerflash_Timer);
    connect(Timervosk, &QTimer::timeout, this, &Tavin::Timervosk_Timer);
    connect(timerballflash, &QTimer::timeout, this, &Tavin::timerballflash_Timer);
    connect(Timerscatter, &QTimer::timeout, this, &Tavin::Timerscatter_Timer);
    connect(Timerwincounter, &QTimer::timeout, this, &Tavin::Timerwincounter_Timer);
}

void Tavin::Timerflash_Timer() { applyOverlay(blink_.tick(spinRecord)); }

void Tavin::Timervosk_Timer()
{
    const OverlayChange frame = portraitAnimation_.tick(spinRecord);
    Timerflash->setEnabled(true);
    applyOverlay(frame);
}

void Tavin::timerballflash_Timer()
{
    const BallAnimation::Step step = ballAnimation_.tick(spinRecord);
    applyOverlay(step.overlays);
    if (step.enableTimerflash)
        Timerflash->setEnabled(true);
}

void Tavin::Timerscatter_Timer()
{
    const ScatterAnimation::Step step = scatterAnimation_.tick(spinRecord);
    applyOverlay(step.overlays);
    for (int cell = 1; cell <= kCells; ++cell)
        if ((step.coversHidden & cellBit(cell)) && !Shape[cell]->isHidden())
            Shape[cell]->hide();
}

// The yield comes first: a click, key, menu command or whole spin may run in it,
// and the count then goes on with the values as that left them.
void Tavin::Timerwincounter_Timer()
{
    HandlerChain chain(*this);
    yieldToEventLoop();
    const WinCountTick tick = countWin({countShown, countStep}, spinWin, machine_.record.winroll);
    countShown = tick.count.countShown;
    countStep = tick.count.countStep;
    showWin(tick.shown);
    if (tick.ended) {
        showCredit();
        Timerwincounter->setEnabled(false);
    }
}

}
