// reel-animation-bench [spins per speed]
// The real reel animation with the real sleeper and sound output, offscreen: how long whole
// spins take against the sum of the sleeps their frames plan, at every reel speed.
#include "platform/audio_sink_sound_output.h"
#include "platform/system_random_source.h"
#include "platform/thread_sleeper.h"
#include "shell/picture_button.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"
#include "tests/support/fake_platform.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tavin;
using Clock = std::chrono::steady_clock;

// Sleeps for real and adds up what the frames asked for.
class PlannedSleeper : public platform::Sleeper {
public:
    double plannedMs = 0;

    void sleep(int milliseconds) override
    {
        plannedMs += milliseconds;
        real_.sleep(milliseconds);
    }
    Clock::time_point now() const override { return real_.now(); }
    void sleepUntil(Clock::time_point deadline) override
    {
        // Each deadline is the previous one plus a frame's sleep; the first counts from now().
        const Clock::time_point from = last_ > Clock::time_point() ? last_ : real_.now();
        plannedMs += std::chrono::duration<double, std::milli>(deadline - from).count();
        last_ = deadline;
        real_.sleepUntil(deadline);
    }
    void newSpin() { last_ = {}; }

private:
    platform::ThreadSleeper real_;
    Clock::time_point last_;
};

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int spins = argc > 1 ? std::atoi(argv[1]) : 3;

    test::FakePlatform fake;
    PlannedSleeper sleeper;
    platform::AudioSinkSoundOutput sound;
    platform::SystemRandomSource random;
    const platform::Platform wired{fake.store, sound,  fake.display, fake.screen, fake.dialogs,
                                   sleeper,    random, fake.pointer, fake.link,   fake.process};
    MachineState machine;
    SoundBank sounds(sound);
    Tavin window(wired, machine, sounds);
    if (!window.Form_Load())
        return 1;

    // The first sound connects to the sound server, once a run: not part of any spin's cost.
    machine.record.bank = 1'000'000;
    window.play[1]->click();

    for (std::int16_t speed : {1, 2, 4, 8, 10}) {
        double wallMs = 0, plannedMs = 0;
        for (int i = 0; i < spins; ++i) {
            machine.record.bank = 1'000'000;
            machine.record.reelspeed = speed;
            sleeper.plannedMs = 0;
            sleeper.newSpin();
            const auto start = Clock::now();
            window.play[1]->click();
            wallMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            plannedMs += sleeper.plannedMs;
        }
        std::printf("reel speed %2d: spin %.0f ms, planned sleeps %.0f ms, ratio %.3f (%d spins)\n", speed,
                    wallMs / spins, plannedMs / spins, wallMs / plannedMs, spins);
    }
    window.close();
}
