/*
 * Checks SoundBank against a FakeSoundOutput that records each buffer played, the number of stops
 * and whether a sound is playing. load() must come before play(), and every number from kFirst to
 * kLast plays its resource's bytes whole. Numbers outside that range stay silent, and a bank
 * pointed at a folder still loads the files that exist there.
 */
#include "shell/sound_bank.h"
#include "tests/support/fake_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavin::test {
namespace {

QByteArray resource(int number)
{
    // Reads a sound's bytes from the Qt resources; an unreadable resource gives an empty array.
    QFile file(QStringLiteral(":/wave/RESOURCE_ID_%1").arg(number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SoundBankTest : public ::testing::Test {
protected:
    FakeSoundOutput output;
};

TEST_F(SoundBankTest, PlaysEachSoundFromItsWholeResource)
{
    SoundBank bank(output);
    bank.load();
    for (int n = SoundBank::kFirst; n <= SoundBank::kLast; ++n) {
        ASSERT_TRUE(bank.play(Sound{n})) << n;
        ASSERT_FALSE(output.played.back().isEmpty()) << n;
        EXPECT_EQ(output.played.back(), resource(n)) << n;
    }
    // Seventeen plays, one per number from kFirst to kLast.
    EXPECT_EQ(output.played.size(), 17u);
}

TEST_F(SoundBankTest, StopsThroughTheOutput)
{
    SoundBank bank(output);
    bank.load();
    bank.play(Sound::jingleBand9);
    bank.stop();
    EXPECT_EQ(output.stops, 1);
    EXPECT_FALSE(output.playing);
}

TEST_F(SoundBankTest, StaysSilentBeforeLoadingAndOutsideTheNumbers)
{
    SoundBank bank(output);
    EXPECT_FALSE(bank.play(Sound::welcome));
    bank.load();
    EXPECT_FALSE(bank.play(Sound{100}));
    EXPECT_FALSE(bank.play(Sound{118}));
    EXPECT_TRUE(bank.buffer(Sound{0}).isEmpty());
    EXPECT_TRUE(output.played.empty());
}

TEST_F(SoundBankTest, AMissingResourceIsSilentAndTheOthersStillLoad)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int n = SoundBank::kFirst; n <= SoundBank::kLast; ++n) {
        // Sound 113 is left out of the folder. The bank is then built with the folder path plus a
        // separator as its file prefix.
        if (n == 113)
            continue;
        QFile copy(folder.filePath(QStringLiteral("RESOURCE_ID_%1").arg(n)));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(resource(n));
    }
    SoundBank bank(output, folder.path() + QDir::separator());
    bank.load();

    // refusal is 113, so it plays nothing, while 112 and 114 play their copied bytes.
    EXPECT_FALSE(bank.play(Sound::refusal));
    EXPECT_TRUE(output.played.empty());
    EXPECT_TRUE(bank.play(Sound::jingleBand12));
    EXPECT_TRUE(bank.play(Sound::reelStop));
    ASSERT_EQ(output.played.size(), 2u);
    EXPECT_EQ(output.played[0], resource(112));
    EXPECT_EQ(output.played[1], resource(114));
}

}
}
