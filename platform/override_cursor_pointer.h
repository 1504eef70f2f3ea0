#pragma once
#include "platform/mouse_pointer.h"

namespace tavin::platform {

// The busy pointer is the application's override cursor; the arrow is none.
class OverrideCursorPointer : public MousePointer {
public:
    void setArrow() override;
    void setBusy() override;
};

}
