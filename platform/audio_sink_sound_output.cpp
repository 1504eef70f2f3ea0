#include "platform/audio_sink_sound_output.h"

#include "platform/wav_data.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace tavin::platform {

AudioSinkSoundOutput::AudioSinkSoundOutput() = default;

AudioSinkSoundOutput::~AudioSinkSoundOutput()
{
    stop();
}

bool AudioSinkSoundOutput::play(const QByteArray& wav)
{
    stop();
    const auto layout = parseWav(wav);
    if (!layout)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;

    QAudioFormat format;
    format.setSampleRate(layout->sampleRate);
    format.setChannelCount(layout->channels);
    format.setSampleFormat(layout->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);

    wav_ = wav;
    samples_ = QByteArray::fromRawData(wav_.constData() + layout->dataOffset, layout->dataSize);
    source_.setBuffer(&samples_);
    source_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [sink = sink_.get()](QAudio::State state) {
        // Idle means the buffer ran dry: the sound is over, let the device go.
        if (state == QAudio::IdleState)
            sink->stop();
    });
    sink_->start(&source_);
    if (sink_->error() != QAudio::NoError) {
        stop();
        return false;
    }
    return true;
}

void AudioSinkSoundOutput::stop()
{
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    source_.close();
    samples_.clear();
    wav_.clear();
}

}
