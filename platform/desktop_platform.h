/*
 * Owns one concrete implementation of each platform service and bundles them through platform().
 * The sound module comes from the caller and goes to the sound output, while every other member is
 * built by its default constructor. Members are constructed in the order they are declared,
 * starting with the settings store.
 */
#pragma once
#include "platform/desktop_link_opener.h"
#include "platform/exit_process_control.h"
#include "platform/ini_settings_store.h"
#include "platform/message_box_dialogs.h"
#include "platform/override_cursor_pointer.h"
#include "platform/platform.h"
#include "platform/qt_screen_info.h"
#include "platform/sound_module.h"
#include "platform/system_random_source.h"
#include "platform/thread_sleeper.h"
#include "platform/xrandr_display_mode.h"

namespace tavin::platform {

// The real pieces, for the program. Create it after the QApplication.
class DesktopPlatform {
public:
    explicit DesktopPlatform(SoundModule& sounds) : sound_(sounds) {}
    Platform platform();

private:
    IniSettingsStore store_;
    ModuleSoundOutput sound_;
    XrandrDisplayMode display_;
    QtScreenInfo screen_;
    MessageBoxDialogs dialogs_;
    ThreadSleeper sleeper_;
    SystemRandomSource random_;
    OverrideCursorPointer pointer_;
    DesktopLinkOpener link_;
    ExitProcessControl process_;
};

}
