#pragma once
#include <array>
#include <cstdint>

namespace tavin {

// historyCount after a pick: 1 .. 10, then 6 .. 10 over and over; never reset.
std::int16_t nextHistoryCount(std::int16_t count);

// What a pick does to the row of five history buttons, for the count after the pick.
struct HistoryStep {
    int button;                      // gets the new tile
    bool shifts;                     // the row moves one place to the left
    std::array<int, 6> buttonAt{};   // when it shifts: the button for each place 1..5
};
HistoryStep historyStep(std::int16_t count);

// The row's places, in twips inside the panel.
constexpr int kHistoryTopTwips = 3960;
constexpr int historyLeftTwips(int place) { return 360 + 600 * (place - 1); }

}
