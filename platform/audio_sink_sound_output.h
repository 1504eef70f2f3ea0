#pragma once
#include "platform/sound_output.h"

#include <QObject>

class QAudioSink;

namespace tavin::platform {

// Plays WAV data on the default audio output through a QAudioSink.
class AudioSinkSoundOutput : public SoundOutput {
public:
    bool play(const QByteArray& wav) override;
    void stop() override;

private:
    QObject sinks_;  // parent of every sink not yet deleted, so none outlives this
    QAudioSink* sink_ = nullptr;
};

}
