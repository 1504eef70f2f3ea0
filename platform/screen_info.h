#pragma once

namespace tavin::platform {

class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    // The primary screen's horizontal logical pixels per inch.
    virtual int logicalDpiX() const = 0;
};

}
