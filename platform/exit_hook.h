#pragma once
#include <functional>

namespace tavin::platform {

// Runs `onExit` when something ends the process through exit() while the hook lives:
// Qt does so when the connection to the display breaks. The game's own ending
// (ProcessControl) does not pass through exit(). One hook at a time.
class ExitHook {
public:
    explicit ExitHook(std::function<void()> onExit);
    ~ExitHook();
    ExitHook(const ExitHook&) = delete;
    ExitHook& operator=(const ExitHook&) = delete;
};

}
