/*
 * Checks that AudioSinkSoundOutput::play returns false for bytes that are not a usable WAV. Where
 * no default audio output exists, it also checks that repeated play and stop calls return false
 * and finish quickly. oneSecondWav builds the valid input by hand: a 44-byte header, then the
 * samples.
 */
#include "platform/audio_sink_sound_output.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QtEndian>
#include <gtest/gtest.h>

namespace tavin::platform {
namespace {

// A second of 8-bit mono at 11025 Hz.
QByteArray oneSecondWav()
{
    const int n = 11025;
    // 0x80 is the silent midpoint of unsigned 8-bit samples, so the n bytes after the header are
    // one second of silence.
    QByteArray wav(44 + n, char(0x80));
    char* p = wav.data();
    memcpy(p, "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 44 + n - 8 = 36 + n.
    qToLittleEndian<quint32>(36 + n, p + 4);
    memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20);
    qToLittleEndian<quint16>(1, p + 22);
    qToLittleEndian<quint32>(11025, p + 24);
    qToLittleEndian<quint32>(11025, p + 28);
    qToLittleEndian<quint16>(1, p + 32);
    qToLittleEndian<quint16>(8, p + 34);
    memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(n, p + 40);
    return wav;
}

TEST(SoundOutput, MalformedDataIsRefused)
{
    AudioSinkSoundOutput output;
    const QByteArray good = oneSecondWav();
    EXPECT_FALSE(output.play(QByteArray()));
    // The first 40 bytes end just before the data chunk's size field.
    EXPECT_FALSE(output.play(good.left(40)));
    EXPECT_FALSE(output.play("RIFF\xff\xff\xff\xffWAVE"));
}

// CI has no audio device: the game must go on silently and at once.
TEST(SoundOutput, WithoutADeviceStaysSilentWithoutBlocking)
{
    if (!QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "an audio device is present";
    AudioSinkSoundOutput output;
    const QByteArray wav = oneSecondWav();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(output.play(wav));
        EXPECT_FALSE(output.play(wav));
        output.stop();
        output.stop();
    }
    EXPECT_LT(clock.elapsed(), 1000);
}

}
}
