/*
 * Unit tests for the gamble's pure rules: how a uniform draw maps to a suit, which suits each pick
 * wins and what it pays and sounds, how the history row counts and places its buttons, and how
 * stakes and wins are kept inside 32 bits. Each test walks a table of cases, so a new boundary is
 * one more row.
 */
#include "gamble/card_draw.h"
#include "gamble/history_row.h"
#include "gamble/pick.h"
#include "gamble/stake.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace tavin {
namespace {

// The stake tests sit exactly at this limit and one step past it, where a product or a sum would
// leave 32 bits.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(CardDraw, EachQuarterOfTheUniformIsOneSuit)
{
    // The edges matter: 0.25 is already clubs, and 1.0 still gives spades rather than falling
    // outside the four suits.
    const struct { double u; Suit suit; } cases[] = {
        {0.0, Suit::hearts}, {0.2499, Suit::hearts}, {0.25, Suit::clubs}, {0.4999, Suit::clubs},
        {0.5, Suit::diamonds}, {0.75, Suit::spades}, {0.9999999, Suit::spades}, {1.0, Suit::spades}};
    for (const auto& c : cases)
        EXPECT_EQ(drawSuit(c.u), c.suit) << c.u;
}

TEST(Pick, WinTestsFactorsAndSounds)
{
    const Pick red{Pick::Kind::red}, black{Pick::Kind::black}, diamonds{Pick::Kind::suit, Suit::diamonds},
        hearts{Pick::Kind::suit, Suit::hearts};
    // Red and black pay double and a single suit pays four times; only black has its own win
    // sound. The loop walks suits 1 to 4, so each expected list is in enum order.
    const struct { Pick pick; std::vector<Suit> wins; int factor; Sound sound; } cases[] = {
        {red, {Suit::hearts, Suit::diamonds}, 2, Sound::redOrSuitWin},
        {black, {Suit::clubs, Suit::spades}, 2, Sound::blackWin},
        {diamonds, {Suit::diamonds}, 4, Sound::redOrSuitWin},
        {hearts, {Suit::hearts}, 4, Sound::redOrSuitWin}};
    for (const auto& c : cases) {
        std::vector<Suit> wins;
        for (int s = 1; s <= 4; ++s)
            if (pickWins(c.pick, Suit(s)))
                wins.push_back(Suit(s));
        EXPECT_EQ(wins, c.wins);
        EXPECT_EQ(pickFactor(c.pick), c.factor);
        EXPECT_EQ(pickWinSound(c.pick), c.sound);
    }
}

TEST(HistoryRow, CountRunsOneToTenThenSixToTenForever)
{
    std::vector<int> seen;
    // The count starts at 0, so the first call gives 1; after 10 it wraps to 6, not 1, so once the
    // row is full every later step shifts it.
    std::int16_t count = 0;
    for (int i = 0; i < 17; ++i)
        seen.push_back(count = nextHistoryCount(count));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 6, 7, 8, 9, 10, 6, 7}));
}

TEST(HistoryRow, FirstFiveFillThenTheRowShiftsLeft)
{
    // Counts 1 to 5 fill buttons 1 to 5 in place, with no shift.
    for (std::int16_t c = 1; c <= 5; ++c) {
        const HistoryStep step = historyStep(c);
        EXPECT_EQ(step.button, c);
        EXPECT_FALSE(step.shifts);
    }
    // Buttons at places 1..5, the last one getting the new tile.
    const struct { std::int16_t c; std::array<int, 5> places; } cases[] = {
        {6, {2, 3, 4, 5, 1}}, {7, {3, 4, 5, 1, 2}}, {8, {4, 5, 1, 2, 3}}, {9, {5, 1, 2, 3, 4}}, {10, {1, 2, 3, 4, 5}}};
    // At count 6, button 1 takes the new tile and moves to place 5, so the places read 2,3,4,5,1.
    // At count 10 they are back in order, and with the wrap from 10 to 6 the cycle repeats every
    // five.
    for (const auto& c : cases) {
        const HistoryStep step = historyStep(c.c);
        EXPECT_TRUE(step.shifts);
        EXPECT_EQ(step.button, c.places[4]) << c.c;
        for (int place = 1; place <= 5; ++place)
            EXPECT_EQ(step.buttonAt[place], c.places[place - 1]) << c.c << " place " << place;
    }
    // Only the two ends are pinned: place 1 and place 5 lie 2400 twips apart, over four steps.
    EXPECT_EQ(historyLeftTwips(1), 360);
    EXPECT_EQ(historyLeftTwips(5), 2760);
}

TEST(Stake, ProductsStopAt32Bits)
{
    // kMax / 2 is 1073741823, and doubling it gives 2147483646, which is kMax - 1. One more would
    // give 2147483648, past kMax, so no product comes back.
    EXPECT_EQ(multipliedStake(kMax / 2, 2), kMax - 1);
    EXPECT_FALSE(multipliedStake(kMax / 2 + 1, 2));
    EXPECT_EQ(multipliedStake(kMax / 4, 4), kMax - 3);
    EXPECT_FALSE(multipliedStake(kMax / 4 + 1, 4));
}

TEST(Stake, AWinIsPayableOnlyIfBankAndTotalHoldItAtTakeWin)
{
    // kMax / 4 * 4 is kMax - 3, which fits. A bank of 4 on top gives kMax + 1 and fails. A total
    // of 4 plus that win also gives kMax + 1, but a spinWin of 1 subtracted brings it to kMax, so
    // it is payable.
    const struct { std::int32_t stake; int factor; std::int32_t bank, total, spinWin; bool payable; } cases[] = {
        {50, 2, 1000, 50, 50, true},
        {kMax / 4, 4, 0, 0, 0, true},
        {kMax / 4 + 1, 4, 0, 0, 0, false},            // the product itself
        {kMax / 4, 4, 4, 0, 0, false},                // bank + won
        {kMax / 4, 4, 0, 4, 0, false},                // total + won - spinWin
        {kMax / 4, 4, 0, 4, 1, true},
    };
    for (const auto& c : cases) {
        PlayerRecord record;
        record.bank = c.bank;
        record.total = c.total;
        EXPECT_EQ(winPayable(c.stake, c.factor, record, c.spinWin), c.payable) << c.stake << " " << c.bank;
    }
}

TEST(Stake, TakeWinKeepsAValueThatWouldLeave32Bits)
{
    // A won amount of 20 with spinWin 5: kMax - 10 + 20 would overflow, so the bank is kept, while
    // the total still becomes 100 + 20 - 5 = 115. Each field is guarded on its own.
    PlayerRecord record;
    record.bank = kMax - 10;
    record.total = 100;
    takeWin(record, 20, 5);
    EXPECT_EQ(record.bank, kMax - 10);
    EXPECT_EQ(record.total, 115);

    record.bank = 5;
    record.total = kMax - 1;
    takeWin(record, 20, 5);
    EXPECT_EQ(record.bank, 25);
    EXPECT_EQ(record.total, kMax - 1);
}

}
}
