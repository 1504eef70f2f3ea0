#include "spin/win_jingle.h"

#include <array>

namespace tavin {

std::optional<int> winJingle(std::int32_t spinWin)
{
    struct Band {
        std::int32_t upTo;
        int sound;
    };
    constexpr std::array<Band, 11> bands{{
        {20, 101}, {50, 106}, {100, 102}, {150, 103}, {200, 109}, {300, 111},
        {400, 110}, {600, 108}, {700, 104}, {900, 107}, {1500, 105},
    }};
    if (spinWin <= 0)
        return std::nullopt;
    for (const Band& b : bands)
        if (spinWin <= b.upTo)
            return b.sound;
    return 112;
}

}
