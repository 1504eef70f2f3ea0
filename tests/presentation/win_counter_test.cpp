/*
 * Tests countWin one tick at a time, with a WinCount holding the amount shown and a step that is
 * fed back each tick. countUp collects the amount each tick shows and threads the returned count
 * into the next call. Other tests check the band table countStepAfter gives, ticks that meet a
 * count a new spin has reset, and an addition that would pass 32 bits.
 */
#include "presentation/win_counter.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace tavin {
namespace {

// The amounts the win labels show, tick by tick, until the count ends.
std::vector<std::int32_t> countUp(std::int32_t spinWin, std::int16_t winroll)
{
    // A second field of 1 is a fresh count; the reset case below shows that with 0 a tick neither
    // moves nor ends while a win is still there.
    WinCount count{0, 1};
    std::vector<std::int32_t> shown;
    // The 1000-tick cap turns a count that never ends into a reported failure instead of a hung
    // test.
    for (int t = 0; t < 1000; ++t) {
        // The returned count must replace the old one, as the next lines do; passing the old count
        // again would repeat the same tick forever.
        const WinCountTick tick = countWin(count, spinWin, winroll);
        shown.push_back(tick.shown);
        count = tick.count;
        // The ending tick's amount is already pushed, so the last element is always the final win,
        // and countShown must be back at zero by then.
        if (tick.ended) {
            EXPECT_EQ(count.countShown, 0);
            return shown;
        }
    }
    ADD_FAILURE() << "the count of " << spinWin << " never ended";
    return shown;
}

TEST(WinCounter, CountsUpInGrowingStepsToTheWin)
{
    // Win 7 traced: steps of 1 reach 6, the step after 6 is 2, and 8 is cut back to 7, giving
    // seven ticks ending 5, 6, 7.
    const struct { std::int32_t win; std::size_t ticks; std::vector<std::int32_t> last; } cases[] = {
        {1, 1, {1}},
        {2, 2, {1, 2}},
        {7, 7, {5, 6, 7}},
        {21, 14, {18, 20, 21}},
        {100, 36, {96, 100}},
        {1000, 53, {754, 954, 1000}},
    };
    for (const auto& c : cases) {
        const auto shown = countUp(c.win, 1);
        EXPECT_EQ(shown.size(), c.ticks) << c.win;
        ASSERT_GE(shown.size(), c.last.size());
        EXPECT_EQ(std::vector<std::int32_t>(shown.end() - static_cast<long>(c.last.size()), shown.end()), c.last) << c.win;
    }
    const auto big = countUp(2000, 1);
    // After 6 the step becomes 2, so 6 jumps to 8; after 22 it becomes 3, so 22 goes to 25 and 28.
    const std::vector<std::int32_t> start{1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28};
    EXPECT_EQ(std::vector<std::int32_t>(big.begin(), big.begin() + 16), start);
    // Ticks 34 to 43 cross three bands: 104 gets 10, 124 gets 20, and 204 gets 50.
    const std::vector<std::int32_t> end{96, 100, 104, 114, 124, 144, 164, 184, 204, 254};
    EXPECT_EQ(std::vector<std::int32_t>(big.begin() + 34, big.begin() + 44), end);
}

TEST(WinCounter, WithTheCounterOffTheWholeWinShowsAtTheFirstTick)
{
    // With winroll 0 there is exactly one tick, and it shows the whole win.
    for (std::int32_t win : {1, 40, 50500})
        EXPECT_EQ(countUp(win, 0), std::vector<std::int32_t>{win});
}

TEST(WinCounter, StepTable)
{
    // Each band is probed at both ends: up to 0 gives 0, 1 to 5 give 1, 6 to 20 give 2, and so on,
    // with everything over 1000 giving 300 up to the int32 maximum.
    const struct { std::int32_t shown; std::int16_t step; } cases[] = {
        {-5, 0}, {0, 0}, {1, 1}, {5, 1}, {6, 2}, {20, 2}, {21, 3}, {50, 3}, {51, 4}, {100, 4}, {101, 10},
        {120, 10}, {121, 20}, {200, 20}, {201, 50}, {450, 50}, {451, 100}, {700, 100}, {701, 200},
        {1000, 200}, {1001, 300}, {std::numeric_limits<std::int32_t>::max(), 300}};
    for (const auto& c : cases)
        EXPECT_EQ(countStepAfter(c.shown), c.step) << c.shown;
}

// What a tick finds after a new spin ran inside its yield.
TEST(WinCounter, TicksAfterANewSpinWorkOnTheValuesTheyFind)
{
    // Each case starts from a count of {0, 0}, as if a new spin reset it before this tick ran.
    const struct { const char* name; WinCount count; std::int32_t spinWin; std::int16_t winroll; WinCountTick expected; } cases[] = {
        {"a new spin reset the count, the win is still there", {0, 0}, 40, 1, {{0, 0}, 0, false}},
        {"the new spin lost", {0, 0}, 0, 1, {{0, 0}, 0, true}},
        {"the counter off", {0, 0}, 40, 0, {{0, 3}, 40, true}},
    };
    for (const auto& c : cases) {
        const WinCountTick tick = countWin(c.count, c.spinWin, c.winroll);
        EXPECT_EQ(tick.count, c.expected.count) << c.name;
        EXPECT_EQ(tick.shown, c.expected.shown) << c.name;
        EXPECT_EQ(tick.ended, c.expected.ended) << c.name;
    }
}

TEST(WinCounter, AnAdditionPast32BitsLeavesTheAmountShown)
{
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    // Adding the step of 300 to top minus 100 would overflow, so the tick leaves the count and the
    // amount shown unchanged and does not end.
    const WinCountTick tick = countWin({top - 100, 300}, top, 1);
    EXPECT_EQ(tick.count, (WinCount{top - 100, 300}));
    EXPECT_EQ(tick.shown, top - 100);
    EXPECT_FALSE(tick.ended);

    // With the counter off nothing is added, so even the largest win shows at once and the count
    // ends.
    const WinCountTick off = countWin({0, 300}, top, 0);
    EXPECT_TRUE(off.ended);
    EXPECT_EQ(off.shown, top);
}

}
}
