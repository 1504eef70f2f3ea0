#pragma once
#include "platform/settings_store.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QSettings;

namespace tavin::platform {

// Why the file at `path` cannot serve as the store, as a short reason; empty text
// when it does not exist or is a regular file (links followed) that reads whole.
// Nothing else is opened, so a FIFO or a device is never read or written.
std::string storeFileProblem(const QString& path);

// The per-user store as an INI file, one group per section.
class IniSettingsStore : public SettingsStore {
public:
    using FileCheck = std::function<std::string(const QString& path)>;

    // How long a save waits for the lock file that QSettings writes under: ample for
    // another instance's save, which takes milliseconds, yet short enough that a blocked
    // Exit soon ends. A lock older than half of it is one a killed save left, so such
    // a lock, even one left just now, is taken over within one wait.
    static constexpr std::chrono::milliseconds kSaveLockWait {10'000};

    // The user's own store: $XDG_CONFIG_HOME/nivat/nivat.ini.
    IniSettingsStore();
    explicit IniSettingsStore(const QString& filePath, FileCheck check = storeFileProblem,
                              std::chrono::milliseconds lockWait = kSaveLockWait);
    ~IniSettingsStore() override;

    QString fileName() const;

    std::string read(std::string_view section, std::string_view key) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;
    bool sync() override;

private:
    QString filePath_;
    FileCheck check_;
    std::chrono::milliseconds lockWait_;
    bool readable_ = false;
    // Only for reading: values written wait in `pending_` until a sync has put them on disk.
    std::unique_ptr<QSettings> settings_;
    std::vector<std::pair<QString, QString>> pending_;
};

}
