#include "platform/override_cursor_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavin::platform {

void OverrideCursorPointer::setArrow()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void OverrideCursorPointer::setBusy()
{
    // One pointer for the whole application, not a stack of them.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

}
