#pragma once
#include "shell/sound_bank.h"
#include "shell/tavin.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>
#include <memory>

namespace tavin::test {

// The uniform value that draws reel stop `stop` (1..22).
inline double stopUniform(int stop) { return (stop - 0.5) / 22.0; }

// Two draws the window tests share. King on reels 1-3 and ten on all five:
// 40 units at 243 ways, 25 at 27 ways.
inline constexpr int kWinningStops[] = {3, 3, 11, 1, 1};
// One clef, nothing that runs from reel 1.
inline constexpr int kLosingStops[] = {1, 10, 2, 1, 1};

// A main window on fakes, not yet loaded.
class TavinFixture : public ::testing::Test {
protected:
    FakePlatform fake;
    MachineState machine;
    SoundBank sounds{fake.sound};
    std::unique_ptr<Tavin> window = std::make_unique<Tavin>(fake.platform(), machine, sounds);

    bool load() { return window->Form_Load(); }
    // The next spin draws these stops, reel 1 first.
    void queue(const int (&stops)[5])
    {
        for (int s : stops)
            fake.random.values.push_back(stopUniform(s));
    }
    // The sounds that were started, by number.
    std::vector<int> soundsPlayed() const
    {
        std::vector<int> numbers;
        for (const QByteArray& wav : fake.sound.played)
            for (int n = SoundBank::kFirst; n <= SoundBank::kLast; ++n)
                if (!wav.isEmpty() && wav == sounds.buffer(Sound{n})) {
                    numbers.push_back(n);
                    break;
                }
        return numbers;
    }
};

}
