#pragma once

namespace tavin {

// Suits by their card number; hearts and diamonds are red, clubs and spades black.
enum class Suit : int { hearts = 1, clubs = 2, diamonds = 3, spades = 4 };

// One uniform value in [0, 1) makes every suit equally likely.
Suit drawSuit(double uniform);

bool isRed(Suit suit);

// In imagelistcards: the ace of a suit, its tile, and the joker.
int cardImage(Suit suit);
int tileImage(Suit suit);
constexpr int kJokerImage = 5;

}
