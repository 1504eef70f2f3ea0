/*
 * Parses each of the 17 wave resources with a small RIFF reader. It checks that each one is mono
 * PCM at its expected rate, sample size and length, is neither too quiet nor clipping, and starts
 * and ends near silence. A last test checks that no two resources have the same bytes.
 */
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

struct WaveFormat {
    int format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
    QByteArray data;
};

// Little-endian read of 1 to 4 bytes: the highest byte is shifted in first, so the bytes 0x11,
// 0x2B read as 0x2B11 = 11025.
std::uint32_t le(const QByteArray& b, qsizetype at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

// Walks the chunks of a RIFF WAVE; nullopt unless the file is whole and well formed.
std::optional<WaveFormat> readWave(const QByteArray& file)
{
    if (file.size() < 12 || file.left(4) != "RIFF" || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    // The RIFF size counts everything after its own 8-byte header, so any trailing or missing
    // bytes make the file invalid.
    if (le(file, 4, 4) != static_cast<std::uint32_t>(file.size() - 8))
        return std::nullopt;
    WaveFormat w;
    bool haveFormat = false, haveData = false;
    // Walks the chunks while a full 8-byte header fits; a chunk body running past the end rejects
    // the file.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray tag = file.mid(at, 4);
        const qsizetype size = le(file, at + 4, 4);
        if (at + 8 + size > file.size())
            return std::nullopt;
        // A fmt chunk shorter than 16 bytes is skipped; a later fmt or data chunk overwrites an
        // earlier one.
        if (tag == "fmt " && size >= 16) {
            w.format = le(file, at + 8, 2);
            w.channels = le(file, at + 10, 2);
            w.rate = le(file, at + 12, 4);
            w.byteRate = le(file, at + 16, 4);
            w.blockAlign = le(file, at + 20, 2);
            w.bits = le(file, at + 22, 2);
            haveFormat = true;
        } else if (tag == "data") {
            w.data = file.mid(at + 8, size);
            haveData = true;
        }
        // Each odd-sized chunk is followed by one pad byte, so a 5-byte chunk advances 14 bytes.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return w;
}

// Sample i scaled to -1..1.
double sample(const WaveFormat& w, qsizetype i)
{
    // 8-bit samples are unsigned around 128 (0 gives -1.0, 255 about 0.992); 16-bit samples are
    // signed little-endian over 32768.
    if (w.bits == 8)
        return (static_cast<std::uint8_t>(w.data[i]) - 128) / 128.0;
    return static_cast<std::int16_t>(le(w.data, 2 * i, 2)) / 32768.0;
}

struct Expected {
    int number;
    int rate;
    int bits;
    double seconds;
};

class WaveResource : public ::testing::TestWithParam<Expected> {};

TEST_P(WaveResource, IsAMonoPcmWaveOfItsFormatAndLength)
{
    const Expected e = GetParam();
    QFile file(QStringLiteral(":/wave/RESOURCE_ID_%1").arg(e.number));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto wave = readWave(file.readAll());
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format, 1);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->rate, e.rate);
    EXPECT_EQ(wave->bits, e.bits);
    // For mono PCM a block is one sample, and the byte rate is the rate times the bytes per
    // sample.
    EXPECT_EQ(wave->blockAlign, e.bits / 8);
    EXPECT_EQ(wave->byteRate, e.rate * e.bits / 8);

    const qsizetype count = wave->data.size() / (e.bits / 8);
    // Length may differ by up to 10%: resource 101 at 0.51 s may hold between about 5060 and 6185
    // samples.
    EXPECT_NEAR(static_cast<double>(count) / e.rate, e.seconds, 0.1 * e.seconds);

    // Audible faults: a sound that clips, or that starts or stops with a jump.
    double peak = 0;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(sample(*wave, i)));
    EXPECT_GT(peak, 0.25) << "too quiet";
    EXPECT_LT(peak, 0.95) << "clips";
    // The first and last samples must lie within 0.02 of zero.
    EXPECT_LT(std::abs(sample(*wave, 0)), 0.02);
    EXPECT_LT(std::abs(sample(*wave, count - 1)), 0.02);
}

// Test names take the form RESOURCE_ID_101.
INSTANTIATE_TEST_SUITE_P(AllSeventeen, WaveResource,
    ::testing::Values(Expected{101, 11025, 8, 0.51}, Expected{102, 11025, 8, 2.22},
                      Expected{103, 11025, 8, 2.92}, Expected{104, 11025, 8, 18.19},
                      Expected{105, 11025, 8, 22.32}, Expected{106, 11025, 8, 1.16},
                      Expected{107, 11025, 8, 9.10}, Expected{108, 11025, 8, 18.15},
                      Expected{109, 11025, 8, 5.88}, Expected{110, 11025, 8, 13.17},
                      Expected{111, 11025, 8, 8.33}, Expected{112, 11025, 8, 10.62},
                      Expected{113, 11025, 8, 0.35}, Expected{114, 11025, 8, 0.28},
                      Expected{115, 22050, 16, 0.06}, Expected{116, 11025, 8, 0.44},
                      Expected{117, 11025, 8, 0.63}),
    [](const auto& info) { return "RESOURCE_ID_" + std::to_string(info.param.number); });

// The game tells its sounds apart by their bytes.
TEST(WaveResources, AreAllDifferent)
{
    std::vector<QByteArray> seen;
    for (int n = 101; n <= 117; ++n) {
        QFile file(QStringLiteral(":/wave/RESOURCE_ID_%1").arg(n));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << n;
        const QByteArray bytes = file.readAll();
        // Each file is compared with every file before it; one equal pair fails the test.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), bytes), 0) << n;
        seen.push_back(bytes);
    }
}

}
