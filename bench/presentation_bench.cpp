// CPU of a running win presentation beside the game sitting idle, as a fraction of one core.
// The real window and its real timers; only the world outside (store, sound, random) is faked.
// Usage: presentation-bench [seconds per phase, default 20]. Run it on the display you care
// about (xvfb-run for X, QT_QPA_PLATFORM=offscreen for none).
#include "shell/picture_button.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop for a while; the share of one core the process used meanwhile.
double coreShare(int seconds)
{
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (cpuSeconds() - cpu0) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;

    tavin::test::FakePlatform fake;
    tavin::MachineState machine;
    tavin::SoundBank sounds(fake.sound);
    tavin::Tavin window(fake.platform(), machine, sounds);
    if (!window.Form_Load())
        return 1;
    machine.record.bank = 50000;
    machine.record.winroll = 1;
    QCoreApplication::processEvents();

    const double idle = coreShare(seconds);

    // 243 ways, 20 coins: the portrait on all five reels through a wild, a ten, two clefs.
    window.payline[5]->click();
    for (int stop : {8, 1, 6, 16, 7})
        fake.random.values.push_back((stop - 0.5) / 22.0);
    window.play[5]->click();
    for (tavin::GameTimer* t : {window.Timervosk, window.timerballflash, window.Timerscatter, window.Timerflash,
                                window.Timerwincounter})
        if (!t->isEnabled()) {
            std::fprintf(stderr, "a presentation timer is off after the win\n");
            return 1;
        }
    // All five stay on: a count that has ended starts again, as the end of a won spin starts it.
    int recounts = 0;
    QTimer recount;
    QObject::connect(&recount, &QTimer::timeout, [&] {
        if (!window.Timerwincounter->isEnabled()) {
            window.countStep = 1;
            window.Timerwincounter->setEnabled(true);
            ++recounts;
        }
    });
    recount.start(1000);
    int ticks = 0;
    for (tavin::GameTimer* t : {window.Timervosk, window.timerballflash, window.Timerscatter, window.Timerflash,
                                window.Timerwincounter})
        QObject::connect(t, &QTimer::timeout, [&ticks] { ++ticks; });

    const double presenting = coreShare(seconds);
    // What lasts while a win stays shown: the count has ended, the four animations run on.
    const int ticksCounting = ticks;
    recount.stop();
    while (window.Timerwincounter->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double animating = coreShare(seconds);
    std::printf("platform %s, %d s per phase\n", qPrintable(QGuiApplication::platformName()), seconds);
    std::printf("idle, no win shown:        %.4f of one core\n", idle);
    std::printf("presentation, all 5 on:    %.4f of one core (win %d cents, %d ticks, count restarted %d times)\n",
                presenting, window.spinWin, ticksCounting, recounts);
    std::printf("after the count, 4 on:     %.4f of one core\n", animating);
    return 0;
}
