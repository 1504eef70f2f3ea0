#include "assets/svg_render.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace tavin::art {

QPixmap renderSvg(const QString& name, QSize size, qreal dpr)
{
    // The reel strips, frames and pay table draw the same tiles over and over; a painter
    // opened on a shared picture detaches it, so the kept one never changes.
    const QString key = QStringLiteral("svg:%1:%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    pixmap = canvas(size, dpr);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap paintOnSvg(const QString& name, QSize size, qreal dpr, const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap = renderSvg(name, size, dpr);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
    return pixmap;
}

QPixmap canvas(QSize size, qreal dpr)
{
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QFont boldFont(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

}
