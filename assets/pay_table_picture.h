#pragma once
#include <QPixmap>

namespace tavin::art {

// 450 x 311, drawn from the symbol tiles and the pay table itself.
QPixmap payTablePicture(qreal dpr);

}
