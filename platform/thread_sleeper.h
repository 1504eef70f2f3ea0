/*
 * Declares the Sleeper that blocks the real calling thread on the steady clock.
 */
#pragma once
#include "platform/sleeper.h"

namespace tavin::platform {

class ThreadSleeper : public Sleeper {
public:
    void sleep(int milliseconds) override;
    Clock::time_point now() const override;
    void sleepUntil(Clock::time_point deadline) override;
};

}
