#include "assets/svg_render.h"

#include "assets/once_store.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QSvgRenderer>

#include <algorithm>
#include <atomic>

namespace tavin::art {

namespace {

QString storeKey(const QString& name, QSize size, qreal dpr)
{
    return QStringLiteral("%1:%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
}

}

QImage renderSvgImage(const QString& name, QSize size, qreal dpr)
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

QPixmap renderSvg(const QString& name, QSize size, qreal dpr)
{
    // The reel strips, frames and pay table draw the same tiles over and over; a painter
    // opened on a shared picture detaches it, so the kept one never changes.
    static OnceStore<QString, QPixmap> kept;
    return kept.get(storeKey(name, size, dpr), [&] {
        QImage image = renderSvgImage(name, size, dpr);
        return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    });
}

void drawSideBySide(const std::vector<std::function<void()>>& jobs)
{
    // A few threads take the jobs in order. More only queue on the font database's lock, which
    // every thread that letters takes, and on the process's page tables: four start the window
    // sooner than eight.
    constexpr int kMostThreads = 4;
    const int threads = std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, kMostThreads);
    std::atomic<size_t> next = 0;
    QSemaphore done;
    for (int t = 0; t < threads; ++t)
        QThreadPool::globalInstance()->start([&jobs, &next, &done] {
            for (size_t k = next++; k < jobs.size(); k = next++)
                jobs[k]();
            done.release();
        });
    done.acquire(threads);
}

void warm(const std::vector<SvgPicture>& pictures, std::vector<std::function<void()>>& jobs)
{
    for (const SvgPicture& picture : pictures)
        jobs.push_back([picture] { renderSvg(picture.name, picture.size, picture.dpr); });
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
