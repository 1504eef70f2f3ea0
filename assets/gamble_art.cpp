/*
 * Builds the gamble screen's card and suit pictures and lists the vector art they are drawn from.
 * Each ace draws its suit's pip small in two corners and large in the middle over the card-face
 * art, and each suit tile draws the pip once over the suit-tile art. The joker draws the
 * card-joker art over the card face. gambleArtSources names each source and size that the drawing
 * code here passes to renderSvg, including the pips at all three pip sizes, so they can be warmed
 * side by side. The remaining pictures are single renders at fixed sizes.
 */
#include "assets/gamble_art.h"

#include "assets/svg_render.h"

#include <QFont>
#include <QPainter>

#include <array>

namespace tavin::art {

namespace {

// Sizes and rectangles are in logical pixels. Each pip rectangle's size is also the size its pip
// art is rendered at, which is why gambleArtSources lists these sizes.
constexpr QSize kCardSize(100, 153);
constexpr QSize kTileSize(50, 50);
constexpr QRect kCornerPip(4, 21, 14, 14);
constexpr QRect kAcePip(23, 49, 54, 54);
constexpr QRect kTilePip(6, 6, 38, 38);
constexpr QSize kBackdropSize(254, 375);
constexpr QSize kColourFaceSize(64, 26);
constexpr QSize kTakeWinSize(100, 26);
constexpr QSize kBannerSize(150, 30);

struct Suit {
    const char* source;
    char letter;
    qreal letterCentre;   // height of the pip's belly, as a fraction of the pip box
    QRgb ink;
};

// Card order: hearts, clubs, diamonds, spades. Every suit carries its letter as
// well as its shape and colour, so it can be told apart without colour.
constexpr std::array<Suit, 4> kSuits{{
    {"suit-heart", 'H', 0.42, 0xffc8102e},
    {"suit-club", 'C', 0.58, 0xff141418},
    {"suit-diamond", 'D', 0.50, 0xffc8102e},
    {"suit-spade", 'S', 0.58, 0xff141418},
}};

// The suit's pip in box, with its letter in white on the pip's belly.
void drawPip(QPainter& painter, const Suit& suit, const QRect& box, qreal dpr, int letterPixels)
{
    painter.drawPixmap(box.topLeft(), renderSvg(QString::fromLatin1(suit.source), box.size(), dpr));
    // Zero letter pixels draws the pip bare, as the small corner pips are drawn.
    if (letterPixels == 0)
        return;
    // The letter sits on the pip's belly, at a fraction of the box height down from its top. For
    // the heart ace this is 49 + 54 × 0.42 = 71.68.
    const QPointF centre(box.center().x() + 0.5, box.top() + box.height() * suit.letterCentre);
    const QRectF letterBox(centre.x() - letterPixels, centre.y() - letterPixels, 2.0 * letterPixels, 2.0 * letterPixels);
    painter.setFont(boldFont(QStringLiteral("Liberation Sans"), letterPixels));
    // A faint black copy one pixel down and right, with the white letter drawn over it, gives the
    // letter a shadow against the pip.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(letterBox.translated(1, 1), Qt::AlignCenter, QString(QChar(suit.letter)));
    painter.setPen(Qt::white);
    painter.drawText(letterBox, Qt::AlignCenter, QString(QChar(suit.letter)));
}

// "A" over a small pip, in the top left corner and turned about the centre into the bottom right.
void drawCornerIndex(QPainter& painter, const Suit& suit, qreal dpr)
{
    // The second pass maps the same coordinates through a half turn about the card's centre, so
    // (2, 3) lands at (98, 150). save and restore keep that transform from reaching the next pass
    // or the caller.
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(kCardSize.width(), kCardSize.height());
            painter.rotate(180);
        }
        painter.setFont(boldFont(QStringLiteral("Liberation Serif"), 17));
        painter.setPen(QColor::fromRgba(suit.ink));
        painter.drawText(QRect(2, 3, 18, 18), Qt::AlignCenter, QStringLiteral("A"));
        drawPip(painter, suit, kCornerPip, dpr, 0);
        painter.restore();
    }
}

QPixmap ace(const Suit& suit, qreal dpr)
{
    return paintOnSvg(QStringLiteral("card-face"), kCardSize, dpr, [&](QPainter& painter) {
        drawCornerIndex(painter, suit, dpr);
        drawPip(painter, suit, kAcePip, dpr, 22);
    });
}

QPixmap joker(qreal dpr)
{
    return paintOnSvg(QStringLiteral("card-face"), kCardSize, dpr, [&](QPainter& painter) {
        painter.drawPixmap(0, 0, renderSvg(QStringLiteral("card-joker"), kCardSize, dpr));
    });
}

QPixmap suitTile(const Suit& suit, qreal dpr)
{
    return paintOnSvg(QStringLiteral("suit-tile"), kTileSize, dpr, [&](QPainter& painter) {
        drawPip(painter, suit, kTilePip, dpr, 15);
    });
}

}

// The aces are at indexes 0 to 3, the joker at 4 and the tiles at 5 to 8. Both runs of suits
// follow kSuits order.
std::vector<QPixmap> cards(qreal dpr)
{
    std::vector<QPixmap> images;
    for (const Suit& suit : kSuits)
        images.push_back(ace(suit, dpr));
    images.push_back(joker(dpr));
    for (const Suit& suit : kSuits)
        images.push_back(suitTile(suit, dpr));
    return images;
}

std::vector<SvgPicture> gambleArtSources(qreal dpr)
{
    std::vector<SvgPicture> pictures{
        {QStringLiteral("card-face"), kCardSize, dpr},        {QStringLiteral("card-joker"), kCardSize, dpr},
        {QStringLiteral("suit-tile"), kTileSize, dpr},        {QStringLiteral("gamble-backdrop"), kBackdropSize, dpr},
        {QStringLiteral("face-red"), kColourFaceSize, dpr},   {QStringLiteral("face-black"), kColourFaceSize, dpr},
        {QStringLiteral("face-takewin"), kTakeWinSize, dpr},  {QStringLiteral("banner-win"), kBannerSize, dpr},
        {QStringLiteral("banner-lose"), kBannerSize, dpr}};
    // Each suit's pip is drawn at three sizes (corner, ace centre and tile), so each pip is listed
    // once per size.
    for (const Suit& suit : kSuits)
        for (const QRect& pip : {kCornerPip, kAcePip, kTilePip})
            pictures.push_back({QString::fromLatin1(suit.source), pip.size(), dpr});
    return pictures;
}

QPixmap gambleBackdrop(qreal dpr) { return renderSvg(QStringLiteral("gamble-backdrop"), kBackdropSize, dpr); }
QPixmap redFace(qreal dpr) { return renderSvg(QStringLiteral("face-red"), kColourFaceSize, dpr); }
QPixmap blackFace(qreal dpr) { return renderSvg(QStringLiteral("face-black"), kColourFaceSize, dpr); }
QPixmap takeWinFace(qreal dpr) { return renderSvg(QStringLiteral("face-takewin"), kTakeWinSize, dpr); }
QPixmap winBanner(qreal dpr) { return renderSvg(QStringLiteral("banner-win"), kBannerSize, dpr); }
QPixmap loseBanner(qreal dpr) { return renderSvg(QStringLiteral("banner-lose"), kBannerSize, dpr); }

}
