#include "assets/main_art.h"

#include "assets/svg_render.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace tavin::art {

namespace {

constexpr QSize kCellSize{100, 100};
constexpr QSize kPlateSize{91, 41};
constexpr QSize kBigFaceSize{89, 81};

QString symbolSource(Symbol symbol)
{
    static constexpr std::array<const char*, kSymbolCount> kNames{
        "clef", "jack", "king", "ten", "nine", "cello", "harp", "queen", "piano", "portrait", "ball"};
    return QStringLiteral("symbol-%1").arg(QLatin1String(kNames[static_cast<size_t>(symbol)]));
}

QPixmap canvas(QSize size, qreal dpr)
{
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Button lettering: warm gold with a dark rim, shrunk until it fits the box.
void letter(QPainter& painter, const QRectF& box, const QString& words)
{
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(true);
    qreal pixels = box.height();
    QPainterPath path;
    for (;; pixels -= 0.5) {
        font.setPixelSize(qRound(pixels));
        path = QPainterPath();
        path.addText(0, 0, font, words);
        if (pixels <= 6 || (path.boundingRect().width() <= box.width() && path.boundingRect().height() <= box.height()))
            break;
    }
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path.translated(1.2, 1.4), QColor(0, 0, 0, 110));
    painter.strokePath(path, QPen(QColor(70, 20, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF placed = path.boundingRect();
    QLinearGradient gold(placed.topLeft(), placed.bottomLeft());
    gold.setColorAt(0, QColor(255, 246, 170));
    gold.setColorAt(0.5, QColor(255, 196, 60));
    gold.setColorAt(1, QColor(240, 120, 20));
    painter.fillPath(path, gold);
    painter.restore();
}

QPixmap face(const QString& source, QSize size, const QStringList& lines, const QRectF& letterBox, qreal dpr)
{
    QPixmap pixmap = canvas(size, dpr);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, renderSvg(source, size, dpr));
    const qreal lineHeight = letterBox.height() / lines.size();
    for (int i = 0; i < lines.size(); ++i)
        letter(painter, QRectF(letterBox.left(), letterBox.top() + i * lineHeight, letterBox.width(), lineHeight), lines[i]);
    return pixmap;
}

QPixmap plate(const QString& source, int index, const std::array<const char*, 5>& words, qreal dpr)
{
    if (index < 1 || index > 5)
        return {};
    return face(source, kPlateSize, {QLatin1String(words[static_cast<size_t>(index - 1)])},
                QRectF(7, 7, 77, 26), dpr);
}

// Grey and flat, as a switched-off lamp looks.
QPixmap dimmed(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 70 + qGray(line[x]) * 45 / 100;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

}

QPixmap backdrop(qreal dpr)
{
    QPixmap pixmap = canvas({645, 476}, dpr);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, renderSvg(QStringLiteral("backdrop"), {645, 476}, dpr));
    painter.drawPixmap(566, -3, renderSvg(symbolSource(Symbol::clef), {58, 58}, dpr));
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64, 128})
        icon.addPixmap(renderSvg(QStringLiteral("icon"), {size, size}, 1.0));
    return icon;
}

QPixmap symbolArt(Symbol symbol, qreal dpr)
{
    QPixmap pixmap = renderSvg(symbolSource(symbol), kCellSize, dpr);
    return pixmap.isNull() ? canvas(kCellSize, dpr) : pixmap;
}

QPixmap blankTile(qreal dpr)
{
    QPixmap pixmap = renderSvg(QStringLiteral("reel-ground"), kCellSize, dpr);
    return pixmap.isNull() ? canvas(kCellSize, dpr) : pixmap;
}

QPixmap symbolTile(Symbol symbol, qreal dpr)
{
    QPixmap tile = blankTile(dpr);
    QPainter painter(&tile);
    painter.drawPixmap(0, 0, symbolArt(symbol, dpr));
    return tile;
}

QPixmap reelStrip(int reel, qreal dpr)
{
    if (reel < 1 || reel > kReels)
        return {};
    QPixmap strip = canvas({kCellSize.width(), kCellSize.height() * kPictureCells}, dpr);
    QPainter painter(&strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    std::array<QPixmap, kSymbolCount> tiles;
    for (int cell = 1; cell <= kPictureCells; ++cell) {
        const Symbol symbol = pictureSymbol(reel, cell);
        QPixmap& tile = tiles[static_cast<size_t>(symbol)];
        if (tile.isNull())
            tile = symbolTile(symbol, dpr);
        painter.drawPixmap(0, (cell - 1) * kCellSize.height(), tile);
    }
    return strip;
}

QPixmap waysFace(int index, qreal dpr)
{
    return plate(QStringLiteral("face-ways"), index, {"3 Ways", "9 Ways", "27 Ways", "81 Ways", "243 Ways"}, dpr);
}

QPixmap betFace(int index, qreal dpr)
{
    return plate(QStringLiteral("face-bet"), index, {"Bet 1", "Bet 2", "Bet 5", "Bet 10", "Bet 20"}, dpr);
}

QPixmap coinsFace(qreal dpr)
{
    return face(QStringLiteral("coins-face"), kBigFaceSize, {QStringLiteral("Coins")}, QRectF(8, 6, 73, 26), dpr);
}

QPixmap doubleUpFace(bool enabled, qreal dpr)
{
    const QPixmap lit = face(QStringLiteral("double-up-face"), kBigFaceSize,
                             {QStringLiteral("Double"), QStringLiteral("Up")}, QRectF(8, 8, 73, 50), dpr);
    return enabled ? lit : dimmed(lit);
}

}
