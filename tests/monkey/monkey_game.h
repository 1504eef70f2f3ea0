#pragma once
// The game under the monkey: the real main window on the fakes, with a seeded
// random source and a process end that remembers what the game held when it ended.
#include "shell/sound_bank.h"
#include "shell/tavin.h"
#include "tests/support/fake_platform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace tavin::monkey {

// Uniform values from the seed. A sticky source repeats its last value most of
// the time, so that runs of equal suits (long gambles) and equal stops occur.
class SeededRandom : public platform::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : rng_(seed), sticky_(seed % 3 == 0 ? 0.85 : 0.0) {}
    double uniform() override
    {
        ++draws;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        if (draws > 1 && unit(rng_) < sticky_)
            return last_;
        last_ = unit(rng_);
        return last_;
    }
    std::size_t draws = 0;

private:
    std::mt19937_64 rng_;
    double sticky_;
    double last_ = 0.0;
};

class EndRecorder : public platform::ProcessControl {
public:
    std::function<void()> onEnd;
    void endNow(int) override
    {
        if (onEnd)
            onEnd();
    }
};

struct Game {
    explicit Game(std::uint64_t seed) : random(seed) {}

    test::FakePlatform fake;
    SeededRandom random;
    EndRecorder process;
    std::unique_ptr<MachineState> machine;
    std::unique_ptr<SoundBank> sounds;
    std::unique_ptr<Tavin> window;

    platform::Platform platform()
    {
        return {fake.store, fake.sound, fake.display, fake.screen, fake.dialogs,
                fake.sleeper, random, fake.pointer, fake.link, process};
    }
};

}
