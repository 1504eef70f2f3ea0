/*
 * Paints a blue cross-hatch with a blue outline over its whole rectangle, and lets mouse clicks
 * pass to whatever lies beneath it.
 */
#include "shell/cover_shape.h"

#include <QPainter>

namespace tavin {

CoverShape::CoverShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CoverShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor blue(0, 0, 255);
    p.fillRect(rect(), QBrush(blue, Qt::DiagCrossPattern));
    p.setPen(blue);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}
