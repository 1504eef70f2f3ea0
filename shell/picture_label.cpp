#include "shell/picture_label.h"

#include <QPainter>
#include <QStyle>

namespace tavin {

void PictureLabel::paintEvent(QPaintEvent* event)
{
    if (pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Drawn here, not by QLabel: it would grey a disabled picture out, and its style pass
    // for an absent frame costs more than the picture on every animation frame.
    QPainter painter(this);
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&painter);
    const QRect room = contentsRect().marginsRemoved({margin(), margin(), margin(), margin()});
    style()->drawItemPixmap(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), pixmap());
}

}
