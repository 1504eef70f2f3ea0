#pragma once
// Turns work that blocks on a file into a test failure instead of a test that never ends.
#include <chrono>
#include <functional>
#include <future>

namespace tavin::platform {

// Waits a generous while for `work`. Should it still run then, calls `release` (which
// takes away what it waits on) until it ends, and says it hung.
template <class Result>
bool hungUntilReleased(std::future<Result>& work, const std::function<void()>& release)
{
    using namespace std::chrono_literals;
    if (work.wait_for(60s) == std::future_status::ready)
        return false;
    do
        release();
    while (work.wait_for(50ms) != std::future_status::ready);
    return true;
}

}
