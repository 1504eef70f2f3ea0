#pragma once

namespace tavin::platform {

class Sleeper {
public:
    virtual ~Sleeper() = default;
    // Blocks the thread; no events are handled meanwhile.
    virtual void sleep(int milliseconds) = 0;
};

}
