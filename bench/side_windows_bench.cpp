// Cost of opening and closing each side window, beside the main window's start-up, in one run.
#include "records/abouttavin.h"
#include "records/frmtavinoptions.h"
#include "records/tavinpays.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Median milliseconds of `rounds` runs, each drained of its deferred deletions.
double median(int rounds, const std::function<void()>& run)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        run();
        // The posted deferred deletions are delivered inside the timed span, so each round's
        // figure includes tearing the window down and the next round starts with none of them
        // pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // With an even count this takes the upper of the two middle values: for 20 rounds it is
    // ms[10], the eleventh smallest. rounds must be at least one, or ms is empty.
    return ms[ms.size() / 2];
}

// Finds a top-level widget of type Window that closed() reports as still open, or returns null.
// Callers dereference the result straight away, so the menu handler must already have shown the
// window.
template <typename Window>
Window* opened()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w); found && !found->closed())
            return found;
    return nullptr;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    using namespace tavin;
    test::FakePlatform fake;
    MachineState machine;
    SoundBank sounds(fake.sound);

    // Each round builds, loads and destroys a fresh window at the end of the lambda, so the
    // start-up figure includes the main window's teardown.
    const double startUp = median(5, [&] {
        Tavin window(fake.platform(), machine, sounds);
        window.Form_Load();
    });
    // One long-lived window then drives every side window. Each round opens a window through its
    // menu handler and closes it with its own button, so the window is open for only that round.
    Tavin window(fake.platform(), machine, sounds);
    window.Form_Load();
    const double options = median(20, [&] {
        window.mnuplayer_Click();
        opened<frmtavinoptions>()->btnokplayer->click();
    });
    const double pays = median(20, [&] {
        window.mnuptble_Click();
        opened<tavinpays>()->Command1->click();
    });
    const double about = median(20, [&] {
        window.mnuabout_Click();
        opened<abouttavin>()->cmdOK->click();
    });
    std::printf("main window start-up      %8.2f ms\n", startUp);
    // Each side window's cost is also printed as a fraction of the median start-up.
    std::printf("options open and close    %8.2f ms  (%.3f of start-up)\n", options, options / startUp);
    std::printf("pay table open and close  %8.2f ms  (%.3f of start-up)\n", pays, pays / startUp);
    std::printf("about open and close      %8.2f ms  (%.3f of start-up)\n", about, about / startUp);
    return 0;
}
