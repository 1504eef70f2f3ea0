/*
 * Paints the pay table picture. Nine pay boxes sit on a grid of three rows and four columns, and a
 * scatter section and a wild section share the third row after its single box. Box positions come
 * from row and column through columnTop. Each box shows a reduced symbol tile with the non-zero
 * line pays for runs of 5 down to 2, taken from linePay. The scatter section lists the non-zero
 * entries of kScatterFactor from two clefs up, and a compile-time check ties the boxes to
 * kPayingOrder.
 */
#include "assets/pay_table_picture.h"

#include "assets/main_art.h"
#include "assets/svg_render.h"
#include "spin/pay_table.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>

namespace tavin::art {

namespace {

// Layout is in logical pixels. Columns start 111 apart from x 4, so column 3 starts at 337, and
// the three rows start at the listed tops.
constexpr QSize kPictureSize{450, 311};
constexpr QSize kBoxSize{108, 82};
constexpr int kLeft = 4;
constexpr int kColumnStep = 111;
constexpr std::array<int, 3> kRowTops{40, 126, 212};
constexpr int kSymbolSide = 48;

const QColor kInk(58, 15, 94);
const QColor kBandInk(255, 233, 160);

struct BoxPlace {
    Symbol symbol;
    int row;
    int column;
};

// Instruments first, then the cards; the third row also holds the scatter and the wild.
constexpr std::array<BoxPlace, 9> kBoxes{{
    {Symbol::portrait, 0, 0}, {Symbol::cello, 0, 1}, {Symbol::harp, 0, 2}, {Symbol::piano, 0, 3},
    {Symbol::king, 1, 0}, {Symbol::queen, 1, 1}, {Symbol::jack, 1, 2}, {Symbol::ten, 1, 3},
    {Symbol::nine, 2, 0},
}};

constexpr bool everyPayingSymbolHasABox()
{
    return std::all_of(kPayingOrder.begin(), kPayingOrder.end(), [](Symbol s) {
        return std::count_if(kBoxes.begin(), kBoxes.end(), [s](const BoxPlace& b) { return b.symbol == s; }) == 1;
    });
}
// Compilation fails if a paying symbol has no box or has more than one.
static_assert(everyPayingSymbolHasABox());

QFont boldFont(int pixels) { return art::boldFont(QStringLiteral("Liberation Sans"), pixels); }

// Row 1, column 2 gives (4 + 222, 126) = (226, 126).
QPoint columnTop(int row, int column) { return {kLeft + column * kColumnStep, kRowTops[static_cast<size_t>(row)]}; }

// Shrunk by averaging before it is drawn, which keeps the thin lines of the art clean.
void drawSymbol(QPainter& painter, QPixmap (*make)(Symbol, qreal), Symbol symbol, QPoint at, qreal dpr)
{
    // The picture is scaled to 48 logical pixels at the device ratio (96 × 96 at ratio 2) and then
    // marked with that ratio so it draws at 48 logical pixels.
    QPixmap small = make(symbol, dpr).scaled(QSize(kSymbolSide, kSymbolSide) * dpr, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
    small.setDevicePixelRatio(dpr);
    painter.drawPixmap(at, small);
}

// Lines of "n = pay" with the counts in a column on the left and the pays right-aligned.
void drawPayLines(QPainter& painter, const QRect& area, const std::vector<std::pair<int, QString>>& lines)
{
    constexpr int kLineHeight = 13;
    painter.setFont(boldFont(11));
    painter.setPen(kInk);
    // Centres the block of lines vertically on the area. Four lines are 52 high, so they start 26
    // above its centre.
    int y = area.center().y() - static_cast<int>(lines.size()) * kLineHeight / 2;
    for (const auto& [count, pay] : lines) {
        const QRect line(area.left(), y, area.width(), kLineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1 =").arg(count));
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, pay);
        y += kLineHeight;
    }
}

void drawBox(QPainter& painter, const BoxPlace& place, qreal dpr)
{
    const QPoint top = columnTop(place.row, place.column);
    painter.drawPixmap(top, renderSvg(QStringLiteral("paytable-box"), kBoxSize, dpr));
    painter.setFont(boldFont(10));
    painter.setPen(kBandInk);
    painter.drawText(QRect(top + QPoint(1, 1), QSize(kBoxSize.width() - 4, 13)), Qt::AlignCenter,
                     QStringLiteral("1 X CREDIT"));
    drawSymbol(painter, symbolTile, place.symbol, top + QPoint(5, 23), dpr);

    std::vector<std::pair<int, QString>> lines;
    // The longest run comes first. Runs that pay nothing leave no line, so a box can list fewer
    // than four lines.
    for (int run = 5; run >= 2; --run)
        if (const int pay = linePay(place.symbol, run); pay > 0)
            lines.emplace_back(run, QString::number(pay));
    drawPayLines(painter, QRect(top + QPoint(56, 16), QSize(47, 62)), lines);
}

// A heading without a box, for the scatter and the wild.
void drawSectionHeading(QPainter& painter, const QRect& area, const QString& words)
{
    painter.setFont(boldFont(12));
    painter.setPen(kInk);
    painter.drawText(QRect(area.left(), area.top(), area.width(), 15), Qt::AlignLeft | Qt::AlignVCenter, words);
    painter.setPen(QPen(QColor(212, 160, 23), 1.2));
    // The rule lies one and a half pixels under the 15-pixel heading band.
    painter.drawLine(QPointF(area.left(), area.top() + 16.5), QPointF(area.right(), area.top() + 16.5));
}

void drawScatter(QPainter& painter, qreal dpr)
{
    // The scatter area starts at column 1's left, x 115, and is 161 wide, so it ends at 276,
    // before the wild section starts.
    const QRect area(columnTop(2, 1), QSize(kColumnStep + 50, kBoxSize.height()));
    drawSectionHeading(painter, area, QStringLiteral("SCATTER"));
    drawSymbol(painter, symbolArt, Symbol::clef, area.topLeft() + QPoint(0, 24), dpr);

    std::vector<std::pair<int, QString>> lines;
    for (int clefs = 2; clefs < static_cast<int>(kScatterFactor.size()); ++clefs)
        if (const int factor = kScatterFactor[static_cast<size_t>(clefs)]; factor > 0)
            lines.emplace_back(clefs, QStringLiteral("%1 X COINS").arg(factor));
    drawPayLines(painter, QRect(area.topLeft() + QPoint(54, 19), QSize(area.width() - 58, 62)), lines);
}

void drawWild(QPainter& painter, qreal dpr)
{
    // The wild section starts 54 past column 2, at (280, 212), and runs to 4 pixels short of the
    // right edge: 450 − 4 − 280 = 166 wide.
    const QPoint top = columnTop(2, 2) + QPoint(54, 0);
    const QRect area(top, QSize(kPictureSize.width() - 4 - top.x(), kBoxSize.height()));
    drawSectionHeading(painter, area, QStringLiteral("WILD"));
    drawSymbol(painter, symbolArt, Symbol::ball, area.topLeft() + QPoint(0, 24), dpr);
    painter.setFont(boldFont(10));
    painter.setPen(kInk);
    painter.drawText(QRect(area.topLeft() + QPoint(52, 20), QSize(area.width() - 52, 62)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     QStringLiteral("Substitutes for all symbols except scatters, from any position on the reel"));
}

}

QPixmap payTablePicture(qreal dpr)
{
    return paintOnSvg(QStringLiteral("paytable-ground"), kPictureSize, dpr, [dpr](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const BoxPlace& place : kBoxes)
            drawBox(painter, place, dpr);
        drawScatter(painter, dpr);
        drawWild(painter, dpr);
    });
}

}
