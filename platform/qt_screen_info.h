#pragma once
#include "platform/screen_info.h"

namespace tavin::platform {

class QtScreenInfo : public ScreenInfo {
public:
    // 0 when there is no screen at all.
    int logicalDpiX() const override;
};

}
