#include "machine/player_record.h"
#include "platform/desktop_platform.h"
#include "platform/exit_hook.h"
#include "platform/sound_module.h"
#include "platform/termination_signals.h"
#include "platform/x11_display.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    tavin::platform::SoundModule soundModule;
    if (tavin::platform::x11DisplayMissing()) {
        std::cerr << "slot-tavin: needs an X11 display, and none could be opened\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("slot-tavin"));

    tavin::platform::DesktopPlatform desktop(soundModule);
    const tavin::platform::Platform platform = desktop.platform();
    tavin::MachineState machine;
    tavin::SoundBank sounds(platform.sound);
    tavin::Tavin window(platform, machine, sounds);

    // A request to close from outside runs the same closing steps as the close box.
    tavin::platform::TerminationSignals termination;
    QObject::connect(&termination, &tavin::platform::TerminationSignals::closeRequested, &window, &QWidget::close);
    // Qt ends the process itself when the display connection breaks.
    tavin::platform::ExitHook forcedEnd([&window] { window.runForcedEndSteps(); });

    if (!window.Form_Load())
        return 0;
    return app.exec();
}
