/*
 * Changes the primary output's mode through the XRandR extension on a connection of its own, and
 * later puts the desktop's layout back. set() looks for a mode of the exact size in the output's
 * list, records the layout it first changes from, and builds a target whose screen size holds
 * every lit CRTC. apply() grows the screen, sets the CRTC and shrinks the screen again under a
 * server grab. Both methods do nothing off X11 or without XRandR 1.2.
 */
#include "platform/xrandr_display_mode.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tavin::platform {

namespace {

bool onX11()
{
    // Qt's own platform name decides, so nothing is tried under another platform even when an X
    // display is reachable.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Xlib's default error handler ends the process; a refused change must not.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

struct Connection {
    Display* display = nullptr;
    XErrorHandler previousHandler = nullptr;
    Window root = 0;
    XRRScreenResources* resources = nullptr;

    Connection()
    {
        display = XOpenDisplay(nullptr);
        if (!display)
            return;
        // Installed before any XRandR request, so that a refused request cannot end the process.
        previousHandler = XSetErrorHandler(ignoreXError);
        int event = 0, error = 0, major = 0, minor = 0;
        // Version 1.2 is needed for the screen-resource and CRTC calls; without it resources stays
        // null and ok() is false.
        if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor)
            || major < 1 || (major == 1 && minor < 2))
            return;
        root = DefaultRootWindow(display);
        resources = XRRGetScreenResourcesCurrent(display, root);
    }
    ~Connection()
    {
        if (resources)
            XRRFreeScreenResources(resources);
        if (display) {
            // Synced first so that errors of requests still in flight reach ignoreXError and not
            // the previous handler.
            XSync(display, False);
            XSetErrorHandler(previousHandler);
            XCloseDisplay(display);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return resources != nullptr; }
};

struct OutputInfoDeleter {
    void operator()(XRROutputInfo* p) const { XRRFreeOutputInfo(p); }
};
struct CrtcInfoDeleter {
    void operator()(XRRCrtcInfo* p) const { XRRFreeCrtcInfo(p); }
};
using OutputInfo = std::unique_ptr<XRROutputInfo, OutputInfoDeleter>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, CrtcInfoDeleter>;

// The primary output, or else the first one that shows something.
OutputInfo primaryOutput(const Connection& c)
{
    if (RROutput primary = XRRGetOutputPrimary(c.display, c.root)) {
        OutputInfo info(XRRGetOutputInfo(c.display, c.resources, primary));
        // An output with crtc 0 is not lit, so it cannot be switched.
        if (info && info->crtc)
            return info;
    }
    for (int i = 0; i < c.resources->noutput; ++i) {
        OutputInfo info(XRRGetOutputInfo(c.display, c.resources, c.resources->outputs[i]));
        if (info && info->crtc)
            return info;
    }
    return nullptr;
}

// Modes are listed once in the screen resources; outputs and CRTCs refer to them by id.
const XRRModeInfo* modeInfo(const Connection& c, RRMode mode)
{
    for (int i = 0; i < c.resources->nmode; ++i)
        if (c.resources->modes[i].id == mode)
            return &c.resources->modes[i];
    return nullptr;
}

struct Size {
    int width = 0;
    int height = 0;
};

Size modeSize(const XRRModeInfo& mode, Rotation rotation)
{
    // A 1280x1024 mode turned 90 degrees fills 1024 wide by 1280 high.
    const bool sideways = rotation & (RR_Rotate_90 | RR_Rotate_270);
    return sideways ? Size{int(mode.height), int(mode.width)} : Size{int(mode.width), int(mode.height)};
}

// The screen must hold every lit CRTC, the changed one at its new size.
Size screenSizeWith(const Connection& c, RRCrtc changed, int x, int y, Size changedSize)
{
    // Starts from the changed CRTC at its position: at x 1920, a 1024-wide mode needs a width of
    // 2944. It then widens for each other lit CRTC.
    Size size{x + changedSize.width, y + changedSize.height};
    for (int i = 0; i < c.resources->ncrtc; ++i) {
        const RRCrtc crtc = c.resources->crtcs[i];
        if (crtc == changed)
            continue;
        CrtcInfo info(XRRGetCrtcInfo(c.display, c.resources, crtc));
        if (info && info->mode) {
            size.width = std::max(size.width, info->x + int(info->width));
            size.height = std::max(size.height, info->y + int(info->height));
        }
    }
    return size;
}

// Keeps the screen's physical size per pixel, so that its DPI stays put.
int millimetres(int pixels, int oldPixels, int oldMm)
{
    // For example, 1920 px over 508 mm, going to 1280 px, gives lround(1280*508/1920) = 339 mm.
    if (oldPixels > 0 && oldMm > 0)
        return int(std::lround(double(pixels) * oldMm / oldPixels));
    // With no usable old size it assumes 96 pixels per inch: 1280 px gives 339 mm.
    return int(std::lround(pixels * 25.4 / 96.0));
}

struct Screen {
    Size size;
    int widthMm = 0;
    int heightMm = 0;
};

Screen currentScreen(const Connection& c)
{
    const int screen = DefaultScreen(c.display);
    return {{DisplayWidth(c.display, screen), DisplayHeight(c.display, screen)},
        DisplayWidthMM(c.display, screen), DisplayHeightMM(c.display, screen)};
}

Screen scaled(const Screen& from, Size size)
{
    return {size, millimetres(size.width, from.size.width, from.widthMm),
        millimetres(size.height, from.size.height, from.heightMm)};
}

void resize(const Connection& c, Screen& current, const Screen& wanted)
{
    // An unchanged size sends no request; current follows what was set, so the second resize in
    // apply compares against the in-between size.
    if (current.size.width == wanted.size.width && current.size.height == wanted.size.height)
        return;
    XRRSetScreenSize(c.display, c.root, wanted.size.width, wanted.size.height, wanted.widthMm, wanted.heightMm);
    current = wanted;
}

// Grows the screen first where needed, sets the CRTC, then shrinks the screen to fit.
void apply(const Connection& c, const XrandrDisplayMode::Layout& target)
{
    Screen current = currentScreen(c);
    const Screen after{{target.width, target.height}, target.widthMm, target.heightMm};
    // The CRTC must fit inside the screen at every step, so the in-between size is the larger of
    // old and new in each dimension.
    const Size between{std::max(current.size.width, after.size.width),
        std::max(current.size.height, after.size.height)};
    std::vector<RROutput> outputs(target.outputs.begin(), target.outputs.end());

    // The grab holds back other clients' requests until all three changes are done.
    XGrabServer(c.display);
    resize(c, current, scaled(current, between));
    XRRSetCrtcConfig(c.display, c.resources, target.crtc, CurrentTime, target.x, target.y, target.mode,
        target.rotation, outputs.data(), int(outputs.size()));
    resize(c, current, after);
    XUngrabServer(c.display);
}

}

void XrandrDisplayMode::set(int width, int height)
{
    if (!onX11())
        return;
    Connection c;
    if (!c.ok())
        return;
    OutputInfo output = primaryOutput(c);
    if (!output)
        return;
    CrtcInfo crtc(XRRGetCrtcInfo(c.display, c.resources, output->crtc));
    if (!crtc)
        return;
    // The output's own list, preferred modes first.
    RRMode wanted = 0;
    // Only modes this output lists count; a size it does not offer leaves the screen as it is.
    for (int i = 0; i < output->nmode && !wanted; ++i) {
        const XRRModeInfo* mode = modeInfo(c, output->modes[i]);
        if (mode && int(mode->width) == width && int(mode->height) == height)
            wanted = mode->id;
    }
    if (!wanted)
        return;

    const Screen screen = currentScreen(c);
    // Only the first switch records the desktop, so after two calls to set, restore still goes
    // back to the layout from before both.
    if (!desktop_) {
        desktop_ = Layout{output->crtc, crtc->mode, crtc->x, crtc->y, crtc->rotation,
            std::vector<unsigned long>(crtc->outputs, crtc->outputs + crtc->noutput),
            screen.size.width, screen.size.height, screen.widthMm, screen.heightMm};
    }
    // modeInfo cannot give null here, because wanted came from a mode it found.
    const Screen after = scaled(screen,
        screenSizeWith(c, output->crtc, crtc->x, crtc->y, modeSize(*modeInfo(c, wanted), crtc->rotation)));
    // The CRTC keeps its position, rotation and outputs; only its mode and the screen size change.
    const Layout target{output->crtc, wanted, crtc->x, crtc->y, crtc->rotation,
        std::vector<unsigned long>(crtc->outputs, crtc->outputs + crtc->noutput),
        after.size.width, after.size.height, after.widthMm, after.heightMm};
    apply(c, target);
}

void XrandrDisplayMode::restore()
{
    if (!desktop_ || !onX11())
        return;
    Connection c;
    if (c.ok())
        apply(c, *desktop_);
    // Reset even when the connection failed, so a later set records the layout afresh.
    desktop_.reset();
}

}
