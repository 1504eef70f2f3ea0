// The menu commands that open the side windows, and the operations they call on the main window.
#include "records/abouttavin.h"
#include "records/frmtavinoptions.h"
#include "records/tavinpays.h"
#include "shell/event_yield.h"
#include "shell/picture_button.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"

#include <QLabel>
#include <QPointer>

namespace tavin {

void Tavin::connectSideWindows()
{
    connect(mnuabout, &QAction::triggered, this, &Tavin::mnuabout_Click);
    connect(mnuptble, &QAction::triggered, this, &Tavin::mnuptble_Click);
    connect(mnuplayer, &QAction::triggered, this, &Tavin::mnuplayer_Click);
}

void Tavin::mnuabout_Click()
{
    sounds_.play(Sound::click);
    setEnabled(false);
    auto* about = new abouttavin(*this, platform_);
    about->Form_Load();
    about->show();
    about->lblTitle->setVisible(true);
    about->setOuterHeight(1815);
    about->centreform(*about);
}

void Tavin::mnuptble_Click()
{
    sounds_.play(Sound::click);
    pannomoney->hide();
    setEnabled(false);
    (new tavinpays(*this))->show();
}

void Tavin::mnuplayer_Click()
{
    // Not during the gamble, nor during a spin: the record is half booked at a spin's yields.
    if (!pandouble->isHidden() || spinRunning())
        return;
    HandlerChain chain(*this);
    sounds_.play(Sound::click);
    disableDoubleUp();
    setEnabled(false);
    const QPointer<frmtavinoptions> options = new frmtavinoptions(*this, platform_, machine_, sounds_);
    options->Form_Load();
    // It may have been closed at the yield of its loading.
    if (options && !options->closed()) {
        options->move(0, 0);
        options->show();
    }
    yieldToEventLoop();
}

void Tavin::blankCredit()
{
    Lblcredit->setText(QString());
    PANELBANK->setText(QString());
}

void Tavin::disableDoubleUp() { doublebutton->setEnabled(false); }

void Tavin::applyScreenSize(int width, int height)
{
    platform_.display.set(width, height);
    // The window keeps the fixed size it was designed at, whatever the screen's size.
    move(0, 0);
}

void Tavin::sideWindowClosed()
{
    setEnabled(true);
    show();
}

}
