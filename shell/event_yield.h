#pragma once
#include <functional>

namespace tavin {

// Every yield of the game to the event loop goes through here, so that a
// test can act inside any of them.
void yieldToEventLoop();

// Runs at every yield, before the pending events are handled; an empty one removes it.
void setYieldObserver(std::function<void()> observer);

}
