#pragma once
#include "platform/settings_store.h"
#include "machine/player_record.h"

#include <optional>
#include <string>

namespace tavin {

// Section of the settings store that holds slot n: "player1" .. "player6".
std::string playerSection(int slot);

// Strict decimal text to an integer of the given width: an optional "-" and
// digits, nothing else. Empty when the text is no such number or does not fit.
std::optional<std::int16_t> parseInt16(const std::string& text);
std::optional<std::int32_t> parseInt32(const std::string& text);

// Reads each of the eight keys of slot n on its own; a key that is missing,
// empty, not a number or out of range leaves its value as it was.
void LoadPlayerRecord(const platform::SettingsStore& store, int slot, PlayerRecord& record);

// Writes the eight keys to the section of `playerslot` and syncs the store.
// False when nothing could be written or the store failed; that is reported on stderr.
bool SavePlayerRecord(platform::SettingsStore& store, const std::string& playerslot, const PlayerRecord& record);

}
