#include "platform/thread_sleeper.h"

#include <chrono>
#include <thread>

namespace tavin::platform {

void ThreadSleeper::sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}
