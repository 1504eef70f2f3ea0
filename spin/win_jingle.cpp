/*
 * Maps a spin's win in cents to a jingle. A win of zero or less gets none; any other win gets the
 * first band whose upper bound it does not exceed, so 250 gets the 300 band. Wins above 1500 get
 * jingleBand12.
 */
#include "spin/win_jingle.h"

#include <array>

namespace tavin {

std::optional<Sound> winJingle(std::int32_t spinWin)
{
    struct Band {
        std::int32_t upTo;
        Sound sound;
    };
    constexpr std::array<Band, 11> bands{{
        {20, Sound::welcome}, {50, Sound::jingleBand2}, {100, Sound::jingleBand3}, {150, Sound::jingleBand4},
        {200, Sound::jingleBand5}, {300, Sound::jingleBand6}, {400, Sound::jingleBand7}, {600, Sound::jingleBand8},
        {700, Sound::jingleBand9}, {900, Sound::jingleBand10}, {1500, Sound::jingleBand11},
    }};
    if (spinWin <= 0)
        return std::nullopt;
    for (const Band& b : bands)
        if (spinWin <= b.upTo)
            return b.sound;
    return Sound::jingleBand12;
}

}
