#pragma once
#include "platform/dialogs.h"
#include "platform/display_mode.h"
#include "platform/link_opener.h"
#include "platform/mouse_pointer.h"
#include "platform/process_control.h"
#include "platform/random_source.h"
#include "platform/screen_info.h"
#include "platform/settings_store.h"
#include "platform/sleeper.h"
#include "platform/sound_output.h"

namespace tavin::platform {

// Everything outside the process that the game touches. The program wires the
// real pieces; tests wire fakes.
struct Platform {
    SettingsStore& store;
    SoundOutput& sound;
    DisplayMode& display;
    ScreenInfo& screen;
    Dialogs& dialogs;
    Sleeper& sleeper;
    RandomSource& random;
    MousePointer& pointer;
    LinkOpener& link;
    ProcessControl& process;
};

}
