/*
 * Tests how a spin is settled on a PlayerRecord. settleSpin books the bet, the win and one game,
 * then returns stands or voided; a voided spin leaves the record exactly as it was. bookSpin,
 * undoBooking and creditWin apply each group of changes whole or refuse, and betFits and winFits
 * report in advance whether a booking fits in int32. recordWith builds the starting record for
 * each case.
 */
#include "spin/bet.h"
#include "spin/settlement.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavin {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Defaults: a bank of 10000 and 50 games, so only the values a case sets vary.
PlayerRecord recordWith(std::int32_t total, std::int32_t wager, std::int32_t bank = 10000, std::int32_t games = 50)
{
    PlayerRecord r;
    r.total = total;
    r.wager = wager;
    r.bank = bank;
    r.games = games;
    r.currentplayer = "Ada";
    return r;
}

struct GovernorCase {
    const char* name;
    std::int16_t waysLevel;
    std::int16_t coinMultiplier;
    std::int32_t total;
    std::int32_t wager;
    std::int32_t spinWin;
    Verdict verdict;
    friend void PrintTo(const GovernorCase& c, std::ostream* os) { *os << c.name; }
};

class Governor : public testing::TestWithParam<GovernorCase> {};

TEST_P(Governor, BooksTheSpinOrLeavesTheRecordAsItWas)
{
    const GovernorCase& c = GetParam();
    const PlayerRecord before = recordWith(c.total, c.wager);
    PlayerRecord record = before;

    EXPECT_EQ(settleSpin(record, c.waysLevel, c.coinMultiplier, c.spinWin), c.verdict);

    PlayerRecord expected = before;
    // Spin money goes to total and bank; bet money goes to wager and out of the bank. A voided
    // spin must match the record from before.
    if (c.verdict == Verdict::stands) {
        const std::int32_t bet = betOf(c.coinMultiplier, c.waysLevel);
        expected.total += c.spinWin;
        expected.wager += bet;
        expected.games += 1;
        expected.bank -= bet;
    }
    EXPECT_EQ(record, expected);
}

// The cases fix where the verdict turns. After booking, 9800 + 5 over 10000 is voided but 9794 + 5
// stands, so 98 percent counts as voided. A win of twice the coin multiplier or less stands, as
// does a loss, and level 25 never voids. Fresh record, bet 15: a win of 15 (100 percent) is voided
// while a win of 10 stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, Governor,
    testing::Values(
        // 98.05 percent after the booking, a win of 5 coins at 27 ways.
        GovernorCase{"workedExampleAt27Ways", 7, 1, 9800, 9993, 5, Verdict::voided},
        GovernorCase{"sameReturnAt243Ways", 25, 1, 9800, 9975, 5, Verdict::stands},
        GovernorCase{"twoUnitsStand", 7, 1, 9800, 9993, 2, Verdict::stands},
        GovernorCase{"fourUnitsVoided", 7, 1, 9800, 9993, 4, Verdict::voided},
        GovernorCase{"twiceTheMultiplierStands", 3, 10, 9800, 9970, 20, Verdict::stands},
        GovernorCase{"threeTimesTheMultiplierVoided", 3, 10, 9800, 9970, 30, Verdict::voided},
        GovernorCase{"floor97Stands", 7, 1, 9794, 9993, 5, Verdict::stands},
        GovernorCase{"exactly98Voided", 7, 1, 9795, 9993, 5, Verdict::voided},
        GovernorCase{"freshRecordWinAtBetVoided", 3, 5, 0, 0, 15, Verdict::voided},
        GovernorCase{"freshRecordWinBelow98PercentStands", 3, 5, 0, 0, 10, Verdict::stands},
        GovernorCase{"freshRecordSmallWinStands", 1, 1, 0, 0, 2, Verdict::stands},
        GovernorCase{"lossNeverVoided", 1, 1, 1000000, 10, 0, Verdict::stands},
        GovernorCase{"twoClefsAt20CoinsStand", 1, 20, 9800, 9980, 20, Verdict::stands},
        GovernorCase{"fourClefsAt20CoinsVoided", 1, 20, 9800, 9980, 200, Verdict::voided},
        // A hand-edited store: the wager is 0 after the booking, which gives no percentage at all.
        GovernorCase{"wagerZeroAfterBookingStands", 1, 1, 100, -1, 10, Verdict::stands}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settlement, AVoidFollowedByAKeptSpinCountsOneGameAndOneBet)
{
    // Only the kept spin remains: its bet of 7 and one game; the voided win of 5 leaves nothing
    // behind.
    const PlayerRecord before = recordWith(9800, 9993);
    PlayerRecord record = before;
    ASSERT_EQ(settleSpin(record, 7, 1, 5), Verdict::voided);
    ASSERT_EQ(settleSpin(record, 7, 1, 0), Verdict::stands);
    EXPECT_EQ(record.games, before.games + 1);
    EXPECT_EQ(record.wager, before.wager + 7);
    EXPECT_EQ(record.total, before.total);
    EXPECT_EQ(record.bank, before.bank - 7);
}

TEST(Settlement, AKeptWinRaisesTheBankByTheWinLessTheBet)
{
    // Level 25 at 20 coins is a bet of 500. settleSpin takes only the bet from the bank; creditWin
    // adds the 1200, giving 500 + 1200 - 500.
    PlayerRecord record = recordWith(0, 100000, 500);
    ASSERT_EQ(settleSpin(record, 25, 20, 1200), Verdict::stands);
    ASSERT_TRUE(creditWin(record, 1200));
    EXPECT_EQ(record.bank, 500 + 1200 - 500);
    EXPECT_EQ(record.total, 1200);
}

// Each group of bookings applies whole or not at all.
TEST(Settlement, ABookingThatDoesNotFitLeavesTheRecordUnchanged)
{
    // Each record fails in a different value: total kMax-4 cannot take 5, wager kMax-1 cannot take
    // 7, and bank kMin+3 cannot lose 7.
    const PlayerRecord records[]{
        recordWith(kMax - 4, 0),
        recordWith(0, kMax - 1),
        recordWith(0, 0, kMin + 3),
    };
    for (const PlayerRecord& before : records) {
        PlayerRecord record = before;
        EXPECT_FALSE(bookSpin(record, 5, 7));
        EXPECT_EQ(record, before);
        EXPECT_EQ(settleSpin(record, 7, 1, 5), Verdict::stands) << "nothing booked, nothing to void";
        EXPECT_EQ(record, before);
    }
}

// The counter stays at its maximum; the money is booked, and a void takes back only that.
TEST(Settlement, AFullGameCounterStaysAtItsMaximumAndTheRestIsBooked)
{
    // With games at kMax the counter stays put while total, wager and bank are still booked.
    const PlayerRecord before = recordWith(0, 0, 10000, kMax);
    PlayerRecord record = before;
    ASSERT_EQ(settleSpin(record, 25, 1, 40), Verdict::stands);
    EXPECT_EQ(record.games, kMax);
    EXPECT_EQ(record.total, 40);
    EXPECT_EQ(record.wager, 25);
    EXPECT_EQ(record.bank, 10000 - 25);

    record = before;
    // A win of 30 on a fresh bet of 30 is voided, and the undo also leaves games at kMax.
    ASSERT_EQ(settleSpin(record, 3, 10, 30), Verdict::voided);
    EXPECT_EQ(record, before);
}

TEST(Settlement, BetAndWinFitOnlyWhereEveryValueTheyChangeFits)
{
    // A bet of 1 coin at level 25 is 25: wager kMax-25 fits exactly, kMax-24 does not, and a bank
    // of kMin+24 cannot drop by 25.
    EXPECT_TRUE(betFits(recordWith(0, kMax - 25), 1, 25));
    EXPECT_FALSE(betFits(recordWith(0, kMax - 24), 1, 25));
    EXPECT_FALSE(betFits(recordWith(0, 0, kMin + 24), 1, 25));
    // The bank only needs room for the win less the bet, 40 - 25 = 15, so kMax-15 fits and kMax-14
    // does not.
    EXPECT_TRUE(winFits(recordWith(kMax - 40, 0), 40, 25));
    EXPECT_FALSE(winFits(recordWith(kMax - 39, 0), 40, 25));
    EXPECT_TRUE(winFits(recordWith(0, 0, kMax - 15), 40, 25));
    EXPECT_FALSE(winFits(recordWith(0, 0, kMax - 14), 40, 25));
}

TEST(Settlement, AnUndoOrCreditThatDoesNotFitLeavesTheRecordUnchanged)
{
    // Undoing a win of 5 would take total below kMin, so nothing changes.
    const PlayerRecord low = recordWith(kMin + 1, 0);
    PlayerRecord record = low;
    EXPECT_FALSE(undoBooking(record, 5, 7));
    EXPECT_EQ(record, low);

    // Crediting 5 onto kMax-3 would overflow, but crediting 3 lands exactly on kMax.
    const PlayerRecord rich = recordWith(0, 0, kMax - 3);
    record = rich;
    EXPECT_FALSE(creditWin(record, 5));
    EXPECT_EQ(record, rich);
    EXPECT_TRUE(creditWin(record, 3));
    EXPECT_EQ(record.bank, kMax);
}

}
}
