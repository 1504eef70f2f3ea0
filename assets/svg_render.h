#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tavin::art {

// Renders the vector source assets/svg/<name>.svg at a size in logical pixels,
// sharp at the device pixel ratio. A null pixmap when the source is missing.
QPixmap renderSvg(const QString& name, QSize size, qreal dpr);

}
