#pragma once

namespace tavin::platform {

class DisplayMode {
public:
    virtual ~DisplayMode() = default;
    // Switches the screen to a mode of exactly width x height that it offers; otherwise nothing.
    virtual void set(int width, int height) = 0;
    // Gives the desktop back the mode it had before the first switch.
    virtual void restore() = 0;
};

}
