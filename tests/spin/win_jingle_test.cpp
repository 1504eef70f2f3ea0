/*
 * Tests winJingle: wins of zero or less give no jingle, and each positive band picks one sound id.
 * Each band is checked at both of its edges.
 */
#include "spin/win_jingle.h"

#include <gtest/gtest.h>

namespace tavin {
namespace {

TEST(WinJingle, ChosenByTheBandOfTheWin)
{
    const struct {
        std::int32_t spinWin;
        std::optional<int> sound;
    } cases[]{
        {-5, std::nullopt}, {0, std::nullopt},
        {1, 101}, {20, 101}, {21, 106}, {50, 106}, {51, 102}, {100, 102}, {101, 103}, {150, 103},
        {151, 109}, {200, 109}, {201, 111}, {300, 111}, {301, 110}, {400, 110}, {401, 108}, {600, 108},
        {601, 104}, {700, 104}, {701, 107}, {900, 107}, {901, 105}, {1500, 105}, {1501, 112}, {103200, 112},
    };
    for (const auto& c : cases)
    {
        const auto jingle = winJingle(c.spinWin);
        // The jingle is compared as an int so that it lines up with the sound ids in the table.
        EXPECT_EQ(jingle ? std::optional<int>(static_cast<int>(*jingle)) : std::nullopt, c.sound) << "win " << c.spinWin;
    }
}

}
}
