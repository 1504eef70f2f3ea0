#pragma once

namespace tavin::platform {

// The application-wide mouse pointer.
class MousePointer {
public:
    virtual ~MousePointer() = default;
    virtual void setArrow() = 0;
    virtual void setBusy() = 0;
};

}
