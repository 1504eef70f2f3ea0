#pragma once
#include <string>
#include <string_view>

namespace tavin::platform {

// The per-user store of text values addressed by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Empty text when the key is missing.
    virtual std::string read(std::string_view section, std::string_view key) const = 0;
    virtual void write(std::string_view section, std::string_view key, std::string_view value) = 0;
    // Pushes what was written to disk; false when it is not on disk. A store that
    // could not be read at start-up is never written over and always answers false.
    virtual bool sync() = 0;
};

}
