// The event table: every input the monkey can give the game, as a player or the
// desktop would give it. A button is clicked only while it is shown; a disabled
// one takes the click and does nothing, as on screen.
#include "records/abouttavin.h"
#include "records/frmtavinoptions.h"
#include "records/tavinpays.h"
#include "shell/picture_button.h"
#include "tests/monkey/monkey_runner.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tavin::monkey {

namespace {

void clickShown(QAbstractButton* button)
{
    if (button->isVisible())
        button->click();
}

// A menu command reaches the game only while the menu bar takes input.
void command(Runner& r, QAction* action)
{
    if (r.window().menuBar()->isEnabled())
        action->trigger();
}

// A key goes to the focused control of the main window, through its key preview.
void type(Runner& r, char c)
{
    Tavin& w = r.window();
    if (!w.isEnabled())
        return;
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &w ? focus : &w, c);
}

// A timer ticks only while it runs; the main window's state does not matter.
void tick(Runner& r, GameTimer* timer, void (Tavin::*handler)())
{
    if (timer->isEnabled())
        (r.window().*handler)();
}

// The side window of that kind that is open, if any.
template <class Window>
Window* open()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<Window*>(top); w && w->isVisible() && !w->closed())
            return w;
    return nullptr;
}

template <class Window>
void inside(void (*act)(Window&, int), int arg)
{
    if (Window* w = open<Window>())
        act(*w, arg);
}

// A name typed into the name box and taken with Enter.
void typeName(frmtavinoptions& o, int k)
{
    static const char* const names[] = {"ann", "Bo Jangles", ""};
    if (!o.player1->isEnabled())
        return;
    QTest::keyClicks(o.player1, QString::fromLatin1(names[k - 1]));
    QTest::keyClick(o.player1, Qt::Key_Return);
}

// The close box of whichever side window is open.
void closeSideWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<SideWindow*>(top); w && w->isVisible() && !w->closed()) {
            w->close();
            return;
        }
}

}

const std::vector<EventKind>& eventTable()
{
    static const std::vector<EventKind> table = {
        {"COINSIN", 0, 48, Lock::machine, false, [](Runner& r, int) { clickShown(r.window().COINSIN); }},
        {"payline", 5, 48, Lock::machine, false, [](Runner& r, int k) { clickShown(r.window().payline[k]); }},
        {"play", 5, 112, Lock::machine, true, [](Runner& r, int k) { clickShown(r.window().play[k]); }},
        {"Space", 0, 64, Lock::machine, true, [](Runner& r, int) { type(r, ' '); }},
        {"key", 0, 16, Lock::machine, false, [](Runner& r, int) { type(r, 'x'); }},
        {"doublebutton", 0, 64, Lock::none, false, [](Runner& r, int) { clickShown(r.window().doublebutton); }},
        // The gamble panel.
        {"betred", 0, 24, Lock::pick, false, [](Runner& r, int) { clickShown(r.window().betred); }},
        {"betblack", 0, 24, Lock::pick, false, [](Runner& r, int) { clickShown(r.window().betblack); }},
        {"suitbet", 4, 24, Lock::pick, false, [](Runner& r, int k) { clickShown(r.window().suitbet[k]); }},
        {"cancelbet", 0, 16, Lock::pick, false, [](Runner& r, int) { clickShown(r.window().cancelbet); }},
        // The presentation's timers.
        {"Timerwincounter_Timer", 0, 24, Lock::none, false,
         [](Runner& r, int) { tick(r, r.window().Timerwincounter, &Tavin::Timerwincounter_Timer); }},
        {"Timerflash_Timer", 0, 12, Lock::none, false,
         [](Runner& r, int) { tick(r, r.window().Timerflash, &Tavin::Timerflash_Timer); }},
        {"Timervosk_Timer", 0, 12, Lock::none, false,
         [](Runner& r, int) { tick(r, r.window().Timervosk, &Tavin::Timervosk_Timer); }},
        {"Timerscatter_Timer", 0, 12, Lock::none, false,
         [](Runner& r, int) { tick(r, r.window().Timerscatter, &Tavin::Timerscatter_Timer); }},
        {"timerballflash_Timer", 0, 12, Lock::none, false,
         [](Runner& r, int) { tick(r, r.window().timerballflash, &Tavin::timerballflash_Timer); }},
        // The side windows and what is in them.
        {"mnuabout", 0, 8, Lock::none, false, [](Runner& r, int) { command(r, r.window().mnuabout); }},
        {"mnuptble", 0, 8, Lock::none, false, [](Runner& r, int) { command(r, r.window().mnuptble); }},
        {"mnuplayer", 0, 16, Lock::options, false, [](Runner& r, int) { command(r, r.window().mnuplayer); }},
        {"machine", 6, 16, Lock::none, false,
         [](Runner&, int k) { inside<frmtavinoptions>([](frmtavinoptions& o, int k) { clickShown(o.machine[k]); }, k); }},
        {"player1", 3, 8, Lock::none, false, [](Runner&, int k) { inside<frmtavinoptions>(typeName, k); }},
        {"Btndeletedetails", 2, 4, Lock::none, false, [](Runner& r, int k) {
             // 1: Yes, clear the record; 2: No.
             r.game().fake.dialogs.answers = {k == 1};
             inside<frmtavinoptions>([](frmtavinoptions& o, int) { clickShown(o.Btndeletedetails); }, k);
             r.game().fake.dialogs.answers.clear();
             r.noteClearedRecord();
         }},
        {"setspeed", 5, 8, Lock::none, false,
         [](Runner&, int k) { inside<frmtavinoptions>([](frmtavinoptions& o, int k) { clickShown(o.setspeed[k - 1]); }, k); }},
        {"wincounter", 2, 6, Lock::none, false,
         [](Runner&, int k) { inside<frmtavinoptions>([](frmtavinoptions& o, int k) { clickShown(o.wincounter[k]); }, k); }},
        {"SSOption", 2, 4, Lock::none, false, [](Runner&, int k) {
             inside<frmtavinoptions>([](frmtavinoptions& o, int k) { clickShown(k == 1 ? o.SSOption1 : o.SSOption2); }, k);
         }},
        {"btnokplayer", 0, 12, Lock::none, false,
         [](Runner&, int) { inside<frmtavinoptions>([](frmtavinoptions& o, int) { clickShown(o.btnokplayer); }, 0); }},
        {"Command1", 0, 8, Lock::none, false,
         [](Runner&, int) { inside<tavinpays>([](tavinpays& p, int) { clickShown(p.Command1); }, 0); }},
        {"cmdOK", 0, 8, Lock::none, false,
         [](Runner&, int) { inside<abouttavin>([](abouttavin& a, int) { clickShown(a.cmdOK); }, 0); }},
        {"cmddravikslots", 0, 2, Lock::none, false,
         [](Runner&, int) { inside<abouttavin>([](abouttavin& a, int) { clickShown(a.cmddravikslots); }, 0); }},
        {"sideclose", 0, 8, Lock::none, false, [](Runner&, int) { closeSideWindow(); }},
        {"mnucredit", 0, 24, Lock::none, false, [](Runner& r, int) { command(r, r.window().mnucredit); }},
        {"mnuexit", 0, 1, Lock::none, false, [](Runner& r, int) { command(r, r.window().mnuexit); }},
        {"close", 0, 1, Lock::none, false, [](Runner& r, int) { r.window().close(); }},
    };
    return table;
}

}
