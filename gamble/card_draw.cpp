#include "gamble/card_draw.h"

#include <algorithm>

namespace tavin {

Suit drawSuit(double uniform)
{
    // A source that rounds up to 1.0 still draws spades, not a fifth suit.
    const int n = std::clamp(static_cast<int>(uniform * 4) + 1, 1, 4);
    return static_cast<Suit>(n);
}

bool isRed(Suit suit) { return suit == Suit::hearts || suit == Suit::diamonds; }

int cardImage(Suit suit) { return static_cast<int>(suit); }
int tileImage(Suit suit) { return static_cast<int>(suit) + 5; }

}
