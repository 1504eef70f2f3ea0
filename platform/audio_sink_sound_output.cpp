#include "platform/audio_sink_sound_output.h"

#include "platform/wav_data.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <utility>

namespace tavin::platform {

bool AudioSinkSoundOutput::play(const QByteArray& wav)
{
    stop();
    const auto layout = parseWav(wav);
    if (!layout)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;

    const bool eightBit = layout->bitsPerSample == 8;
    QAudioFormat format;
    format.setSampleRate(layout->sampleRate);
    format.setChannelCount(layout->channels);
    format.setSampleFormat(eightBit ? QAudioFormat::UInt8 : QAudioFormat::Int16);

    sink_ = new QAudioSink(device, format, &sinks_);
    // Handing over the whole sound at once keeps it playing while the GUI thread is busy, and in
    // this push mode Idle means the server has played it all, not merely that the input ran dry.
    QIODevice* input = sink_->start();
    if (!input) {
        stop();
        return false;
    }
    QObject::connect(sink_, &QAudioSink::stateChanged, sink_, [this, sink = sink_](QAudio::State state) {
        if (state == QAudio::IdleState && sink == sink_)
            stop();
    });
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

void AudioSinkSoundOutput::stop()
{
    if (!sink_)
        return;
    sink_->stop();
    // Deleting a QAudioSink runs the event loop (Qt 6.4, PulseAudio): doing it later keeps
    // the caller from being re-entered by timers and input.
    std::exchange(sink_, nullptr)->deleteLater();
}

}
