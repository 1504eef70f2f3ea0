#pragma once
#include "gamble/card_draw.h"
#include "machine/sound_names.h"

namespace tavin {

// What a pick stakes on: a colour (pays double) or one suit (pays four times).
struct Pick {
    enum class Kind { red, black, suit };
    Kind kind;
    Suit suit = Suit::hearts;   // for Kind::suit only
};

bool pickWins(const Pick& pick, Suit drawn);
int pickFactor(const Pick& pick);
Sound pickWinSound(const Pick& pick);

}
