// The event table: every input the monkey can give the game, as a player or the
// desktop would give it. A button is clicked only while it is shown; a disabled
// one takes the click and does nothing, as on screen.
#include "shell/picture_button.h"
#include "tests/monkey/monkey_runner.h"

#include <QApplication>
#include <QMenuBar>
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
        {"mnucredit", 0, 24, Lock::none, false, [](Runner& r, int) { command(r, r.window().mnucredit); }},
        {"mnuexit", 0, 1, Lock::none, false, [](Runner& r, int) { command(r, r.window().mnuexit); }},
        {"close", 0, 1, Lock::none, false, [](Runner& r, int) { r.window().close(); }},
    };
    return table;
}

}
