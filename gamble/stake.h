#pragma once
#include "machine/player_record.h"

#include <cstdint>
#include <optional>

namespace tavin {

// stake x factor, when it fits 32 bits.
std::optional<std::int32_t> multipliedStake(std::int32_t stake, int factor);

// A won pick is offered only when it can be paid in full: the stake times the factor,
// and then bank + stake and total + stake - spinWin at TAKE WIN, all within 32 bits.
bool winPayable(std::int32_t stake, int factor, const PlayerRecord& record, std::int32_t spinWin);

// TAKE WIN: the stake back into bank and total counting it instead of the spin's win.
// Each value that would leave 32 bits keeps its value.
void takeWin(PlayerRecord& record, std::int32_t stake, std::int32_t spinWin);

// Double Up: the spin's win out of the credit; a bank that would leave 32 bits keeps its value.
void stakeWin(PlayerRecord& record, std::int32_t stake);

}
