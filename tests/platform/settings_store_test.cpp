#include "platform/ini_settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavin::platform {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath("nivat/nivat.ini"); }
};

// Text a player may type as a name, and text that QSettings' INI reader
// would otherwise take for one of its own notations.
const char* const kTrickyValues[] = {
    "Anna",
    "Smith, John",
    "a,b,c",
    ",",
    "x=y",
    "semi;colon",
    "#not a comment",
    "\"quoted\"",
    "'single'",
    " leading blank",
    "trailing blank ",
    "   ",
    "back\\slash",
    "[player2]",
    "@Variant(\\0\\0\\0\\x7f)",
    "@Invalid()",
    "@ByteArray(xy)",
    "@@",
    "Zoë Ünïcode ✓ 名前",
    "-150",
    "2147483648",
    "",
};

TEST_F(SettingsStoreTest, TrickyValuesRoundTripExactlyThroughTheFile)
{
    {
        IniSettingsStore store(file());
        int i = 0;
        for (const char* value : kTrickyValues)
            store.write("player3", "k" + std::to_string(i++), value);
        ASSERT_TRUE(store.sync());
    }
    IniSettingsStore reopened(file());
    int i = 0;
    for (const char* value : kTrickyValues)
        EXPECT_EQ(reopened.read("player3", "k" + std::to_string(i++)), value);
}

TEST_F(SettingsStoreTest, MissingKeySectionOrFileReadsAsEmptyText)
{
    IniSettingsStore store(file());
    EXPECT_EQ(store.read("player1", "bank"), "");
    store.write("player1", "bank", "5000");
    EXPECT_EQ(store.read("player1", "games"), "");
    EXPECT_EQ(store.read("player2", "bank"), "");
    EXPECT_EQ(store.read("player1", "bank"), "5000");
}

TEST_F(SettingsStoreTest, SectionsAreIniGroups)
{
    IniSettingsStore store(file());
    store.write("player1", "currentplayer", "Anna");
    store.write("player6", "bank", "-150");
    ASSERT_TRUE(store.sync());
    QFile ini(file());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), "[player1]\ncurrentplayer=Anna\n\n[player6]\nbank=-150\n");
}

TEST_F(SettingsStoreTest, HandEditedBareCommasReadAsText)
{
    QDir().mkpath(dir.filePath("nivat"));
    QFile ini(file());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[player1]\ncurrentplayer=Smith,John\nbank=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
    ini.close();
    IniSettingsStore store(file());
    EXPECT_EQ(store.read("player1", "currentplayer"), "Smith,John");
    EXPECT_EQ(store.read("player1", "bank"), "5");
}

TEST_F(SettingsStoreTest, UnwritableStoreFailsToSyncAndRecoversOnceWritable)
{
    // A file where the folder should be stops even root from writing.
    QFile blocker(dir.filePath("nivat"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    IniSettingsStore store(file());
    store.write("player1", "bank", "70");
    EXPECT_FALSE(store.sync());
    EXPECT_EQ(store.read("player1", "bank"), "70");

    ASSERT_TRUE(blocker.remove());
    store.write("player1", "games", "3");
    EXPECT_TRUE(store.sync());
    IniSettingsStore reopened(file());
    EXPECT_EQ(reopened.read("player1", "bank"), "70");
    EXPECT_EQ(reopened.read("player1", "games"), "3");
}

TEST(UserSettingsStore, LivesInTheUsersConfigFolderUnderNivat)
{
    IniSettingsStore store;
    EXPECT_EQ(store.fileName(), QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/nivat/nivat.ini");
    store.write("player1", "winroll", "1");
    ASSERT_TRUE(store.sync());
    EXPECT_TRUE(QFile::exists(store.fileName()));
}

}
}
