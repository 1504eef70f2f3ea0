#include "platform/x11_display.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace tavin::platform {

// Counts Qt as using X11 unless QT_QPA_PLATFORM names a platform other than xcb, or, when it is
// unset, WAYLAND_DISPLAY is set; only then does it try to open the default display.
bool x11DisplayMissing()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && !std::string_view(platform).starts_with("xcb"))
        return false;
    if (!platform && std::getenv("WAYLAND_DISPLAY"))
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return true;
    XCloseDisplay(display);
    return false;
}

}
