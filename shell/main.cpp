#include "platform/desktop_platform.h"
#include "platform/termination_signals.h"
#include "machine/player_record.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("slot-tavin"));

    tavin::platform::DesktopPlatform desktop;
    const tavin::platform::Platform platform = desktop.platform();
    tavin::MachineState machine;
    tavin::SoundBank sounds(platform.sound);
    tavin::Tavin window(platform, machine, sounds);

    // A request to close from outside runs the same closing steps as the close box.
    tavin::platform::TerminationSignals termination;
    QObject::connect(&termination, &tavin::platform::TerminationSignals::closeRequested, &window, &QWidget::close);

    if (!window.Form_Load())
        return 0;
    return app.exec();
}
