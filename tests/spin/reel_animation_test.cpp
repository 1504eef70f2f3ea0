/*
 * Tests planReelAnimation, which turns each reel's target offset and a reel speed into a list of
 * AnimationFrame values, each carrying a phase (1 to 6), a sleep in milliseconds, a click flag and
 * every reel's top. targetsAt builds targets from stop numbers and framesPerPhase counts the
 * frames of each phase. The tests check frame counts, sleeps and step size against the speed
 * table, the order of the five clicks, the reels' final positions, and the SleepAdders row that
 * the planner fills in.
 */
#include "spin/reel_animation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavin {
namespace {

using Targets = std::array<std::int32_t, kReels + 1>;

// Slot 0 stays zero so reel numbers 1..kReels index the array directly; stop 7 gives a target of
// -10500.
Targets targetsAt(std::array<int, kReels> stops)
{
    Targets t{};
    for (int reel = 1; reel <= kReels; ++reel)
        t[reel] = -1500 * stops[reel - 1];
    return t;
}

// Phases run 1 to 6, so seven slots are needed and slot 0 stays unused.
std::array<int, 7> framesPerPhase(const std::vector<AnimationFrame>& plan)
{
    std::array<int, 7> n{};
    for (const AnimationFrame& f : plan)
        ++n[f.phase];
    return n;
}

struct SpeedCase {
    std::int16_t reelspeed;
    std::int32_t frameStep;
    std::array<int, 7> sleeps;  // by phase 1..6
    friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "speed " << c.reelspeed; }
};

// Each row gives a speed, the distance a reel moves per frame at that speed, and the sleep for
// each phase. Speeds missing from the table must plan exactly as speed 1.
const SpeedCase kSpeeds[]{
    {1, 1000, {0, 14, 16, 18, 19, 20, 10}},
    {2, 800, {0, 15, 17, 19, 20, 21, 11}},
    {4, 600, {0, 17, 19, 21, 22, 23, 13}},
    {8, 400, {0, 21, 23, 25, 26, 27, 17}},
    {10, 200, {0, 23, 25, 27, 28, 29, 19}},
    // No row in the table: these run exactly as speed 1.
    {0, 1000, {0, 14, 16, 18, 19, 20, 10}},
    {3, 1000, {0, 14, 16, 18, 19, 20, 10}},
    {-3, 1000, {0, 14, 16, 18, 19, 20, 10}},
    {32767, 1000, {0, 14, 16, 18, 19, 20, 10}},
};

class AnimationAtSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(AnimationAtSpeed, FramesSleepsAndStepsFollowTheSpeedTable)
{
    const SpeedCase& s = GetParam();
    for (int stop1 : {1, 7, 21, 22}) {
        SCOPED_TRACE("reel 1 at stop " + std::to_string(stop1));
        SleepAdders adders;
        const Targets targets = targetsAt({stop1, 5, 9, 14, 22});
        const auto plan = planReelAnimation(targets, s.reelspeed, adders);

        const auto n = framesPerPhase(plan);
        // Reel 1 climbs from -32400 to its target in phase 1. For stop 7 at speed 1: (-10500 +
        // 32400) / 1000 + 1 = 22 frames. For stop 21: 900 / 1000 + 1 = 1 frame. Stop 22 gives
        // -33000, which is below -32400, so there are no phase-1 frames.
        const int phase1 = targets[1] >= -32400 ? (targets[1] + 32400) / s.frameStep + 1 : 0;
        EXPECT_EQ(n[1], phase1);
        for (int phase = 2; phase <= 5; ++phase)
            EXPECT_EQ(n[phase], 2 * (4050 / s.frameStep + 1));
        EXPECT_EQ(n[6], 13);
        for (const AnimationFrame& f : plan)
            ASSERT_EQ(f.sleepMs, s.sleeps[f.phase]) << "phase " << int{f.phase};
        // The adders come out the same at every speed and every stop of reel 1.
        EXPECT_EQ(adders.sleepAdd, (std::array<std::int16_t, kReels + 1>{0, 13, 15, 17, 18, 19}));
    }
}

// Test names may not contain '-', so a negative speed is named with "minus" and its absolute
// value.
INSTANTIATE_TEST_SUITE_P(EverySpeed, AnimationAtSpeed, testing::ValuesIn(kSpeeds),
                         [](const auto& info) {
                             const int v = info.param.reelspeed;
                             return (v < 0 ? "minus" : "") + std::to_string(std::abs(v));
                         });

TEST(ReelAnimation, PhasesTwoToFiveHave10To42Frames)
{
    // Each count comes from 2 * (4050 / step + 1). Speed 2 (step 800) gives 12, speed 4 (step 600)
    // gives 14, and speed 8 (step 400) gives 22.
    const std::pair<std::int16_t, int> cases[]{{1, 10}, {2, 12}, {4, 14}, {8, 22}, {10, 42}};
    for (const auto& [speed, frames] : cases) {
        SleepAdders adders;
        EXPECT_EQ(framesPerPhase(planReelAnimation(targetsAt({3, 3, 3, 3, 3}), speed, adders))[2], frames);
    }
}

// Follows each reel through the frames: where it was last moved, and that it never moves after it rests.
class ReelPaths : public testing::TestWithParam<std::int16_t> {};

TEST_P(ReelPaths, EveryReelEndsAtItsTargetWithFiveClicks)
{
    for (const auto& stops : {std::array{1, 1, 1, 1, 1}, std::array{22, 22, 22, 22, 22}, std::array{22, 3, 17, 9, 8}}) {
        SleepAdders adders;
        const Targets targets = targetsAt(stops);
        const auto plan = planReelAnimation(targets, GetParam(), adders);

        std::array<std::int32_t, kReels + 1> last{};
        std::array<bool, kReels + 1> rested{};
        int clicks = 0;
        for (const AnimationFrame& f : plan) {
            // The first click falls on the first frame of phase 2 and the fifth on the first frame
            // of phase 6, so a click always opens a new phase.
            if (f.click) {
                ++clicks;
                EXPECT_EQ(f.phase, clicks + 1) << "reel " << clicks << " clicks as the next phase begins";
            }
            for (int reel = 1; reel <= kReels; ++reel) {
                if (!f.moves(reel))
                    continue;
                EXPECT_FALSE(rested[reel]) << "reel " << reel << " moved after it rested";
                last[reel] = f.top[reel];
            }
            // A reel counts as rested once its own phase is over and it sits at its target. From
            // then on, any further move fails the test.
            for (int reel = 1; reel <= kReels; ++reel)
                rested[reel] = rested[reel] || (reel < f.phase && last[reel] == targets[reel]);
        }
        EXPECT_EQ(clicks, 5);
        for (int reel = 1; reel <= kReels; ++reel)
            EXPECT_EQ(last[reel], targets[reel]) << "reel " << reel;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, ReelPaths, testing::Values(1, 2, 4, 8, 10));

TEST(ReelAnimation, TheStoppingReelRunsBelowTheTurningOnesThenRisesIntoPlace)
{
    SleepAdders adders;
    const Targets targets = targetsAt({7, 5, 9, 14, 8});
    const auto plan = planReelAnimation(targets, 1, adders);

    const AnimationFrame& first = plan.front();
    EXPECT_EQ(first.phase, 1);
    // The first frame puts reel 1 at 600 above the -32400 where the other reels start.
    EXPECT_EQ(first.top[1], -31800);
    for (int reel = 2; reel <= kReels; ++reel)
        EXPECT_EQ(first.top[reel], -32400);

    for (const AnimationFrame& f : plan) {
        if (f.phase < 2 || f.phase > 5)
            continue;
        // While reel f.phase settles, it sits exactly 600 above every reel that is still turning.
        for (int reel = f.phase + 1; reel <= kReels; ++reel)
            EXPECT_EQ(f.top[f.phase], f.top[reel] + 600);
    }

    // At speed 1 a settling reel reaches its place on the last frame of its phase.
    std::vector<std::int32_t> reel2;
    for (const AnimationFrame& f : plan)
        if (f.phase == 3)
            reel2.push_back(f.top[2]);
    ASSERT_EQ(reel2.size(), 10u);
    // Speed 1 gives phase 3 ten frames. Reel 2 starts 540 above its target and reaches it on the
    // last of them.
    EXPECT_EQ(reel2.front(), targets[2] + 540);
    EXPECT_EQ(reel2.back(), targets[2]);

    std::vector<std::int32_t> reel5;
    for (const AnimationFrame& f : plan)
        if (f.phase == 6)
            reel5.push_back(f.top[5]);
    // Phase 6 always has 13 frames. The last reel starts 600 above its target.
    ASSERT_EQ(reel5.size(), 13u);
    EXPECT_EQ(reel5.front(), targets[5] + 600);
    EXPECT_EQ(reel5.back(), targets[5]);
}

TEST(ReelAnimation, ReelOneAtStop22ClicksAtOnceAndSettlesFromPhaseTwo)
{
    SleepAdders adders;
    const Targets targets = targetsAt({22, 4, 4, 4, 4});
    const auto plan = planReelAnimation(targets, 1, adders);
    ASSERT_FALSE(plan.empty());
    // Because the target lies below the start line, phase 1 is skipped entirely and the plan opens
    // with phase 2 and reel 1's click.
    EXPECT_EQ(plan.front().phase, 2);
    EXPECT_TRUE(plan.front().click);
    EXPECT_EQ(plan.front().top[1], targets[1] + 540);
}

}
}
