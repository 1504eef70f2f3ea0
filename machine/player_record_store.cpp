/*
 * Loads and saves a PlayerRecord in a settings store, with one section per slot and one key per
 * field. Each numeric key is parsed strictly to its field's width, and a key that fails leaves
 * that field as it was. Saving first checks that the slot text is 1 to 6, then writes all eight
 * keys and syncs.
 */
#include "machine/player_record_store.h"

#include <charconv>
#include <iostream>
#include <limits>

namespace tavin {

namespace {

template <typename Int>
std::optional<Int> parseStrict(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes no "+" or blanks; a lone "-" or "" fails too.
    long long value = 0;
    // The text is parsed into long long and range-checked afterwards, so the same code serves both
    // widths; for example, "40000" parses but is above 32767, so it is rejected for int16 fields.
    auto [end, ec] = std::from_chars(first, last, value);
    // end != last rejects trailing text such as "12a", so only the whole string counts as a
    // number.
    if (ec != std::errc() || end != last || first == last)
        return std::nullopt;
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(value);
}

template <typename Int>
void readInto(const platform::SettingsStore& store, const std::string& section, const char* key, Int& target)
{
    // A failed parse skips the assignment, which is how a bad key leaves the caller's value in
    // place.
    if (auto value = parseStrict<Int>(store.read(section, key)))
        target = *value;
}

}

std::string playerSection(int slot) { return "player" + std::to_string(slot); }

std::optional<std::int16_t> parseInt16(const std::string& text) { return parseStrict<std::int16_t>(text); }
std::optional<std::int32_t> parseInt32(const std::string& text) { return parseStrict<std::int32_t>(text); }

void LoadPlayerRecord(const platform::SettingsStore& store, int slot, PlayerRecord& record)
{
    const std::string section = playerSection(slot);
    readInto(store, section, "winroll", record.winroll);
    readInto(store, section, "reelspeed", record.reelspeed);
    readInto(store, section, "amountinvested", record.amountinvested);
    readInto(store, section, "wager", record.wager);
    readInto(store, section, "total", record.total);
    readInto(store, section, "bank", record.bank);
    readInto(store, section, "games", record.games);
    // The name is taken as read, with no check on its text.
    record.currentplayer = store.read(section, "currentplayer");
}

bool SavePlayerRecord(platform::SettingsStore& store, const std::string& playerslot, const PlayerRecord& record)
{
    auto slot = parseInt32(playerslot);
    // For example, "7", "0" or "x" is rejected before any write, so the store is left untouched.
    if (!slot || *slot < 1 || *slot > 6) {
        std::cerr << "slot-tavin: no player slot \"" << playerslot << "\"; the record was not saved\n";
        return false;
    }
    const std::string section = playerSection(*slot);
    store.write(section, "winroll", std::to_string(record.winroll));
    store.write(section, "reelspeed", std::to_string(record.reelspeed));
    store.write(section, "amountinvested", std::to_string(record.amountinvested));
    store.write(section, "wager", std::to_string(record.wager));
    store.write(section, "total", std::to_string(record.total));
    store.write(section, "bank", std::to_string(record.bank));
    store.write(section, "games", std::to_string(record.games));
    store.write(section, "currentplayer", record.currentplayer);
    // A failed sync reports false even though all eight writes were issued.
    if (!store.sync()) {
        std::cerr << "slot-tavin: the player record of slot " << *slot << " could not be saved\n";
        return false;
    }
    return true;
}

}
