#pragma once
#include "platform/process_control.h"

namespace tavin::platform {

class ExitProcessControl : public ProcessControl {
public:
    // Flushes the standard streams and ends with `status`; no destructor,
    // handler or event loop of the game runs afterwards.
    [[noreturn]] void endNow(int status) override;
};

}
