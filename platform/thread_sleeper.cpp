/*
 * Blocks the calling thread through std::this_thread and times it on the steady clock; no events
 * are handled meanwhile.
 */
#include "platform/thread_sleeper.h"

#include <thread>

namespace tavin::platform {

void ThreadSleeper::sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Sleeper::Clock::time_point ThreadSleeper::now() const
{
    return Clock::now();
}

void ThreadSleeper::sleepUntil(Clock::time_point deadline)
{
    std::this_thread::sleep_until(deadline);
}

}
