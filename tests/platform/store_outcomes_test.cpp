// What the store reads, whether its save writes, and what it reports, over real files.
#include "platform/ini_settings_store.h"
#include "tests/platform/hang_watchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tavin::platform {
namespace {

using namespace std::chrono_literals;

// Every case that can read the file expects this bank, 5000.
const QByteArray kStored = "[player1]\nbank=5000\n";

// Short, so that a lock that cannot be taken fails the save soon. A lock left a moment
// ago is taken over at half of it.
constexpr std::chrono::milliseconds kLockWait = 1s;

// Root ignores file and folder modes, which is why some rows carry root-only expectations.
bool runningAsRoot() { return ::geteuid() == 0; }

// An ASSERT here ends only this helper, not the calling test or layout.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives a marker instead of empty bytes when the file cannot be opened, so a failed read does not
// pass as empty contents.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A socket node: not a regular file, and harmless should anything write over it.
void makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // Strictly less keeps at least one zero byte after the copied path in the zeroed sun_path.
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // bind creates the socket node at the path; closing the descriptor leaves the node in place.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Dates a lock file an hour back, long past any stale time.
void ageAnHour(const QString& path)
{
    // Both the access and modification times are set; flag 0 makes the call follow a symbolic
    // link.
    const timespec hourAgo {::time(nullptr) - 3600, 0};
    const timespec times[2] {hourAgo, hourAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// One row of the table: the folder it lays out, the bank the read must give, whether sync must
// succeed, and the stderr fragment a failed save must print.
struct Outcome {
    const char* name;
    // Lays out the folder and gives the store's path; the file the save may change is `dir/target`.
    std::function<void(const QDir& dir)> lay;
    const char* bankRead;
    bool saved;
    const char* reported;   // a part of what stderr says when nothing was saved; a save says nothing
    // Root reads every file, so there the unreadable case is a check that fails.
    bool failTheCheckAsRoot = false;
    // When true and running as root, the expected sync result is true whatever saved says.
    bool savedAsRoot = false;
    friend void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }
};

class StoreOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(StoreOutcome, ReadsSavesAndReportsAsTheFileAllows)
{
    const Outcome& c = GetParam();
    QTemporaryDir temp;
    const QDir dir(temp.path());
    c.lay(dir);
    const QString store = dir.filePath("nivat.ini");
    const QString target = dir.filePath("target");
    const QFileInfo before(target);
    // Only a readable regular file is read beforehand; opening a fifo for reading would wait for a
    // writer.
    const QByteArray bytesBefore = before.isFile() && before.isReadable() ? contents(target) : QByteArray();

    // As root the mode-0 file is readable, so the unreadable row swaps in a check that reports a
    // permission error.
    IniSettingsStore::FileCheck check = storeFileProblem;
    if (c.failTheCheckAsRoot && runningAsRoot())
        check = [](const QString&) { return std::string("Permission denied"); };
    const bool saved = runningAsRoot() && c.savedAsRoot ? true : c.saved;

    struct Used {
        std::string bank;
        bool synced;
    };
    ::testing::internal::CaptureStderr();
    // The store works on its own thread, so a save waiting on its lock does not stall this one.
    // The read comes before the write, so it shows what the file held at start.
    auto work = std::async(std::launch::async, [&] {
        IniSettingsStore settings(store, check, kLockWait);
        Used used {settings.read("player1", "bank"), false};
        settings.write("player1", "bank", "77");
        used.synced = settings.sync();
        return used;
    });
    const QString lock = store + ".lock";
    // The callback given here deletes the lock whether it is a file or a folder.
    const bool hung = hungUntilReleased(work, [&] {
        QFile::remove(lock);
        QDir(lock).removeRecursively();
    });
    const auto [bank, synced] = work.get();
    const std::string report = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(hung) << "the save waited on its lock file for ever";
    EXPECT_EQ(bank, c.bankRead);
    EXPECT_EQ(synced, saved);
    // A save prints nothing; otherwise the row's fragment must appear somewhere in what was
    // printed.
    if (saved) {
        EXPECT_EQ(report, "");
    } else {
        EXPECT_NE(report.find(c.reported), std::string::npos) << report;
    }

    ::chmod(QFile::encodeName(target).constData(), 0644);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    // File and folder modes were put back just above, so these checks can read the target.
    const QFileInfo after(target);
    EXPECT_EQ(after.isFile(), before.isFile()) << "the target changed kind";
    // If the store path is still a link, it must still lead to the target.
    EXPECT_TRUE(!QFileInfo(store).isSymLink() || QFileInfo(store).symLinkTarget() == target);
    if (before.isFile() && saved) {
        EXPECT_TRUE(contents(target).contains("bank=77"));
    }
    // A failed save must leave the target's bytes as they were; this is skipped when none could be
    // read beforehand.
    if (before.isFile() && !saved && !bytesBefore.isEmpty()) {
        EXPECT_EQ(contents(target), bytesBefore);
    }
}

// Makes nivat.ini a symbolic link that points at target.
void storeIsTarget(const QDir& dir) { ASSERT_TRUE(QFile::link(dir.filePath("target"), dir.filePath("nivat.ini"))); }

// Rows whose sync must succeed give nullptr as the fragment, since the fragment is only searched
// for after a failed save. The last row's lock file is fresh and empty, and it must not stop the
// save.
INSTANTIATE_TEST_SUITE_P(Files, StoreOutcome, ::testing::Values(
    Outcome{"unreadable",
        [](const QDir& dir) {
            // The data is written under the store's name, moved to target and reached through the
            // link. Mode 0 then makes it unreadable, so the read gives nothing and the save is
            // expected to fail.
            put(dir.filePath("nivat.ini"), kStored);
            ASSERT_TRUE(QFile::rename(dir.filePath("nivat.ini"), dir.filePath("target")));
            storeIsTarget(dir);
            ::chmod(QFile::encodeName(dir.filePath("target")).constData(), 0);
        },
        "", false, "was left alone: it could not be read at start-up", true},
    Outcome{"byteOrderMark",
        [](const QDir& dir) { put(dir.filePath("target"), "\xEF\xBB\xBF" + kStored); storeIsTarget(dir); },
        "5000", true, nullptr},
    Outcome{"lineWithoutEqualsInAnotherSection",
        [](const QDir& dir) { put(dir.filePath("target"), kStored + "[player2]\njust words\nbank=1\n"); storeIsTarget(dir); },
        "5000", true, nullptr},
    Outcome{"linkToARegularFile",
        [](const QDir& dir) { put(dir.filePath("target"), kStored); storeIsTarget(dir); },
        "5000", true, nullptr},
    Outcome{"linkToAFifo",
        [](const QDir& dir) { ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("target")).constData(), 0644), 0); storeIsTarget(dir); },
        "", false, "not a regular file"},
    Outcome{"aFifo",
        [](const QDir& dir) { ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("nivat.ini")).constData(), 0644), 0); },
        "", false, "not a regular file"},
    Outcome{"linkToADeviceLikeNode",
        [](const QDir& dir) { makeSocket(dir.filePath("target")); storeIsTarget(dir); },
        "", false, "not a regular file"},
    Outcome{"readOnlyFolder",
        [](const QDir& dir) {
            // With the folder at 0555 nothing new can be made in it, so the read still gives 5000
            // but the save fails, except as root.
            put(dir.filePath("target"), kStored);
            storeIsTarget(dir);
            ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
        },
        "5000", false, "could not write", false, true},
    Outcome{"lockFileIsAnOldFolder",
        [](const QDir& dir) {
            put(dir.filePath("target"), kStored);
            storeIsTarget(dir);
            // A folder used as the lock, dated long past its stale time, still cannot be taken,
            // and the save must fail instead of waiting on it.
            ASSERT_TRUE(dir.mkdir("nivat.ini.lock"));
            ageAnHour(dir.filePath("nivat.ini.lock"));
        },
        "5000", false, "nivat.ini.lock could not be taken"},
    Outcome{"staleLockInAReadOnlyFolder",
        [](const QDir& dir) {
            put(dir.filePath("target"), kStored);
            storeIsTarget(dir);
            // The stale lock file cannot be removed from a read-only folder, so the save fails; as
            // root it is expected to succeed.
            put(dir.filePath("nivat.ini.lock"), "");
            ageAnHour(dir.filePath("nivat.ini.lock"));
            ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
        },
        "5000", false, "nivat.ini.lock could not be taken", false, true},
    Outcome{"emptyLockLeftByAKilledSave",
        [](const QDir& dir) { put(dir.filePath("target"), kStored); storeIsTarget(dir); put(dir.filePath("nivat.ini.lock"), ""); },
        "5000", true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreLock, ASaveWaitsForALiveHolderAndThenWrites)
{
    QTemporaryDir temp;
    const QString store = QDir(temp.path()).filePath("nivat.ini");
    put(store, kStored);
    // The holder takes the lock on this thread; letGo reads the store just before releasing it 200
    // ms later.
    QLockFile holder(store + ".lock");
    ASSERT_TRUE(holder.tryLock());
    QByteArray whenLetGo;
    std::thread letGo([&] {
        std::this_thread::sleep_for(200ms);
        whenLetGo = contents(store);
        holder.unlock();
    });

    // Far longer than the hold, and so is its stale time: the lock is waited for, never taken over.
    IniSettingsStore settings(store, storeFileProblem, 20s);
    settings.write("player1", "bank", "77");
    // If sync wrote before the unlock, whenLetGo would already hold bank=77.
    const bool synced = settings.sync();
    letGo.join();

    EXPECT_TRUE(synced);
    EXPECT_EQ(whenLetGo, kStored) << "the save wrote while the lock was held";
    EXPECT_TRUE(contents(store).contains("bank=77"));
}

}
}
