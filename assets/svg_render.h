#pragma once
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tavin::art {

// Renders the vector source assets/svg/<name>.svg at a size in logical pixels,
// sharp at the device pixel ratio. A null pixmap when the source is missing.
QPixmap renderSvg(const QString& name, QSize size, qreal dpr);

// A transparent picture of a size in logical pixels, to compose on at the device pixel ratio.
QPixmap canvas(QSize size, qreal dpr);

// Bold lettering sized in pixels, so pictures look the same whatever the screen's DPI.
QFont boldFont(const QString& family, int pixels);

}
