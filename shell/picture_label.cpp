#include "shell/picture_label.h"

#include <QPainter>

namespace tavin {

void PictureLabel::paintEvent(QPaintEvent* event)
{
    // QLabel would draw a disabled picture greyed out.
    if (isEnabled() || pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.drawPixmap(contentsRect().topLeft(), pixmap());
}

}
