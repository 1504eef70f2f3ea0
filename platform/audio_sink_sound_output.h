#pragma once
#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>

class QAudioSink;
class QIODevice;

namespace tavin::platform {

// Plays WAV data on the default audio output through one QAudioSink, kept open from one
// sound to the next while the output and the sample format stay the same.
class AudioSinkSoundOutput : public SoundOutput {
public:
    bool play(const QByteArray& wav) override;
    void stop() override;

private:
    QIODevice* openSink(const QAudioDevice& device, const QAudioFormat& format);
    void dropSink();

    QObject sinks_;  // parent of every sink not yet deleted, so none outlives this
    QAudioSink* sink_ = nullptr;
    QAudioDevice device_;
    QIODevice* input_ = nullptr;  // where the sink takes samples while it runs
};

}
