#include "platform/ini_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace tavin::platform {

namespace {

QString path(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + u'/'
        + QString::fromUtf8(key.data(), qsizetype(key.size()));
}

// The file QSettings picks for the user's "nivat" INI store, found without opening
// anything: a QSettings for it reads that file and others at once, FIFOs too.
QString userStorePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QFileInfo(folder + "/nivat/nivat.ini").absoluteFilePath();
}

std::string errorText(int error) { return std::strerror(error); }

// Why a save cannot start; empty text once the lock file QSettings writes under
// could be taken. QSettings itself waits on that lock without end, also on a stale
// one it cannot remove, so it is taken here first, for a while only.
std::string lockProblem(const QString& filePath, std::chrono::milliseconds wait)
{
    const QFileInfo file(filePath);
    // QSettings makes a missing folder before it locks; the lock file needs it first.
    if (!QDir().mkpath(file.absolutePath()))
        return "its folder could not be made";
    const QString lockName = file.absoluteFilePath() + ".lock";
    QLockFile lock(lockName);
    lock.setStaleLockTime(wait / 2);   // see kSaveLockWait
    if (lock.tryLock(wait))
        return {};   // let go on return, for QSettings to take as it writes
    return "its lock file " + lockName.toStdString()
        + (lock.error() == QLockFile::LockFailedError ? " could not be taken" : " could not be made");
}

// Reads the open file to its end; empty text when every byte came in.
std::string readWhole(int fd)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return {};
        if (n < 0 && errno != EINTR)
            return errorText(errno);
    }
}

}

std::string storeFileProblem(const QString& filePath)
{
    const QByteArray name = QFile::encodeName(filePath);
    struct stat info {};
    // No such file, or a file where a folder of its path should be: nothing to read yet.
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::string() : errorText(errno);
    if (::stat(name.constData(), &info) != 0)
        return errorText(errno);
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    // O_NONBLOCK: should a FIFO take the file's place meanwhile, opening it does not wait.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errorText(errno);
    std::string problem;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        problem = "not a regular file";
    else
        problem = readWhole(fd);
    ::close(fd);
    return problem;
}

IniSettingsStore::IniSettingsStore() : IniSettingsStore(userStorePath()) {}

IniSettingsStore::IniSettingsStore(const QString& filePath, FileCheck check, std::chrono::milliseconds lockWait)
    : filePath_(filePath), check_(std::move(check)), lockWait_(lockWait)
{
    const std::string problem = check_(filePath_);
    readable_ = problem.empty();
    if (!readable_) {
        std::cerr << "slot-tavin: cannot read the player records in " << filePath_.toStdString() << " ("
                  << problem << "); this run will not write over them\n";
        return;
    }
    settings_ = std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
    // Parse every section now, so that a format error of the file shows on this
    // reading handle and never on a handle that writes.
    settings_->allKeys();
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::fileName() const
{
    return filePath_;
}

std::string IniSettingsStore::read(std::string_view section, std::string_view key) const
{
    const QString where = path(section, key);
    for (const auto& [k, value] : pending_)
        if (k == where)
            return value.toStdString();
    if (!settings_)
        return {};
    const QVariant value = settings_->value(where);
    // What QSettings writes always reads back as a string; a hand-edited
    // line with bare commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
}

void IniSettingsStore::write(std::string_view section, std::string_view key, std::string_view value)
{
    const QString where = path(section, key);
    const QString text = QString::fromUtf8(value.data(), qsizetype(value.size()));
    for (auto& [k, v] : pending_)
        if (k == where) {
            v = text;
            return;
        }
    pending_.emplace_back(where, text);
}

bool IniSettingsStore::sync()
{
    const std::string name = filePath_.toStdString();
    if (!readable_) {
        std::cerr << "slot-tavin: " << name << " was left alone: it could not be read at start-up\n";
        return false;
    }
    if (const std::string problem = check_(filePath_); !problem.empty()) {
        std::cerr << "slot-tavin: " << name << " was left alone: " << problem << '\n';
        return false;
    }
    if (pending_.empty())
        return true;
    if (const std::string problem = lockProblem(filePath_, lockWait_); !problem.empty()) {
        std::cerr << "slot-tavin: could not write " << name << ": " << problem << '\n';
        return false;
    }
    // A QSettings keeps its first error, and a format error met on reading the file
    // again would hide a failed write. So each try writes through a fresh handle; the
    // file just read again, the second try meets no format error.
    for (int attempt = 0; attempt < 2 && !pending_.empty(); ++attempt) {
        QSettings writer(filePath_, QSettings::IniFormat);
        for (const auto& [key, value] : pending_)
            writer.setValue(key, value);
        writer.sync();
        if (writer.status() == QSettings::NoError)
            pending_.clear();
        else if (writer.status() == QSettings::AccessError)
            break;
    }
    if (!pending_.empty()) {
        std::cerr << "slot-tavin: could not write " << name << '\n';
        return false;
    }
    return true;
}

}
