// Cost of each gamble handler on the window, side by side in one run: the picks'
// banner slides run 4731 moves without a yield, so they are measured against the
// handlers that have none.
#include "shell/picture_button.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

using namespace tavin;

struct Timing {
    const char* name;
    qint64 ns = 0;
    int runs = 0;
    double us() const { return runs ? ns / 1000.0 / runs : 0; }
};

template <typename F>
void timed(Timing& t, F&& f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    t.ns += clock.nsecsElapsed();
    ++t.runs;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::FakePlatform fake;
    MachineState machine;
    SoundBank sounds(fake.sound);
    Tavin window(fake.platform(), machine, sounds);
    window.Form_Load();
    machine.record.bank = 100000;

    Timing doubleUp{"Double Up"}, wonPick{"won pick (WIN slide)"}, takeWin{"TAKE WIN"},
        lostPick{"lost pick (LOSE slide, 3 s pause faked)"};
    constexpr int kRounds = 300;
    for (int i = 0; i < kRounds; ++i) {
        window.spinWin = 10;
        window.doublebutton->setEnabled(true);
        timed(doubleUp, [&] { window.doublebutton->click(); });
        fake.random.values.push_back(0.1);   // hearts
        timed(wonPick, [&] { window.betred->click(); });
        if (i % 2) {
            timed(takeWin, [&] { window.cancelbet->click(); });
        } else {
            fake.random.values.push_back(0.1);
            timed(lostPick, [&] { window.betblack->click(); });
        }
    }
    for (const Timing* t : {&doubleUp, &wonPick, &takeWin, &lostPick})
        std::printf("%-42s %9.1f us  (%.1f x TAKE WIN)\n", t->name, t->us(), t->us() / takeWin.us());
    return 0;
}
