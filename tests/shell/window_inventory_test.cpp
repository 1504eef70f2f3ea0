/*
 * Checks that the main window supplied by TavinFixture is built as designed. Each named control is
 * found by object name and compared with a table of parent, twip geometry, visibility and enabled
 * state. Further tests check the stacking order of siblings, that each reel window clips its strip
 * to a three-cell view at any offset, and the tooltips, menu bar, timers and image list sizes. The
 * last tests cover ImageList's build on first use, PictureButton::press, and Tavin::applyOverlay,
 * which shows, hides and fills flasher overlays by cell mask.
 */
#include "assets/main_art.h"
#include "shell/cover_shape.h"
#include "shell/image_list.h"
#include "shell/picture_button.h"
#include "tests/support/tavin_fixture.h"

#include <QLabel>
#include <QMenuBar>

namespace tavin::test {
namespace {

// One designed control: its object name, its parent widget's object name, its rectangle and the
// state the form gives it before start-up code runs.
struct Expected {
    QString name;
    QString parent;
    int left, top, width, height;   // twips, as designed
    // Compared with visibility relative to the parent, so a control counts as shown even while its
    // parent panel is hidden.
    bool shown;
    bool enabled;
};

// Builds the full table: the fixed controls listed by hand, then the per-reel controls generated
// below, then the five history pictures.
std::vector<Expected> inventory()
{
    std::vector<Expected> v = {
        {"PANELBANK", "client", 795, 240, 270, 405, true, true},
        {"Lblcredit", "client", 2040, 50, 1095, 255, true, true},
        {"LABWIN", "client", 3400, 240, 120, 405, true, true},
        {"lblwin", "client", 4080, 50, 855, 255, true, true},
        {"LABLAST", "client", 5200, 240, 1080, 405, true, true},
        {"lbllast", "client", 6720, 50, 735, 255, true, true},
        {"payline(1)", "client", 135, 5490, 1400, 600, true, true},
        {"payline(2)", "client", 1450, 5490, 1400, 600, true, true},
        {"payline(3)", "client", 2770, 5490, 1395, 600, true, true},
        {"payline(4)", "client", 4090, 5490, 1395, 600, true, true},
        {"payline(5)", "client", 5415, 5490, 1395, 600, true, true},
        {"play(1)", "client", 135, 6080, 1395, 600, true, true},
        {"play(2)", "client", 1450, 6080, 1395, 600, true, true},
        {"play(3)", "client", 2770, 6080, 1400, 600, true, true},
        {"play(4)", "client", 4090, 6080, 1400, 600, true, true},
        {"play(5)", "client", 5415, 6080, 1400, 600, true, true},
        {"COINSIN", "client", 6735, 5490, 1350, 1200, true, true},
        {"doublebutton", "client", 8100, 5490, 1350, 1200, true, false},
        {"pannomoney", "client", 1440, 2640, 7005, 495, false, true},
        {"pandouble", "client", 2880, 720, 3840, 5655, false, true},
        {"risklab", "pandouble", 480, 50, 2895, 450, true, true},
        {"lblsuit", "pandouble", 240, 500, 3255, 255, false, true},
        {"lblblackred", "pandouble", 240, 720, 2055, 255, true, true},
        {"piccardholder", "pandouble", 1080, 1080, 1560, 2355, true, true},
        {"suitbet(1)", "pandouble", 240, 1080, 810, 810, true, true},
        {"suitbet(2)", "pandouble", 2680, 1080, 810, 810, true, true},
        {"suitbet(3)", "pandouble", 240, 2640, 810, 810, true, true},
        {"suitbet(4)", "pandouble", 2680, 2640, 810, 810, true, true},
        {"betred", "pandouble", 60, 3480, 1020, 450, true, true},
        {"cancelbet", "pandouble", 1100, 3480, 1560, 450, true, true},
        {"betblack", "pandouble", 2680, 3480, 1020, 450, true, true},
        {"Label1", "pandouble", 600, 4440, 2535, 300, true, true},
        {"gamblewin", "pandouble", 700, 5000, 2250, 450, true, true},
        {"gamblelose", "pandouble", 700, 5000, 2250, 450, true, true},
    };
    // Left edges of the five reel windows. Each window sits at top 800 and is 1500 by 4500 twips,
    // which is 100 by 300 pixels or three 100-pixel cells.
    const int reelLefts[] = {800, 2440, 4090, 5750, 7390};
    for (int r = 1; r <= 5; ++r) {
        const QString window = QStringLiteral("Picture%1").arg(r);
        v.push_back({window, "client", reelLefts[r - 1], 800, 1500, 4500, true, true});
        // The strip is 43500 twips (2900 pixels) tall inside its 4500-twip window, so only three
        // cells of it show at a time.
        v.push_back({QStringLiteral("reel%1").arg(r), window, 0, 0, 1500, 43500, true, true});
        for (int row = 1; row <= 3; ++row) {
            // Cells run down each reel and then across: reel 1 holds cells 1 to 3, reel 3 row 2 is
            // 3 * 2 + 2 = 8, and reel 5 row 3 is 15.
            const int cell = 3 * (r - 1) + row;
            const int top = 1500 * (row - 1);
            v.push_back({QStringLiteral("flasher(%1)").arg(cell), window, 0, top, 1500, 1500, false, true});
            // Covers exist only on reels 2 to 5, in rows 1 and 3, so Shape holds cells 4, 6, 7, 9,
            // 10, 12, 13 and 15.
            if (r > 1 && row != 2)
                v.push_back({QStringLiteral("Shape(%1)").arg(cell), window, 0, top, 1500, 1500, false, true});
        }
    }
    // History pictures sit 600 twips apart starting at 360, so k = 5 lands at 2760 twips (184
    // pixels) inside the double panel. They start hidden and disabled.
    for (int k = 1; k <= 5; ++k)
        v.push_back({QStringLiteral("historypic(%1)").arg(k), "pandouble", 360 + 600 * (k - 1), 3960, 495, 495, false, false});
    return v;
}

using WindowInventory = TavinFixture;

// As designed, before start-up writes the first texts (a money label sizes itself to its text).
TEST_F(WindowInventory, EveryControlAtItsPlaceAndInItsDesignState)
{
    for (const Expected& e : inventory()) {
        SCOPED_TRACE(e.name.toStdString());
        // ASSERT ends the test at once on a missing control, so the parent and geometry checks
        // never dereference null.
        auto* control = window->findChild<QWidget*>(e.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), e.parent);
        // Designed twips become pixels at 15 twips per pixel, rounded: PANELBANK's 795, 240, 270,
        // 405 gives QRect(53, 16, 18, 27).
        EXPECT_EQ(control->geometry(), QRect(qRound(e.left / 15.0), qRound(e.top / 15.0),
                                             qRound(e.width / 15.0), qRound(e.height / 15.0)));
        EXPECT_EQ(control->isVisibleTo(control->parentWidget()), e.shown);
        EXPECT_EQ(control->isEnabled(), e.enabled);
    }
    // The client area is 643 by 456 pixels; reel 5 ends at (7390 + 1500) / 15, about 593 pixels,
    // inside it.
    EXPECT_EQ(window->centralWidget()->size(), QSize(643, 456));
}

TEST_F(WindowInventory, StackingPutsTheWarningOverThePanelOverTheReels)
{
    // Sibling order in children() is stacking order, with later ones drawn over earlier ones, so
    // each EXPECT_LT states which control lies below which.
    const QList<QObject*> order = window->centralWidget()->children();
    auto at = [&](const char* name) { return order.indexOf(window->findChild<QWidget*>(QString::fromLatin1(name))); };
    EXPECT_LT(at("PANELBANK"), at("play(1)"));
    EXPECT_LT(at("play(1)"), at("Picture1"));
    EXPECT_LT(at("Picture5"), at("pandouble"));
    EXPECT_LT(at("pandouble"), at("pannomoney"));
    // Inside a reel window: strip, then covers, then overlays on top.
    const QList<QObject*> inReel = window->Picture[2]->children();
    // Shape[4] and Shape[6] are reel 2's top and bottom covers and flasher[4] is its top overlay,
    // all children of Picture[2].
    EXPECT_LT(inReel.indexOf(window->reel[2]), inReel.indexOf(static_cast<QObject*>(window->Shape[4])));
    EXPECT_LT(inReel.indexOf(static_cast<QObject*>(window->Shape[6])), inReel.indexOf(window->flasher[4]));
}

// A reel window shows its strip's cells wherever the strip stands, cut across cells too.
TEST_F(WindowInventory, ReelWindowsShowTheirStripAtAnyPlace)
{
    for (int r = 1; r <= 5; ++r) {
        // The strip image at scale 1.0, compared pixel for pixel with what the window shows.
        const QImage strip = art::reelStrip(r, 1.0).toImage();
        // The offsets cover a whole cell (-100), a half cell (-850), a cut at no cell border
        // (-1937) and the lowest full view (-2600, since 2600 + 300 = 2900).
        for (int top : {0, -100, -850, -1937, -2600}) {
            window->reel[r]->move(0, top);
            const QImage shown = window->Picture[r]->grab().toImage();
            // The grab is converted to the strip's pixel format so that QImage equality compares
            // pixels, not formats. The expected part is the 100 by 300 rectangle starting -top
            // pixels down the strip.
            EXPECT_EQ(shown.convertToFormat(strip.format()), strip.copy(0, -top, 100, 300)) << r << " at " << top;
        }
    }
}

TEST_F(WindowInventory, ButtonsMenusTimersAndImageLists)
{
    const char* const waysTips[] = {" Play 3 Lines", "Play 9 Lines", "Play 27 Lines", "Play 81 Lines", "Play 243 Lines"};
    const char* const betTips[] = {"Bet 1 Coin", "Bet 2 Coins", "Bet 5 Coins", "Bet 10 Coins", "Bet 20 Coins"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(window->payline[i]->toolTip(), QString::fromLatin1(waysTips[i - 1]));
        EXPECT_EQ(window->play[i]->toolTip(), QString::fromLatin1(betTips[i - 1]));
        // Bet buttons must not take keyboard focus from Tab.
        EXPECT_EQ(window->play[i]->focusPolicy() & Qt::TabFocus, 0);
        EXPECT_FALSE(window->play[i]->face().isNull());
    }
    EXPECT_EQ(window->COINSIN->toolTip(), QStringLiteral("Click For Credit"));
    EXPECT_EQ(window->doublebutton->toolTip(), QStringLiteral("Click to double or lose win"));
    EXPECT_EQ(window->pannomoney->text(), QStringLiteral("Not Enough Credit For This Bet !!"));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("past history"));

    QStringList menus;
    // Each top-level action is a direct command: it has no submenu, is enabled, and is listed in
    // the order the bar shows it.
    for (QAction* a : window->menuBar()->actions()) {
        menus << a->text();
        EXPECT_EQ(a->menu(), nullptr);
        EXPECT_TRUE(a->isEnabled());
    }
    EXPECT_EQ(menus, (QStringList{"&About", "&Paytable", "&Options", "Quick Credit", "&Exit"}));

    // Each timer's designed interval; none may be running until game code starts it.
    const std::pair<GameTimer*, int> timers[] = {{window->Timerwincounter, 50}, {window->Timervosk, 60},
        {window->Timerscatter, 100}, {window->timerballflash, 100}, {window->Timerflash, 100}};
    for (auto [timer, interval] : timers) {
        EXPECT_EQ(timer->interval(), interval);
        EXPECT_FALSE(timer->isEnabled());
    }
    // Frame counts of the four image lists; the overlay test below compares the blank tile with
    // ImageList3's frame 7.
    EXPECT_EQ(window->imagelistcards.count(), 9);
    EXPECT_EQ(window->ImageList3.count(), 7);
    EXPECT_EQ(window->ImageList1.count(), 11);
    EXPECT_EQ(window->ImageList2.count(), 14);
}

// The animations' lists are drawn on first use, once, and then behave as any other list.
TEST(ImageList, AListBuiltOnFirstUseIsBuiltOnce)
{
    int builds = 0;
    // The builder counts its calls so the test can tell when, and how often, the pixmaps are
    // drawn. The list is const, so building happens behind a const interface.
    const ImageList list(ImageList::Builder([&] {
        ++builds;
        return std::vector<QPixmap>(3, QPixmap(2, 2));
    }));
    // Constructing the list draws nothing yet.
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(list.count(), 3);
    // Frames are numbered from 1: with three frames, 3 is valid, while 0 and 4 give a null pixmap
    // rather than failing.
    EXPECT_FALSE(list.image(3).isNull());
    EXPECT_TRUE(list.image(0).isNull());
    EXPECT_TRUE(list.image(4).isNull());
    // All the queries above together triggered exactly one build.
    EXPECT_EQ(builds, 1);
}

TEST(PictureButton, PressedFromCodeClicksOnlyWhileEnabled)
{
    PictureButton button;
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    // press() from code emits clicked once while enabled; the second call, after disabling, emits
    // nothing, leaving 1 click.
    button.press();
    button.setEnabled(false);
    button.press();
    EXPECT_EQ(clicks, 1);
}
using Overlays = TavinFixture;

TEST_F(Overlays, OneRoutineShowsHidesAndFillsOnlyTheCellsNamed)
{
    using P = OverlayChange::Picture;
    using V = OverlayChange::Visibility;
    Tavin& w = *window;
    // Shows ball frame 3 on cells 2 and 14 only; every other flasher stays hidden, as the form
    // leaves it.
    w.applyOverlay({cellBit(2) | cellBit(14), P::ball, 3, V::shown});
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_EQ(w.flasher[cell]->isHidden(), cell != 2 && cell != 14) << cell;
    const qint64 ball3 = w.flasher[2]->pixmap().cacheKey();
    // Equal cache keys mean the flasher holds the list's own pixmap data, not a redrawn copy.
    EXPECT_EQ(ball3, w.ImageList3.image(3).cacheKey());

    // A frame that the list does not hold leaves the picture as it was.
    w.applyOverlay({cellBit(2), P::clef, 12, V::unchanged});
    // Frame 12 is outside the clef list, so cell 2 keeps ball frame 3, and unchanged visibility
    // keeps it shown.
    EXPECT_EQ(w.flasher[2]->pixmap().cacheKey(), ball3);
    EXPECT_FALSE(w.flasher[2]->isHidden());

    // kAllCells with the blank picture hides all 15 flashers and gives each one the blank tile.
    w.applyOverlay({kAllCells, P::blank, 0, V::hidden});
    for (int cell = 1; cell <= 15; ++cell) {
        EXPECT_TRUE(w.flasher[cell]->isHidden()) << cell;
        EXPECT_EQ(w.flasher[cell]->pixmap().cacheKey(), w.blankTile().cacheKey()) << cell;
    }
    // The blank tile is the seventh and last frame of ImageList3.
    EXPECT_EQ(w.blankTile().cacheKey(), w.ImageList3.image(7).cacheKey());
}

}
}
