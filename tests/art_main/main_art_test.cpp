/*
 * Checks the main art at ratios 1, 1.25 and 2. Every picture must have its logical size and ratio
 * and at least one visible pixel. Cell tiles, the blank tile and the backdrop must be fully
 * opaque. Each reel strip must be its 29 picture cells' tiles stacked top to bottom. Every symbol
 * must have distinct art, out-of-range indexes must give null pixmaps, and neighbouring faces must
 * differ. The program icon must come in the usual sizes, and every SVG under :/art must render
 * something. The helpers reduce each check to a scan or comparison of premultiplied ARGB32 pixels.
 */
#include "assets/main_art.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <functional>

namespace tavin::art {
namespace {

// Brings every picture to one premultiplied ARGB32 layout, so images from different makers compare
// pixel for pixel.
QImage pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Returns true at the first pixel whose alpha is not 0. It returns false only when every pixel is
// fully transparent; an empty image also gives false.
bool drawsSomething(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// Returns true only when every pixel has alpha 255; an empty image gives true.
bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

struct Picture {
    const char* name;
    std::function<QPixmap(qreal)> make;
    QSize size;
};

// Built at run time because most rows come from loops. There are 5 fixed pictures, 2 per symbol
// (22 for the 11 symbols) and 3 per index 1..5 (15), so 42 rows in all.
std::vector<Picture> allPictures()
{
    std::vector<Picture> table{
        {"backdrop", backdrop, {645, 476}},
        {"blank tile", blankTile, {100, 100}},
        {"coins", coinsFace, {89, 81}},
        {"double up", [](qreal dpr) { return doubleUpFace(true, dpr); }, {89, 81}},
        {"double up off", [](qreal dpr) { return doubleUpFace(false, dpr); }, {89, 81}},
    };
    for (int i = 0; i < kSymbolCount; ++i) {
        const auto symbol = static_cast<Symbol>(i);
        table.push_back({"symbol art", [symbol](qreal dpr) { return symbolArt(symbol, dpr); }, {100, 100}});
        table.push_back({"symbol tile", [symbol](qreal dpr) { return symbolTile(symbol, dpr); }, {100, 100}});
    }
    for (int i = 1; i <= 5; ++i) {
        // A strip is 29 picture cells of 100 logical pixels each, hence 2900 high.
        table.push_back({"reel strip", [i](qreal dpr) { return reelStrip(i, dpr); }, {100, 2900}});
        table.push_back({"ways face", [i](qreal dpr) { return waysFace(i, dpr); }, {91, 41}});
        table.push_back({"bet face", [i](qreal dpr) { return betFace(i, dpr); }, {91, 41}});
    }
    return table;
}

class MainArtAtScale : public ::testing::TestWithParam<qreal> {};

TEST_P(MainArtAtScale, EveryPictureHasItsLogicalSizeAndIsSharp)
{
    const qreal dpr = GetParam();
    for (const Picture& picture : allPictures()) {
        const QPixmap pixmap = picture.make(dpr);
        ASSERT_FALSE(pixmap.isNull()) << picture.name;
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), picture.size) << picture.name;
        EXPECT_EQ(pixmap.devicePixelRatio(), dpr) << picture.name;
        // Checked on the converted copy, so a pixmap that has the right size but no drawing still
        // fails.
        EXPECT_TRUE(drawsSomething(pixels(pixmap))) << picture.name;
    }
}

// A cell's picture is all the reel shows there, and a blank overlay must hide the symbol below it.
TEST_P(MainArtAtScale, TilesCoverTheirWholeCell)
{
    const qreal dpr = GetParam();
    EXPECT_TRUE(opaque(pixels(blankTile(dpr))));
    // Covers all 11 symbols, including the ball.
    for (int i = 0; i < kSymbolCount; ++i)
        EXPECT_TRUE(opaque(pixels(symbolTile(static_cast<Symbol>(i), dpr)))) << i;
    // The window paints nothing under the backdrop.
    EXPECT_TRUE(opaque(pixels(backdrop(dpr))));
}

TEST_P(MainArtAtScale, StripCellsShowTheirSymbolsTile)
{
    const qreal dpr = GetParam();
    // One cell in device pixels. At 1.25 this is 125, and the strip is 3625 = 29 x 125 high, so
    // every cell starts at a whole multiple of it.
    const int cell = qRound(100 * dpr);
    for (int reel = 1; reel <= kReels; ++reel) {
        const QImage strip = pixels(reelStrip(reel, dpr));
        for (int k = 1; k <= kPictureCells; ++k) {
            const QImage tile = pixels(symbolTile(pictureSymbol(reel, k), dpr));
            // Picture cell k starts (k-1) cells from the top. Cell 1 is the symbol above the
            // strip, cells 2..25 are strip cells 1..24, and cells 26..29 are those below, as
            // pictureSymbol maps them.
            EXPECT_EQ(strip.copy(0, (k - 1) * cell, cell, cell), tile) << "reel " << reel << " cell " << k;
        }
    }
}

// 1.25 adds a fractional ratio to the whole ones.
INSTANTIATE_TEST_SUITE_P(Scales, MainArtAtScale, ::testing::Values(1.0, 1.25, 2.0));

TEST(MainArt, EverySymbolHasArtOfItsOwn)
{
    // Each art is compared with every earlier one, so two symbols that share a picture fail at the
    // later index.
    std::vector<QImage> seen;
    for (int i = 0; i < kSymbolCount; ++i) {
        const QImage art = pixels(symbolArt(static_cast<Symbol>(i), 1.0));
        EXPECT_TRUE(drawsSomething(art)) << i;
        for (const QImage& other : seen)
            EXPECT_NE(art, other) << i;
        seen.push_back(art);
    }
}

TEST(MainArt, IndexesOutsideTheirRangeGiveNoPicture)
{
    // Reels are 1..kReels, and faces are 1..5; an index on either side of a range gives a null
    // pixmap.
    EXPECT_TRUE(reelStrip(0, 1.0).isNull());
    EXPECT_TRUE(reelStrip(kReels + 1, 1.0).isNull());
    EXPECT_TRUE(waysFace(0, 1.0).isNull());
    EXPECT_TRUE(waysFace(6, 1.0).isNull());
    EXPECT_TRUE(betFace(0, 1.0).isNull());
    EXPECT_TRUE(betFace(6, 1.0).isNull());
}

TEST(MainArt, FacesOfARowDiffer)
{
    // Only neighbours are compared, 1 with 2 up to 4 with 5; faces further apart are not compared.
    for (int i = 1; i < 5; ++i) {
        EXPECT_NE(pixels(waysFace(i, 1.0)), pixels(waysFace(i + 1, 1.0))) << i;
        EXPECT_NE(pixels(betFace(i, 1.0)), pixels(betFace(i + 1, 1.0))) << i;
    }
    EXPECT_NE(pixels(waysFace(1, 1.0)), pixels(betFace(1, 1.0)));
}

TEST(MainArt, DisabledDoubleUpLooksDifferent)
{
    EXPECT_NE(pixels(doubleUpFace(true, 1.0)), pixels(doubleUpFace(false, 1.0)));
}

TEST(MainArt, ProgramIconComesInTheUsualSizes)
{
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 64, 128})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
}

TEST(MainArt, EveryVectorSourceRenders)
{
    int sources = 0;
    // Walks the :/art resources for SVG files. Each must parse and draw at least one visible pixel
    // at its default size.
    for (QDirIterator it(QStringLiteral(":/art"), {QStringLiteral("*.svg")}); it.hasNext();) {
        const QString path = it.next();
        ++sources;
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid()) << path.toStdString();
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        // Filled first because a new QImage's pixels are not initialised, and drawsSomething would
        // read whatever they hold.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // The painter is ended before drawsSomething reads the image.
        painter.end();
        EXPECT_TRUE(drawsSomething(image)) << path.toStdString();
    }
    // There must be at least one source per symbol plus one more, so the loop cannot pass by
    // finding no files at all.
    EXPECT_GE(sources, 1 + kSymbolCount);
}

}
}
