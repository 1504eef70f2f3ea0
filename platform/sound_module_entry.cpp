// The one symbol of the tavin-sound module.
#include "platform/audio_sink_sound_output.h"

extern "C" __attribute__((visibility("default"))) tavin::platform::SoundOutput* tavinCreateSoundOutput()
{
    return new tavin::platform::AudioSinkSoundOutput;
}
