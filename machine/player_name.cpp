/*
 * Checks a player name's length in Unicode code points by counting each UTF-8 byte that is not a
 * continuation byte.
 */
#include "machine/player_name.h"

#include <cstddef>

namespace tavin {

namespace {
constexpr std::size_t kLongestName = 12;

std::size_t codePoints(std::string_view utf8)
{
    std::size_t count = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80)   // every byte but a continuation byte starts a code point
            ++count;
    return count;
}
}

NameCheck checkName(std::string_view utf8)
{
    const std::size_t length = codePoints(utf8);
    if (length == 0)
        return NameCheck::empty;
    // For example, "é" is two bytes but counts as one, and any name of 1 to 12 code points yields
    // taken.
    return length > kLongestName ? NameCheck::tooLong : NameCheck::taken;
}

}
