#include "platform/exit_hook.h"

#include <cstdlib>
#include <utility>

namespace tavin::platform {

namespace {

std::function<void()> hook;
bool registered = false;

void runHook()
{
    // Taken first, so a second exit() from inside it cannot run it again.
    if (auto onExit = std::exchange(hook, nullptr))
        onExit();
}

}

ExitHook::ExitHook(std::function<void()> onExit)
{
    hook = std::move(onExit);
    if (!registered)
        registered = std::atexit(runHook) == 0;
}

ExitHook::~ExitHook() { hook = nullptr; }

}
