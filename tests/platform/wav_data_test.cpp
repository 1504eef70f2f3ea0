/*
 * Tests parseWav on WAV bytes put together chunk by chunk. Accepted inputs must report the rate,
 * channels, bits per sample, and the offset and size of the sample data; rejected ones must give
 * an empty optional. The helpers build a correct file by default, so each case changes one field
 * or chunk, or overwrites a size in kGood.
 */
#include "platform/wav_data.h"

#include <QByteArray>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdint>

namespace tavin::platform {
namespace {

QByteArray le32(std::uint32_t v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(std::uint16_t v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// The size field counts only the body; an odd body gets one zero pad byte, so chunk("junk", "x")
// is 10 bytes.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray c = QByteArray(id, 4) + le32(std::uint32_t(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

// blockAlign defaults to channels × bits / 8 and the byte rate is rate × blockAlign; stereo 16-bit
// at 22050 gives 4 and 88200. Passing blockAlign lets a case break that match.
QByteArray fmtBody(int channels, int rate, int bits, int tag = 1, int blockAlign = -1)
{
    if (blockAlign < 0)
        blockAlign = channels * bits / 8;
    return le16(std::uint16_t(tag)) + le16(std::uint16_t(channels)) + le32(std::uint32_t(rate))
        + le32(std::uint32_t(rate * blockAlign)) + le16(std::uint16_t(blockAlign)) + le16(std::uint16_t(bits));
}

QByteArray riff(const QByteArray& chunks)
{
    // The RIFF size covers the 4 bytes of "WAVE" and the chunks, not the 8 bytes before it.
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray samples(int n)
{
    return QByteArray(n, char(0x80));
}

struct Valid {
    const char* name;
    QByteArray wav;
    int rate, channels, bits;
    qsizetype offset, size;
};

class WavAccepted : public ::testing::TestWithParam<Valid> {};

TEST_P(WavAccepted, FindsFormatAndSamples)
{
    const Valid& v = GetParam();
    const auto wav = parseWav(v.wav);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->sampleRate, v.rate);
    EXPECT_EQ(wav->channels, v.channels);
    EXPECT_EQ(wav->bitsPerSample, v.bits);
    EXPECT_EQ(wav->dataOffset, v.offset);
    EXPECT_EQ(wav->dataSize, v.size);
}

// Offsets come from the chunk sizes. A 12-byte RIFF header, a 24-byte fmt chunk and an 8-byte data
// header give 44. An 18-byte fmt body (26 with its header) and a 7-byte LIST padded to 16 give 62.
// Seven bytes of 16-bit mono report 6, dropping the last half frame.
INSTANTIATE_TEST_SUITE_P(Wav, WavAccepted, ::testing::Values(
    Valid{"Mono8", riff(chunk("fmt ", fmtBody(1, 11025, 8)) + chunk("data", samples(100))), 11025, 1, 8, 44, 100},
    Valid{"Stereo16", riff(chunk("fmt ", fmtBody(2, 22050, 16)) + chunk("data", samples(400))), 22050, 2, 16, 44, 400},
    Valid{"ExtendedFmtAndListBeforeData",
        riff(chunk("fmt ", fmtBody(1, 22050, 16) + le16(0)) + chunk("LIST", "INFOabc") + chunk("data", samples(8))),
        22050, 1, 16, 62, 8},
    Valid{"OddChunkIsPadded", riff(chunk("fmt ", fmtBody(1, 8000, 8)) + chunk("junk", "x") + chunk("data", samples(3))),
        8000, 1, 8, 54, 3},
    Valid{"PartialLastFrameDropped", riff(chunk("fmt ", fmtBody(1, 11025, 16)) + chunk("data", samples(7))),
        11025, 1, 16, 44, 6},
    Valid{"TrailingBytesAfterRiff", riff(chunk("fmt ", fmtBody(1, 11025, 8)) + chunk("data", samples(4))) + "tail",
        11025, 1, 8, 44, 4}),
    [](const auto& info) { return std::string(info.param.name); });

struct Invalid {
    const char* name;
    QByteArray wav;
};

class WavRejected : public ::testing::TestWithParam<Invalid> {};

TEST_P(WavRejected, GivesNothing)
{
    EXPECT_FALSE(parseWav(GetParam().wav).has_value());
}

// Same layout as Mono8, so its RIFF size is at byte 4, the fmt size at 16 and the data size at 40,
// where withU32At overwrites them.
const QByteArray kGood = riff(chunk("fmt ", fmtBody(1, 11025, 8)) + chunk("data", samples(100)));

// Takes wav by value, so kGood itself is never changed.
QByteArray withU32At(QByteArray wav, int at, std::uint32_t v)
{
    qToLittleEndian(v, wav.data() + at);
    return wav;
}

// kGood is 144 bytes, so setting its RIFF size of 136 to 144 overruns by 8, and a data size of 101
// overruns its 100 samples by one. NoChannels passes blockAlign 1 because the default would be 0,
// so only the channel count is wrong.
INSTANTIATE_TEST_SUITE_P(Wav, WavRejected, ::testing::Values(
    Invalid{"Empty", QByteArray()},
    Invalid{"HeaderOnly", QByteArray("RIFF")},
    Invalid{"NotRiff", "RIFX" + kGood.mid(4)},
    Invalid{"NotWave", kGood.left(8) + "AVI " + kGood.mid(12)},
    Invalid{"Truncated", kGood.left(kGood.size() - 10)},
    Invalid{"RiffSizeBeyondData", withU32At(kGood, 4, std::uint32_t(kGood.size()))},
    Invalid{"RiffSizeHuge", withU32At(kGood, 4, 0xFFFFFFFFu)},
    Invalid{"DataSizeBeyondRiff", withU32At(kGood, 40, 101)},
    Invalid{"DataSizeHuge", withU32At(kGood, 40, 0xFFFFFFF0u)},
    Invalid{"FmtSizeHuge", withU32At(kGood, 16, 0xFFFFFFFFu)},
    Invalid{"FmtTooShort", riff(chunk("fmt ", fmtBody(1, 11025, 8).left(14)) + chunk("data", samples(4)))},
    Invalid{"NoFmt", riff(chunk("data", samples(4)))},
    Invalid{"NoData", riff(chunk("fmt ", fmtBody(1, 11025, 8)))},
    Invalid{"EmptyData", riff(chunk("fmt ", fmtBody(1, 11025, 8)) + chunk("data", QByteArray()))},
    Invalid{"LessThanOneFrame", riff(chunk("fmt ", fmtBody(2, 11025, 16)) + chunk("data", samples(3)))},
    Invalid{"FloatSamples", riff(chunk("fmt ", fmtBody(1, 11025, 32, 3)) + chunk("data", samples(8)))},
    Invalid{"Compressed", riff(chunk("fmt ", fmtBody(1, 11025, 4, 2)) + chunk("data", samples(8)))},
    Invalid{"TwentyFourBit", riff(chunk("fmt ", fmtBody(1, 11025, 24)) + chunk("data", samples(9)))},
    Invalid{"ThreeChannels", riff(chunk("fmt ", fmtBody(3, 11025, 8)) + chunk("data", samples(9)))},
    Invalid{"NoChannels", riff(chunk("fmt ", fmtBody(0, 11025, 8, 1, 1)) + chunk("data", samples(9)))},
    Invalid{"ZeroRate", riff(chunk("fmt ", fmtBody(1, 0, 8)) + chunk("data", samples(9)))},
    Invalid{"HugeRate", riff(chunk("fmt ", fmtBody(1, 0x7FFFFFFF, 8, 1, 1)) + chunk("data", samples(9)))},
    Invalid{"BlockAlignWrong", riff(chunk("fmt ", fmtBody(2, 11025, 16, 1, 2)) + chunk("data", samples(8)))}),
    [](const auto& info) { return std::string(info.param.name); });

}
}
