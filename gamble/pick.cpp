/*
 * Decides a gamble pick against the drawn suit, with colours judged by isRed and a suit by
 * equality; a suit pays four times and a colour twice, and black has its own win sound.
 */
#include "gamble/pick.h"

namespace tavin {

bool pickWins(const Pick& pick, Suit drawn)
{
    switch (pick.kind) {
    case Pick::Kind::red: return isRed(drawn);
    case Pick::Kind::black: return !isRed(drawn);
    case Pick::Kind::suit: return drawn == pick.suit;
    }
    // Reached only for a kind value outside the three enumerators, which then never wins.
    return false;
}

int pickFactor(const Pick& pick) { return pick.kind == Pick::Kind::suit ? 4 : 2; }

Sound pickWinSound(const Pick& pick) { return pick.kind == Pick::Kind::black ? Sound::blackWin : Sound::redOrSuitWin; }

}
