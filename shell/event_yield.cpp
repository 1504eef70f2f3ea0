#include "shell/event_yield.h"

#include <QCoreApplication>

namespace tavin {

namespace {
std::function<void()>& observer()
{
    static std::function<void()> instance;
    return instance;
}
}

void yieldToEventLoop()
{
    // A copy: the observer may replace itself while it runs.
    if (const auto current = observer())
        current();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void setYieldObserver(std::function<void()> observer_) { observer() = std::move(observer_); }

}
