#pragma once

namespace tavin::platform {

class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Ends the process at once: no code of the game runs afterwards,
    // not even a handler suspended in a nested event loop.
    virtual void endNow() = 0;
};

}
