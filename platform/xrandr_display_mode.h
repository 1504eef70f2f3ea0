#pragma once
#include "platform/display_mode.h"

#include <optional>
#include <vector>

namespace tavin::platform {

// Switches the primary output's mode through XRandR; does nothing off X11.
class XrandrDisplayMode : public DisplayMode {
public:
    void set(int width, int height) override;
    void restore() override;

    // The output's mode and the screen size as they were before the first switch.
    struct Layout {
        unsigned long crtc = 0;
        unsigned long mode = 0;
        int x = 0;
        int y = 0;
        unsigned short rotation = 0;
        std::vector<unsigned long> outputs;
        int width = 0;
        int height = 0;
        int widthMm = 0;
        int heightMm = 0;
    };

private:
    std::optional<Layout> desktop_;
};

}
