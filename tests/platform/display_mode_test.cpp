#include "platform/xrandr_display_mode.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSize>
#include <QTest>
#include <gtest/gtest.h>

// CTest runs the Xvfb cases under Xvfb at 1024 x 768 on xcb, and the OffX11
// case on the offscreen platform, with and without an X server at hand.

namespace tavin::platform {
namespace {

QString xrandr(const QStringList& arguments = {})
{
    QProcess p;
    p.start("xrandr", arguments);
    p.waitForFinished();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// What the X server reports, as `xrandr` prints it.
QSize screenSize()
{
    const auto m = QRegularExpression(R"(current (\d+) x (\d+))").match(xrandr());
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

QString outputName()
{
    return QRegularExpression(R"(^(\S+) connected)", QRegularExpression::MultilineOption).match(xrandr()).captured(1);
}

// The output offers 800 x 600 besides its own mode, never 640 x 480.
void offer800x600()
{
    xrandr({"--newmode", "800x600", "40", "800", "840", "968", "1056", "600", "601", "605", "628",
        "-hsync", "+vsync"});
    xrandr({"--addmode", outputName(), "800x600"});
}

class Xvfb : public ::testing::Test {
protected:
    static void SetUpTestSuite() { offer800x600(); }

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_EQ(screenSize(), QSize(1024, 768));
    }

    void TearDown() override
    {
        // Leave the next test the desktop it expects, whatever happened here.
        xrandr({"--output", outputName(), "--mode", "1024x768"});
    }

    XrandrDisplayMode display;
};

TEST_F(Xvfb, SwitchesToAnOfferedModeAndRestoresTheDesktop)
{
    display.set(800, 600);
    EXPECT_EQ(screenSize(), QSize(800, 600));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600), 2000);

    display.restore();
    EXPECT_EQ(screenSize(), QSize(1024, 768));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768), 2000);
}

TEST_F(Xvfb, RestoresTheModeOfTheFirstSwitch)
{
    display.set(800, 600);
    display.set(1024, 768);
    display.set(800, 600);
    display.set(800, 600);
    EXPECT_EQ(screenSize(), QSize(800, 600));
    display.restore();
    EXPECT_EQ(screenSize(), QSize(1024, 768));
}

TEST_F(Xvfb, ModeTheOutputDoesNotOfferChangesNothing)
{
    display.set(640, 480);
    EXPECT_EQ(screenSize(), QSize(1024, 768));
    display.set(801, 600);
    EXPECT_EQ(screenSize(), QSize(1024, 768));
    display.restore();
    EXPECT_EQ(screenSize(), QSize(1024, 768));
}

TEST_F(Xvfb, RestoreWithoutASwitchLeavesAChangedDesktopAlone)
{
    xrandr({"--output", outputName(), "--mode", "800x600"});
    display.restore();
    EXPECT_EQ(screenSize(), QSize(800, 600));
}

TEST(OffX11, LeavesEvenAReachableXServerAlone)
{
    ASSERT_NE(QGuiApplication::platformName(), "xcb");
    offer800x600();
    const QSize before = screenSize();
    XrandrDisplayMode display;
    display.set(800, 600);
    EXPECT_EQ(screenSize(), before);
    display.restore();
    EXPECT_EQ(screenSize(), before);
}

}
}
