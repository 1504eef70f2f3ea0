#pragma once
#include "machine/player_record.h"
#include "platform/settings_store.h"

namespace tavin {

// The record of a slot as the options window's slot choice reads it: zeros and
// no name, then every stored key that reads. A reel speed or any later key
// that does not read leaves the reel speed at 1, so a slot never saved loads
// as zeros with speed 1.
PlayerRecord loadSelectedSlot(const platform::SettingsStore& store, int slot);

}
