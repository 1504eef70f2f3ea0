#pragma once

namespace tavin::platform {

class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Ends the process at once with the given exit status: no code of the game
    // runs afterwards, not even a handler suspended in a nested event loop.
    virtual void endNow(int status) = 0;
};

}
