// contact-sheet <out.png> [device pixel ratio]
// Every picture of the game on one labelled sheet, then the animations as
// filmstrips in the order they play.
#include "assets/frames.h"
#include "assets/gamble_art.h"
#include "assets/main_art.h"
#include "assets/pay_table_picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

using namespace tavin;

namespace {

// Sheet width and spacing in pixels; captions sit under each image in a strip kCaptionHeight high.
constexpr int kSheetWidth = 1400;
constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kLabelHeight = 20;
constexpr int kCaptionHeight = 14;

// captions run parallel to images, one caption per image; scale multiplies every image's size in
// the row.
struct Row {
    QString label;
    std::vector<QPixmap> images;
    std::vector<QString> captions;
    qreal scale;
};

// A missing picture still gets a place, marked in red.
QSize shownSize(const QPixmap& image, qreal scale)
{
    // Size in device-independent pixels times the row's scale, so a 200-pixel pixmap at ratio 2
    // takes 100 pixels of sheet.
    return image.isNull() ? QSize(40, 40) : (image.deviceIndependentSize() * scale).toSize();
}

// Where each image of a row goes, wrapping at the sheet's width; returns the row's height.
int placeRow(const Row& row, std::vector<QRect>* places)
{
    // Images start below the row's label strip.
    int x = kMargin, y = kLabelHeight, lineHeight = 0;
    for (const QPixmap& image : row.images) {
        const QSize size = shownSize(image, row.scale);
        // Wraps only when the line already holds an image, so an image wider than the sheet still
        // gets a line of its own.
        if (x > kMargin && x + size.width() > kSheetWidth - kMargin) {
            x = kMargin;
            // The next line starts below the tallest image of this line, its captions and a gap.
            y += lineHeight + kCaptionHeight + kGap;
            lineHeight = 0;
        }
        // With null places this only measures, as main's first pass does.
        if (places)
            places->push_back(QRect(QPoint(x, y), size));
        x += size.width() + kGap;
        lineHeight = std::max(lineHeight, size.height());
    }
    // The height includes the last line's captions and two gaps before the next row.
    return y + lineHeight + kCaptionHeight + 2 * kGap;
}

void paintChecker(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setClipRect(rect);
    // Squares of 8 pixels alternate by their index from the rect's corner, and the clip trims
    // squares at the edges.
    for (int y = rect.top(); y < rect.bottom(); y += 8)
        for (int x = rect.left(); x < rect.right(); x += 8)
            painter.fillRect(x, y, 8, 8, ((x - rect.left()) / 8 + (y - rect.top()) / 8) % 2 ? QColor(200, 200, 200) : QColor(235, 235, 235));
    painter.restore();
}

// Captions count 1 to n in list order.
Row numbered(const QString& label, std::vector<QPixmap> images, qreal scale = 1.0)
{
    std::vector<QString> captions;
    for (size_t i = 1; i <= images.size(); ++i)
        captions.push_back(QString::number(i));
    return {label, std::move(images), std::move(captions), scale};
}

// The images of a list in the order given by 1-based indexes.
Row filmstrip(const QString& label, const std::vector<QPixmap>& list, const std::vector<int>& order)
{
    // Indexes are 1-based and captions show the index, not the position, so a frame that repeats
    // shows the same number each time.
    Row row{label, {}, {}, 1.0};
    for (int index : order) {
        row.images.push_back(list[static_cast<size_t>(index - 1)]);
        row.captions.push_back(QString::number(index));
    }
    return row;
}

// Inclusive in either direction: run(13, 1) gives 13, 12, ..., 1 and run(2, 2) gives just 2.
std::vector<int> run(int from, int to)
{
    std::vector<int> order;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        order.push_back(i);
    return order;
}

// Joins two orders, as in run(1, 14) + run(13, 1).
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact-sheet <out.png> [device pixel ratio]\n");
        return 2;
    }
    // The device pixel ratio defaults to 1 when not given.
    const qreal dpr = argc > 2 ? QString(argv[2]).toDouble() : 1.0;

    std::vector<QPixmap> symbols, tiles, strips, ways, bets;
    // One plain picture and one tile per symbol, in symbol order.
    for (int s = 0; s < kSymbolCount; ++s) {
        symbols.push_back(art::symbolArt(Symbol(s), dpr));
        tiles.push_back(art::symbolTile(Symbol(s), dpr));
    }
    for (int i = 1; i <= 5; ++i) {
        strips.push_back(art::reelStrip(i, dpr));
        ways.push_back(art::waysFace(i, dpr));
        bets.push_back(art::betFace(i, dpr));
    }
    const std::vector<QPixmap> clef = art::clefFrames(dpr);
    const std::vector<QPixmap> portrait = art::portraitFrames(dpr);
    const std::vector<QPixmap> ball = art::ballFrames(dpr);

    const std::vector<Row> rows{
        numbered("backdrop", {art::backdrop(dpr)}),
        numbered("program icon", {art::programIcon().pixmap(QSize(32, 32), dpr)}),
        numbered("symbols alone (clef .. portrait, ball)", symbols),
        numbered("symbol tiles (clef .. portrait, ball), blank tile", [&] { auto t = tiles; t.push_back(art::blankTile(dpr)); return t; }()),
        numbered("reel strips 1..5 at a quarter", strips, 0.25),
        numbered("ways faces, bet faces, coins, double up on and off", [&] {
            // One row: five ways faces, five bet faces, coins, then Double Up on and off.
            auto f = ways;
            f.insert(f.end(), bets.begin(), bets.end());
            f.push_back(art::coinsFace(dpr));
            f.push_back(art::doubleUpFace(true, dpr));
            f.push_back(art::doubleUpFace(false, dpr));
            return f;
        }()),
        numbered("ImageList1: the turning clef", clef),
        numbered("ImageList2: the portrait", portrait),
        numbered("ImageList3: the flashing ball, blank tile", ball),
        numbered("imagelistcards", art::cards(dpr)),
        numbered("gamble backdrop, RED, BLACK, TAKE WIN, WIN, LOSE",
                 {art::gambleBackdrop(dpr), art::redFace(dpr), art::blackFace(dpr), art::takeWinFace(dpr),
                  art::winBanner(dpr), art::loseBanner(dpr)}),
        numbered("pay table", {art::payTablePicture(dpr)}),
        filmstrip("clef as it plays: 1..11, then 2..11", clef, run(1, 11) + run(2, 11)),
        filmstrip("portrait as it plays: 1..14..1", portrait, run(1, 14) + run(13, 1)),
        filmstrip("ball as it plays: 1..6 twice", ball, run(1, 6) + run(1, 6)),
    };

    // The first pass only measures each row to size the image. The second pass repeats the
    // placement while painting.
    int height = kMargin;
    for (const Row& row : rows)
        height += placeRow(row, nullptr);
    QImage sheet(kSheetWidth, height, QImage::Format_ARGB32);
    sheet.fill(QColor(60, 60, 70));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    int top = kMargin;
    for (const Row& row : rows) {
        std::vector<QRect> places;
        const int rowHeight = placeRow(row, &places);
        painter.setPen(Qt::white);
        // The label's baseline sits 14 pixels into the 20-pixel label strip.
        painter.drawText(QPoint(kMargin, top + 14), row.label);
        for (size_t i = 0; i < places.size(); ++i) {
            // placeRow's rects are relative to the row, so each one is moved down to the row's
            // top.
            const QRect place = places[i].translated(0, top);
            // The checkerboard shows through any transparent pixels of the image.
            paintChecker(painter, place);
            if (row.images[i].isNull())
                painter.fillRect(place, Qt::red);
            else
                painter.drawPixmap(place, row.images[i]);
            painter.setPen(QColor(220, 220, 220));
            // The caption goes in the strip placeRow reserved just below the image.
            painter.drawText(QRect(place.left(), place.bottom() + 1, place.width(), kCaptionHeight),
                             Qt::AlignHCenter | Qt::AlignTop, row.captions[i]);
        }
        top += rowHeight;
    }
    painter.end();
    // The tool exits with 1 when writing fails and with 2 on bad usage.
    if (!sheet.save(QString(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
