#include "platform/audio_sink_sound_output.h"

#include "platform/wav_data.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <utility>

namespace tavin::platform {

bool AudioSinkSoundOutput::play(const QByteArray& wav)
{
    const auto layout = parseWav(wav);
    if (!layout) {
        stop();
        return false;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        stop();
        return false;
    }

    const bool eightBit = layout->bitsPerSample == 8;
    QAudioFormat format;
    format.setSampleRate(layout->sampleRate);
    format.setChannelCount(layout->channels);
    format.setSampleFormat(eightBit ? QAudioFormat::UInt8 : QAudioFormat::Int16);

    QIODevice* input = openSink(device, format);
    if (!input) {
        stop();
        return false;
    }
    // PulseAudio starts a stream once it holds a prebuffer, which can be longer than a click but
    // never longer than the buffer: silence fills a shorter sound up to that.
    QByteArray samples = wav.mid(layout->dataOffset, layout->dataSize);
    samples.append(qMax(sink_->bufferSize() - samples.size(), qsizetype(0)), eightBit ? char(0x80) : char(0));
    if (input->write(samples) != samples.size()) {
        stop();
        return false;
    }
    return true;
}

// A sink that has played its sound out takes the next one as it is. One still playing is reset
// and started again, which is the only way to cut its sound short; a new sink is made only when
// the output or the format changes.
QIODevice* AudioSinkSoundOutput::openSink(const QAudioDevice& device, const QAudioFormat& format)
{
    if (sink_ && (device != device_ || sink_->format() != format))
        dropSink();
    if (sink_ && input_ && sink_->state() == QAudio::IdleState)
        return input_;
    if (sink_) {
        sink_->reset();
    } else {
        sink_ = new QAudioSink(device, format, &sinks_);
        device_ = device;
    }
    // Handing over the whole sound at once keeps it playing while the GUI thread is busy, and in
    // this push mode Idle means the server has played it all, not merely that the input ran dry.
    input_ = sink_->start();
    return input_;
}

void AudioSinkSoundOutput::stop()
{
    if (!sink_ || sink_->state() == QAudio::StoppedState)
        return;
    sink_->reset();
    input_ = nullptr;
}

void AudioSinkSoundOutput::dropSink()
{
    if (!sink_)
        return;
    sink_->stop();
    input_ = nullptr;
    // Deleting a QAudioSink runs the event loop (Qt 6.4, PulseAudio): doing it later keeps
    // the caller from being re-entered by timers and input.
    std::exchange(sink_, nullptr)->deleteLater();
}

}
