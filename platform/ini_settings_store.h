#pragma once
#include "platform/settings_store.h"

#include <QString>
#include <memory>

class QSettings;

namespace tavin::platform {

// The per-user store as an INI file, one group per section.
class IniSettingsStore : public SettingsStore {
public:
    // The user's own store: $XDG_CONFIG_HOME/nivat/nivat.ini.
    IniSettingsStore();
    explicit IniSettingsStore(const QString& filePath);
    ~IniSettingsStore() override;

    QString fileName() const;

    std::string read(std::string_view section, std::string_view key) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;
    bool sync() override;

private:
    QString filePath_;
    std::unique_ptr<QSettings> settings_;
};

}
