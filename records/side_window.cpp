/*
 * Gives the three side windows their shared frame: a top-level window styled as a dialog and kept
 * above the main window, a close that runs its own steps only once, and a deletion that waits
 * until every running Handler has returned. The Handler count and the unloaded flag together
 * decide when deleteLater runs.
 */
#include "records/side_window.h"

#include "shell/tavin.h"

#include <QCloseEvent>
#include <QWindow>

namespace tavin {

SideWindow::SideWindow(Tavin& main, const char* objectName) : QWidget(nullptr), main_(main)
{
    setObjectName(QString::fromLatin1(objectName));
    // Closing never deletes the window by itself; only unload does, through deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(main.windowIcon());
}

SideWindow::Handler::~Handler()
{
    // Whichever handler returns last after unload has the window deleted.
    if (--window_.runningHandlers_ == 0 && window_.unloaded_)
        window_.deleteLater();
}

void SideWindow::showEvent(QShowEvent* event)
{
    // Kept above the main window and out of the task bar, like a dialog of it.
    if (windowHandle() && main_.windowHandle())
        windowHandle()->setTransientParent(main_.windowHandle());
    QWidget::showEvent(event);
}

void SideWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (closed_)
        return;
    closed_ = true;
    // Held across the closing steps, so the unload they call only marks the window, and this
    // handler's end deletes it.
    Handler handler(*this);
    Form_QueryUnload();
}

void SideWindow::unload()
{
    closed_ = true;
    hide();
    unloaded_ = true;
    if (runningHandlers_ == 0)
        deleteLater();
}

}
