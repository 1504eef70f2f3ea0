#pragma once
#include <chrono>

namespace tavin::platform {

class Sleeper {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Sleeper() = default;
    // Blocks the thread; no events are handled meanwhile.
    virtual void sleep(int milliseconds) = 0;
    // The same, until a moment on the monotonic clock, so that the work done since a
    // frame began counts towards its time instead of adding to it.
    virtual Clock::time_point now() const = 0;
    virtual void sleepUntil(Clock::time_point deadline) = 0;
};

}
