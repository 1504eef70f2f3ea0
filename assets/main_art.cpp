/*
 * Builds the main window's pictures, mostly by rendering named vector art at fixed logical sizes
 * and layering one picture over another. Symbol tiles are the reel ground with a symbol's art on
 * top. Reel cells and the reel strip pick those tiles in the order the strip table gives for each
 * reel. Button faces put gold lettering over their art. The lettering size is fitted once per row
 * of faces and kept in a process-wide OnceStore, so every plate in a row shares one size however
 * long its own words are.
 */
#include "assets/main_art.h"

#include "assets/cell_size.h"
#include "assets/once_store.h"
#include "assets/svg_render.h"

#include <QFont>
#include <QtMath>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <utility>

namespace tavin::art {

namespace {

constexpr QSize kBackdropSize{645, 476};
constexpr QSize kCornerClefSize{60, 60};
constexpr std::array<int, 4> kIconSides{16, 32, 64, 128};
constexpr QSize kPlateSize{91, 41};
constexpr QSize kBigFaceSize{89, 81};

QString symbolSource(Symbol symbol)
{
    // The array is indexed by the Symbol's integer value, so the names must follow the enum's
    // order.
    static constexpr std::array<const char*, kSymbolCount> kNames{
        "clef", "jack", "king", "ten", "nine", "cello", "harp", "queen", "piano", "portrait", "ball"};
    return QStringLiteral("symbol-%1").arg(QLatin1String(kNames[static_cast<size_t>(symbol)]));
}

QPainterPath outline(const QFont& font, const QString& words)
{
    QPainterPath path;
    path.addText(0, 0, font, words);
    return path;
}

// The largest lettering at which every line fits its share of the box, so that
// the faces of a row all speak in one size.
// Fitted once per row and box: every face of a row asks for the same size.
QFont fittedFont(const QStringList& lines, QSizeF box)
{
    // The key is the lines plus the box width and height. A later call with the same key, from any
    // thread, gets the stored size without measuring again.
    static OnceStore<std::pair<QStringList, std::pair<qreal, qreal>>, int> fitted;
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(true);
    font.setPixelSize(fitted.get(std::pair(lines, std::pair(box.width(), box.height())), [&] {
        // The loop counts down from the box height until every line's outline fits. If no size
        // fits, it stops at 7, the last size tried. For a 26-pixel plate box it starts at 26 and
        // keeps the first size at which all five words of the row fit.
        for (int pixels = qFloor(box.height()); pixels > 6; --pixels) {
            font.setPixelSize(pixels);
            const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
                const QRectF bounds = outline(font, line).boundingRect();
                return bounds.width() <= box.width() && bounds.height() <= box.height();
            });
            if (fits)
                break;
        }
        // The loop changed font in place, so its size here is the one found. For a stored key this
        // lambda does not run.
        return font.pixelSize();
    }));
    return font;
}

// Warm gold lettering with a dark rim, centred in its box.
void letter(QPainter& painter, const QRectF& box, const QString& words, const QFont& font)
{
    QPainterPath path = outline(font, words);
    // Moves the outline so its bounding box is centred in box. The gradient then runs from the top
    // to the bottom of the placed outline.
    path.translate(box.center() - path.boundingRect().center());
    const QRectF placed = path.boundingRect();
    QLinearGradient gold(placed.topLeft(), placed.bottomLeft());
    gold.setColorAt(0, QColor(255, 246, 170));
    gold.setColorAt(0.5, QColor(255, 196, 60));
    gold.setColorAt(1, QColor(240, 120, 20));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path.translated(1.2, 1.4), QColor(0, 0, 0, 110));
    // The stroke is drawn before the fill, so the gold covers the inner half of the 2.2-wide
    // stroke and leaves a rim of about 1.1 outside the letters.
    painter.strokePath(path, QPen(QColor(70, 20, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, gold);
    painter.restore();
}

// A face picture with lines of lettering stacked in a box; the font is fitted to
// `sizedFor`, the lines of every face that shares this look.
QPixmap face(const QString& source, QSize size, const QStringList& lines, const QStringList& sizedFor,
             const QRectF& letterBox, qreal dpr)
{
    QPixmap pixmap = canvas(size, dpr);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, renderSvg(source, size, dpr));
    // Each line gets an equal band of the lettering box. The Double Up face's 44-pixel box gives
    // two 22-pixel lines.
    const qreal lineHeight = letterBox.height() / lines.size();
    const QFont font = fittedFont(sizedFor, QSizeF(letterBox.width(), lineHeight));
    for (int i = 0; i < lines.size(); ++i)
        letter(painter, QRectF(letterBox.left(), letterBox.top() + i * lineHeight, letterBox.width(), lineHeight),
               lines[i], font);
    return pixmap;
}

QPixmap plate(const QString& source, int index, const QStringList& row, qreal dpr)
{
    if (index < 1 || index > row.size())
        return {};
    // The index is 1-based. The face's single line is fitted against the whole row, so "3 Ways" is
    // lettered at the size that fits "243 Ways".
    return face(source, kPlateSize, {row[index - 1]}, row, QRectF(6, 7, 79, 26), dpr);
}

// Grey and flat, as a switched-off lamp looks.
QPixmap dimmed(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grey runs from 70 for black to 184 for white (70 + 255 × 45 / 100), and the alpha is
            // kept.
            const int grey = 70 + qGray(line[x]) * 45 / 100;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    // Copying the device pixel ratio over keeps the dimmed face at the same logical size as the
    // lit one.
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

}

std::vector<SvgPicture> mainArtSources(qreal dpr)
{
    std::vector<SvgPicture> pictures{{symbolSource(Symbol::clef), kCornerClefSize, dpr},
                                     {QStringLiteral("reel-ground"), kCellSize, dpr},
                                     {QStringLiteral("face-ways"), kPlateSize, dpr},
                                     {QStringLiteral("face-bet"), kPlateSize, dpr},
                                     {QStringLiteral("coins-face"), kBigFaceSize, dpr},
                                     {QStringLiteral("double-up-face"), kBigFaceSize, dpr}};
    for (int s = 0; s < kSymbolCount; ++s)
        pictures.push_back({symbolSource(Symbol(s)), kCellSize, dpr});
    for (int side : kIconSides)
        pictures.push_back({QStringLiteral("icon"), {side, side}, 1.0});
    return pictures;
}

QPixmap backdrop(qreal dpr)
{
    // The largest picture of all, so drawn straight into the one the window keeps.
    QImage image = renderSvgImage(QStringLiteral("backdrop"), kBackdropSize, dpr);
    if (image.isNull())
        return {};
    {
        // The painter is scoped so that it has finished with the image before the image is
        // converted. The 60-pixel clef at x 590 overhangs the 645-pixel width by 5 pixels and the
        // top by 2, and that overhang falls outside the image.
        QPainter painter(&image);
        painter.drawPixmap(590, -2, renderSvg(symbolSource(Symbol::clef), kCornerClefSize, dpr));
    }
    return QPixmap::fromImage(std::move(image));
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : kIconSides)
        icon.addPixmap(renderSvg(QStringLiteral("icon"), {size, size}, 1.0));
    return icon;
}

QPixmap symbolArt(Symbol symbol, qreal dpr)
{
    return renderSvg(symbolSource(symbol), kCellSize, dpr);
}

QPixmap blankTile(qreal dpr)
{
    return renderSvg(QStringLiteral("reel-ground"), kCellSize, dpr);
}

QPixmap symbolTile(Symbol symbol, qreal dpr)
{
    QPixmap tile = blankTile(dpr);
    QPainter painter(&tile);
    painter.drawPixmap(0, 0, symbolArt(symbol, dpr));
    return tile;
}

SymbolTiles symbolTiles(qreal dpr)
{
    SymbolTiles tiles;
    for (int s = 0; s < kSymbolCount; ++s)
        tiles[static_cast<size_t>(s)] = symbolTile(Symbol(s), dpr);
    return tiles;
}

std::vector<QPixmap> reelCells(int reel, const SymbolTiles& tiles)
{
    if (reel < 1 || reel > kReels)
        return {};
    std::vector<QPixmap> cells;
    for (int cell = 1; cell <= kPictureCells; ++cell)
        cells.push_back(tiles[static_cast<size_t>(pictureSymbol(reel, cell))]);
    return cells;
}

QPixmap reelStrip(int reel, qreal dpr)
{
    const std::vector<QPixmap> cells = reelCells(reel, symbolTiles(dpr));
    if (cells.empty())
        return {};
    QPixmap strip = canvas({kCellSize.width(), kCellSize.height() * kPictureCells}, dpr);
    QPainter painter(&strip);
    // Source mode copies each cell over the canvas as it is, with no blending onto what the canvas
    // already holds. Cell k goes at y = 100k, so the fourth cell starts at 300.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (size_t k = 0; k < cells.size(); ++k)
        painter.drawPixmap(0, static_cast<int>(k) * kCellSize.height(), cells[k]);
    return strip;
}

QPixmap waysFace(int index, qreal dpr)
{
    static const QStringList kRow{QStringLiteral("3 Ways"), QStringLiteral("9 Ways"), QStringLiteral("27 Ways"),
                                  QStringLiteral("81 Ways"), QStringLiteral("243 Ways")};
    return plate(QStringLiteral("face-ways"), index, kRow, dpr);
}

QPixmap betFace(int index, qreal dpr)
{
    static const QStringList kRow{QStringLiteral("Bet 1"), QStringLiteral("Bet 2"), QStringLiteral("Bet 5"),
                                  QStringLiteral("Bet 10"), QStringLiteral("Bet 20")};
    return plate(QStringLiteral("face-bet"), index, kRow, dpr);
}

QPixmap coinsFace(qreal dpr)
{
    const QStringList words{QStringLiteral("Coins")};
    return face(QStringLiteral("coins-face"), kBigFaceSize, words, words, QRectF(8, 6, 73, 26), dpr);
}

QPixmap doubleUpFace(bool enabled, qreal dpr)
{
    const QStringList words{QStringLiteral("Double"), QStringLiteral("Up")};
    const QPixmap lit = face(QStringLiteral("double-up-face"), kBigFaceSize, words, words, QRectF(7, 5, 75, 44), dpr);
    // The dimmed face is made from the lit one, so both carry identical lettering.
    return enabled ? lit : dimmed(lit);
}

}
