/*
 * Checks the image lists and gamble pictures at device pixel ratios 1 and 2: each list's image
 * count, and each image's logical size and ratio. It also checks that the clef, portrait and ball
 * frames have no pixel with alpha below 255, that ImageList counts from one, and that the ball's
 * last frame equals the blank tile. Each case table pairs a maker function with the sizes it must
 * give, so new art is checked by adding a row.
 */
#include "assets/frames.h"
#include "assets/gamble_art.h"
#include "assets/main_art.h"
#include "assets/pay_table_picture.h"
#include "shell/image_list.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string_view>

namespace tavin::art {
namespace {

// The size in logical pixels, which is the pixel size divided by the ratio, so a 200x200 pixmap at
// ratio 2 gives 100x100.
QSize logicalSize(const QPixmap& pixmap) { return pixmap.deviceIndependentSize().toSize(); }

// One image list under check. For cards, 9 images: 1..5 are 100x153 and 6..9 are 50x50. small
// stays empty when every image has the large size.
struct ListCase {
    const char* name;
    std::function<std::vector<QPixmap>(qreal)> make;
    int count;
    int largeCount;     // the first images have the large size, the rest the small one
    QSize large;
    QSize small;
};

const ListCase kLists[] = {
    {"clef", clefFrames, 11, 11, {100, 100}, {}},
    {"portrait", portraitFrames, 14, 14, {100, 100}, {}},
    {"ball", ballFrames, 7, 7, {100, 100}, {}},
    {"cards", cards, 9, 5, {100, 153}, {50, 50}},
};

// Each parameterised check runs once per ratio given at the instantiation below.
class ImageListSizes : public ::testing::TestWithParam<qreal> {};

TEST_P(ImageListSizes, EveryListHasItsCountAndEveryImageItsSize)
{
    const qreal dpr = GetParam();
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.name);
        const std::vector<QPixmap> images = list.make(dpr);
        // ASSERT ends the check on a count mismatch, so the loop below never reads past the
        // vector's end.
        ASSERT_EQ(static_cast<int>(images.size()), list.count);
        for (int i = 0; i < list.count; ++i) {
            const QPixmap& image = images[static_cast<size_t>(i)];
            ASSERT_FALSE(image.isNull()) << "image " << i + 1;
            EXPECT_EQ(logicalSize(image), i < list.largeCount ? list.large : list.small) << "image " << i + 1;
            EXPECT_EQ(image.devicePixelRatio(), dpr);
        }
    }
}

TEST_P(ImageListSizes, EveryPictureHasItsSize)
{
    const qreal dpr = GetParam();
    const struct {
        const char* name;
        QPixmap picture;
        QSize size;
    } pictures[] = {
        {"gamble backdrop", gambleBackdrop(dpr), {254, 375}},
        {"RED", redFace(dpr), {64, 26}},
        {"BLACK", blackFace(dpr), {64, 26}},
        {"TAKE WIN", takeWinFace(dpr), {100, 26}},
        {"WIN", winBanner(dpr), {150, 30}},
        {"LOSE", loseBanner(dpr), {150, 30}},
        {"pay table", payTablePicture(dpr), {450, 311}},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        ASSERT_FALSE(p.picture.isNull());
        EXPECT_EQ(logicalSize(p.picture), p.size);
        // The pixel size must be the logical size times the ratio, so 254x375 at ratio 2 must be
        // 508x750.
        EXPECT_EQ(p.picture.size(), p.size * dpr);
    }
}

// An overlay paints only itself, so every frame must hide the reel below it completely.
TEST_P(ImageListSizes, OverlayFramesHaveNoSeeThroughPixel)
{
    const qreal dpr = GetParam();
    for (const ListCase& list : kLists) {
        // Cards are left out: only the clef, portrait and ball frames must be fully opaque.
        if (std::string_view(list.name) == "cards")
            continue;
        SCOPED_TRACE(list.name);
        const std::vector<QPixmap> images = list.make(dpr);
        for (size_t i = 0; i < images.size(); ++i) {
            // Converted to non-premultiplied ARGB32 so qAlpha reads every pixel's alpha the same
            // way, whatever format the pixmap stores.
            const QImage image = images[i].toImage().convertToFormat(QImage::Format_ARGB32);
            int seeThrough = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    seeThrough += qAlpha(image.pixel(x, y)) != 255;
            EXPECT_EQ(seeThrough, 0) << "image " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ImageListSizes, ::testing::Values(1.0, 2.0));

// ImageList indexes from 1 to count(); index 0 and index count()+1 give a null pixmap.
TEST(ImageListAccess, CountsFromOneAndGivesNullOutside)
{
    const ImageList list(cards(1.0));
    EXPECT_TRUE(list.image(0).isNull());
    EXPECT_FALSE(list.image(1).isNull());
    EXPECT_FALSE(list.image(list.count()).isNull());
    EXPECT_TRUE(list.image(list.count() + 1).isNull());
    EXPECT_EQ(logicalSize(list.image(5)), QSize(100, 153));   // the joker
    EXPECT_EQ(logicalSize(list.image(6)), QSize(50, 50));     // the heart tile
}

// The overlays blank a cell out with this image, so it must be the reel ground exactly.
TEST(BallFrames, LastImageIsTheBlankTile)
{
    // Checked at both ratios, since each ratio has its own pixels.
    for (qreal dpr : {1.0, 2.0}) {
        // Both images go through the same premultiplied format, so the equality compares one pixel
        // layout.
        const QImage frame = ballFrames(dpr).back().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage blank = blankTile(dpr).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(frame, blank) << "dpr " << dpr;
    }
}

}
}
