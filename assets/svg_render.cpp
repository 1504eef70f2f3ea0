#include "assets/svg_render.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSemaphore>
#include <QThreadPool>
#include <QSvgRenderer>

namespace tavin::art {

namespace {

QString cacheKey(const QString& name, QSize size, qreal dpr)
{
    return QStringLiteral("svg:%1:%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
}

// Safe on any thread: only the pixmap and its cache belong to the GUI thread.
QImage rendered(const QString& name, QSize size, qreal dpr)
{
    QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QPixmap kept(const QString& key, QImage image)
{
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}

QPixmap renderSvg(const QString& name, QSize size, qreal dpr)
{
    // The reel strips, frames and pay table draw the same tiles over and over; a painter
    // opened on a shared picture detaches it, so the kept one never changes.
    const QString key = cacheKey(name, size, dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    return kept(key, rendered(name, size, dpr));
}

void prerenderSvgs(const std::vector<SvgPicture>& pictures)
{
    std::vector<QImage> images(pictures.size());
    QSemaphore done;
    for (size_t i = 0; i < pictures.size(); ++i)
        QThreadPool::globalInstance()->start([&, i] {
            images[i] = rendered(pictures[i].name, pictures[i].size, pictures[i].dpr);
            done.release();
        });
    done.acquire(static_cast<int>(pictures.size()));
    for (size_t i = 0; i < pictures.size(); ++i)
        kept(cacheKey(pictures[i].name, pictures[i].size, pictures[i].dpr), std::move(images[i]));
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
