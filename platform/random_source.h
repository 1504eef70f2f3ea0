#pragma once

namespace tavin::platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1), with at least 24 random bits.
    virtual double uniform() = 0;
};

}
