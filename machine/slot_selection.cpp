#include "machine/slot_selection.h"

#include "machine/player_record_store.h"


namespace tavin {

PlayerRecord loadSelectedSlot(const platform::SettingsStore& store, int slot)
{
    PlayerRecord record;
    LoadPlayerRecord(store, slot, record);
    const std::string section = playerSection(slot);
    // The reel speed is read second; a failed winroll before it does not stick.
    if (!parseInt16(store.read(section, "reelspeed")))
        record.reelspeed = 1;
    for (const char* key : {"amountinvested", "wager", "total", "bank", "games"})
        if (!parseInt32(store.read(section, key)))
            record.reelspeed = 1;
    return record;
}

}
