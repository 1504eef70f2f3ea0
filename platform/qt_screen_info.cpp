/*
 * Reads the primary screen's horizontal logical DPI through Qt and rounds it, e.g. 96.4 gives 96.
 */
#include "platform/qt_screen_info.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavin::platform {

int QtScreenInfo::logicalDpiX() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : 0;
}

}
