/*
 * Exercises the INI-backed settings store against real files: text values that look like INI or
 * QSettings notation, missing entries, the on-disk group layout, hand-edited files, a write that
 * fails and later succeeds, the default location under XDG_CONFIG_HOME, and config paths that are
 * FIFOs. The FIFO cases run the store on another thread under a watchdog, so that an open which
 * blocks turns into a failure instead of a test that never ends.
 */
#include "platform/ini_settings_store.h"
#include "tests/platform/hang_watchdog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavin::platform {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The fixture does not make the nivat folder, so a passing sync shows that the store creates
    // it.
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
    // Before anything is written, a read is empty text.
    EXPECT_EQ(store.read("player1", "bank"), "");
    store.write("player1", "bank", "5000");
    // A key that was never written is empty even in a section that exists.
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
    // Each section is written as a [name] header followed by key=value lines, with one blank line
    // between sections, and the negative number as plain text.
    EXPECT_EQ(ini.readAll(), "[player1]\ncurrentplayer=Anna\n\n[player6]\nbank=-150\n");
}

TEST_F(SettingsStoreTest, HandEditedBareCommasReadAsText)
{
    QDir().mkpath(dir.filePath("nivat"));
    QFile ini(file());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The unquoted comma would be read by QSettings alone as a list, and the store has to return
    // the whole text.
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
    // A failed sync keeps the written value readable in memory.
    EXPECT_EQ(store.read("player1", "bank"), "70");

    ASSERT_TRUE(blocker.remove());
    store.write("player1", "games", "3");
    // Once the blocker is gone, sync writes the earlier unsaved value together with the new one.
    EXPECT_TRUE(store.sync());
    IniSettingsStore reopened(file());
    EXPECT_EQ(reopened.read("player1", "bank"), "70");
    EXPECT_EQ(reopened.read("player1", "games"), "3");
}

TEST(UserSettingsStore, LivesInTheUsersConfigFolderUnderNivat)
{
    IniSettingsStore store;
    // The default file lies at XDG_CONFIG_HOME/nivat/nivat.ini.
    EXPECT_EQ(store.fileName(), QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/nivat/nivat.ini");
    store.write("player1", "winroll", "1");
    ASSERT_TRUE(store.sync());
    EXPECT_TRUE(QFile::exists(store.fileName()));
}

// FIFOs where the user's config files may be, relative to XDG_CONFIG_HOME.
struct FifoLayout {
    const char* name;
    std::vector<const char*> fifos;
    bool readable;
    friend void PrintTo(const FifoLayout& l, std::ostream* os) { *os << l.name; }
};

bool isFifo(const QString& path)
{
    struct stat info {};
    // lstat looks at the path itself, without following a link.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Opening a FIFO to read waits for a writer; one that opens and closes lets it go with no data.
void letReadersGo(const QStringList& fifos)
{
    for (const QString& fifo : fifos) {
        // O_NONBLOCK makes the open return at once, failing when no reader waits; when a reader is
        // blocked, this open and close free it with an empty read.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
}

// The user's own store, under a config folder of the test's own.
class UserStoreBesideFifos : public ::testing::TestWithParam<FifoLayout> {
protected:
    void SetUp() override
    {
        // The caller's value is kept so that TearDown can put it back, or unset the variable if it
        // was not set.
        if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            saved_ = qgetenv("XDG_CONFIG_HOME");
        // Points the user store at this test's empty temporary folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void TearDown() override
    {
        if (saved_)
            qputenv("XDG_CONFIG_HOME", *saved_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QTemporaryDir config;

private:
    std::optional<QByteArray> saved_;
};

TEST_P(UserStoreBesideFifos, OpensNoFifoAndReportsWhatItCannotRead)
{
    const FifoLayout& c = GetParam();
    ASSERT_TRUE(QDir(config.path()).mkpath("nivat"));
    QStringList fifos;
    for (const char* name : c.fifos) {
        fifos << config.filePath(name);
        // Each listed path is made a FIFO before the store is opened.
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifos.back()).constData(), 0644), 0);
    }

    struct Used {
        QString fileName;
        bool synced;
    };
    ::testing::internal::CaptureStderr();
    // The store runs on its own thread so that a blocking FIFO open cannot stop the test thread.
    auto work = std::async(std::launch::async, [] {
        IniSettingsStore store;
        store.write("player1", "bank", "77");
        return Used{store.fileName(), store.sync()};
    });
    // If the work is still running after the watchdog's wait, each FIFO is opened for writing
    // until the store returns.
    const bool hung = hungUntilReleased(work, [&] { letReadersGo(fifos); });
    const Used used = work.get();
    const std::string report = ::testing::internal::GetCapturedStderr();

    ASSERT_FALSE(hung) << "the store waited on a FIFO";
    EXPECT_EQ(used.fileName.toStdString(), config.filePath("nivat/nivat.ini").toStdString());
    // Sync fails only when the store's own file is a FIFO; a FIFO named nivat.ini directly in the
    // config folder does not get in its way.
    EXPECT_EQ(used.synced, c.readable);
    // The report appears exactly when the records cannot be read.
    EXPECT_EQ(report.find("cannot read the player records") == std::string::npos, c.readable) << report;
    // The store must leave every FIFO as it found it, not replace it with a regular file.
    for (const QString& fifo : fifos)
        EXPECT_TRUE(isFifo(fifo)) << fifo.toStdString();
}

// The lambda names each case after its layout.
INSTANTIATE_TEST_SUITE_P(ConfigFolder, UserStoreBesideFifos, ::testing::Values(
    FifoLayout{"atTheStoreAndBesideItsFolder", {"nivat/nivat.ini", "nivat.ini"}, false},
    FifoLayout{"onlyBesideItsFolder", {"nivat.ini"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}
}
