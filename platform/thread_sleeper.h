#pragma once
#include "platform/sleeper.h"

namespace tavin::platform {

class ThreadSleeper : public Sleeper {
public:
    void sleep(int milliseconds) override;
};

}
