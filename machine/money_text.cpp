/*
 * Turns cent amounts into label text. centsText gives the bare integer, and dollarsText gives a "$
 * " amount whose fraction drops trailing zeros.
 */
#include "machine/money_text.h"

namespace tavin {

std::string centsText(std::int64_t cents) { return std::to_string(cents); }

std::string dollarsText(std::int64_t cents, const std::string& decimalSeparator)
{
    const bool negative = cents < 0;
    // The sign is flipped in unsigned arithmetic, so even the most negative int64 gets a
    // magnitude.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string text = "$ ";
    if (negative)
        text += '-';
    text += std::to_string(magnitude / 100);
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    // For example, 5010 cents gives "$ 50" plus the separator plus "1", while 5000 cents stops at
    // "$ 50".
    if (fraction != 0) {
        text += decimalSeparator;
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

}
