#pragma once
#include "platform/sound_output.h"

#include <QBuffer>
#include <QByteArray>
#include <memory>

class QAudioSink;

namespace tavin::platform {

// Plays WAV data on the default audio output through a QAudioSink.
class AudioSinkSoundOutput : public SoundOutput {
public:
    AudioSinkSoundOutput();
    ~AudioSinkSoundOutput() override;

    bool play(const QByteArray& wav) override;
    void stop() override;

private:
    QByteArray wav_;      // keeps the samples alive while they play
    QByteArray samples_;  // raw view into wav_
    QBuffer source_;
    std::unique_ptr<QAudioSink> sink_;
};

}
