#pragma once
#include "machine/player_record.h"

#include <cstdint>

namespace tavin {

// Each booking of money applies to the record whole or, when any value would leave
// 32 bits, not at all. `games` is a counter: at its maximum it stays there.

// The bet's money, wager += bet and bank -= bet, fits the record, and total can take the
// largest win of this bet: else no spin runs, rather than take a bet whose win could not be paid.
bool betFits(const PlayerRecord& record, std::int16_t coinMultiplier, std::int16_t waysLevel);
// The win fits where it goes, total at the booking and bank at the credit after the bet.
// A win that does not is neither booked nor credited.
bool winFits(const PlayerRecord& record, std::int32_t spinWin, std::int32_t bet);

// total += spinWin, wager += bet, bank -= bet.
bool bookSpin(PlayerRecord& record, std::int32_t spinWin, std::int32_t bet);
// The exact reverse of bookSpin, for a voided spin.
bool undoBooking(PlayerRecord& record, std::int32_t spinWin, std::int32_t bet);
// bank += spinWin, once the reels have stopped.
bool creditWin(PlayerRecord& record, std::int32_t spinWin);

// The payout governor, on the record after the booking: below 243 ways, a player returned
// at least 98 percent so far loses a win above 2.25 coins. No wager yet means no verdict.
bool governorVoids(const PlayerRecord& record, std::int16_t waysLevel, std::int32_t spinWin,
                   std::int16_t coinMultiplier);

enum class Verdict { stands, voided };

// Books the spin, counts the game and applies the governor. A voided spin leaves the
// record as it was before; the caller then redraws the whole spin, as often as it takes.
// A spin whose booking does not fit stands unbooked.
Verdict settleSpin(PlayerRecord& record, std::int16_t waysLevel, std::int16_t coinMultiplier,
                   std::int32_t spinWin);

}
