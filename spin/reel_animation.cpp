/*
 * Plans one spin's reel animation as frames of reel tops, clicks and sleeps. All reels start
 * together from kStart, then stop one at a time from reel 1 to 5. Each stopping reel runs kDrop
 * low and rises into place during the next reel's frames, and a last phase settles reel 5.
 */
#include "spin/reel_animation.h"

namespace tavin {
namespace {

constexpr std::int32_t kStart = -32400;  // where every reel turns from
constexpr std::int32_t kPassLength = 4050;
constexpr std::int32_t kDrop = 600;      // a stopping reel runs this far below the others
constexpr std::int32_t kRiseStep = 60;
constexpr std::int32_t kLastRiseStep = 50;

class Planner {
public:
    Planner(std::int16_t reelspeed, SleepAdders& adders)
        : speed_(applySpeedTable(reelspeed, adders)), adders_(adders)
    {
    }

    std::vector<AnimationFrame> run(const std::array<std::int32_t, kReels + 1>& target)
    {
        // Phase 1 scrolls every reel by frameStep, with reel 1 kDrop lower, for as long as y stays
        // at or above reel 1's target.
        for (std::int32_t y = kStart; y <= target[1]; y += speed_.frameStep) {
            AnimationFrame& f = frame(1);
            move(f, 1, y + kDrop);
            for (int r = 2; r <= kReels; ++r)
                move(f, r, y);
        }
        stopped(1, target[1]);
        for (int reel = 2; reel <= kReels; ++reel) {
            for (int pass = 0; pass < 2; ++pass) {
                // Two passes of kPassLength each; at frameStep 1000 a pass puts y at target -
                // 4050, - 3050, - 2050, - 1050 and - 50.
                for (std::int32_t y = target[reel] - kPassLength; y <= target[reel]; y += speed_.frameStep) {
                    AnimationFrame& f = frame(reel);
                    // The reel stopped last climbs 60 twips a frame; since kDrop is ten
                    // kRiseSteps, the tenth step leaves it exactly at its target.
                    if (rise_ < kDrop) {
                        rise_ += kRiseStep;
                        move(f, settling_, base_ - rise_);
                    }
                    move(f, reel, y + kDrop);
                    for (int r = reel + 1; r <= kReels; ++r)
                        move(f, r, y);
                }
            }
            stopped(reel, target[reel]);
        }
        // Phase 6 lifts reel 5 from kDrop below into place in 13 frames, 50 twips apart.
        for (std::int32_t rise = 0; rise <= kDrop; rise += kLastRiseStep)
            move(frame(6), kReels, base_ - rise);
        return std::move(frames_);
    }

private:
    AnimationFrame& frame(int phase)
    {
        AnimationFrame& f = frames_.emplace_back();
        f.phase = static_cast<std::int8_t>(phase);
        // The click set by stopped() goes on the next frame only, so each of the five stops sounds
        // once.
        f.click = clickDue_;
        clickDue_ = false;
        // Phase 6 has no adder slot of its own; at speed 1, a phase-3 frame sleeps 1 + 15 = 16 ms.
        const std::int16_t add = phase == 6 ? 9 : adders_.sleepAdd[phase];
        f.sleepMs = static_cast<std::int16_t>(speed_.reelspeed + add);
        return f;
    }

    static void move(AnimationFrame& f, int reel, std::int32_t top)
    {
        f.moved |= static_cast<std::uint8_t>(1u << reel);
        f.top[reel] = top;
    }

    void stopped(int reel, std::int32_t target)
    {
        clickDue_ = true;
        settling_ = reel;
        base_ = target + kDrop;
        rise_ = 0;
    }

    ReelSpeed speed_;
    const SleepAdders& adders_;
    std::vector<AnimationFrame> frames_;
    bool clickDue_ = false;
    int settling_ = 0;
    std::int32_t base_ = 0;
    std::int32_t rise_ = 0;
};

}

ReelSpeed applySpeedTable(std::int16_t reelspeed, SleepAdders& adders)
{
    ReelSpeed s;
    switch (reelspeed) {
    case 2: s = {800, 2}; break;
    case 4: s = {600, 4}; break;
    case 8: s = {400, 8}; break;
    case 10: s = {200, 10}; break;
    default: s = {1000, 1}; break;
    }
    adders.sleepAdd = {0, 13, 15, 17, 18, 19};
    return s;
}

std::vector<AnimationFrame> planReelAnimation(const std::array<std::int32_t, kReels + 1>& reelTarget,
                                              std::int16_t reelspeed, SleepAdders& adders)
{
    return Planner(reelspeed, adders).run(reelTarget);
}

}
