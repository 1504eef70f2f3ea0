#pragma once
#include "platform/random_source.h"

#include <random>

namespace tavin::platform {

class SystemRandomSource : public RandomSource {
public:
    // Seeded once from the operating system's entropy.
    SystemRandomSource();
    // 53 random bits: every double in [0, 1) that the grid allows.
    double uniform() override;

private:
    std::mt19937_64 engine_;
};

}
