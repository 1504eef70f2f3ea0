/*
 * Tests the record helpers without any window. Covers the label texts for the opening,
 * slot-selection and clearing columns, the return percentage, bank less invested, clearing money,
 * name length in code points, and loading a selected slot from a fake store. An empty optional
 * text means the label keeps what it had, and stepFailed marks that some value could not be
 * formed.
 */
#include "machine/player_name.h"
#include "machine/player_statistics.h"
#include "machine/slot_selection.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>
#include <limits>

namespace tavin {
namespace {

using Texts = StatisticsTexts;
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();

// Sets only the money fields and leaves the rest of the record at its defaults.
PlayerRecord played(std::int32_t games, std::int32_t wager, std::int32_t total, std::int32_t bank, std::int32_t invested)
{
    PlayerRecord r;
    r.games = games;
    r.wager = wager;
    r.total = total;
    r.bank = bank;
    r.amountinvested = invested;
    return r;
}

struct Column {
    const char* what;
    PlayerRecord record;
    StatisticsColumn column;
    Texts want;
};

class StatisticsColumns : public ::testing::TestWithParam<Column> {};

// Each text is compared on its own, so a failure names the label.
TEST_P(StatisticsColumns, GiveTheLabelsTheirTextsBlanksIncluded)
{
    const Texts got = statisticsTexts(GetParam().record, GetParam().column);
    const Texts& want = GetParam().want;
    EXPECT_EQ(got.lblgames, want.lblgames);
    EXPECT_EQ(got.lblwager, want.lblwager);
    EXPECT_EQ(got.lbltotalwon, want.lbltotalwon);
    EXPECT_EQ(got.lblwinlose, want.lblwinlose);
    EXPECT_EQ(got.lblreturned, want.lblreturned);
    EXPECT_EQ(got.lblinvested, want.lblinvested);
    EXPECT_EQ(got.currentPlayer, want.currentPlayer);
    EXPECT_EQ(got.stepFailed, want.stepFailed);
}

// The opening and selection columns pad differently, even for the current-player label. Win/lose
// is bank less invested, for example 250 minus 300 gives -50. 29 of 100 shows 28, because the
// double quotient floors just below 29. A zero wager or a win/lose past 32 bits gives an empty
// text and sets stepFailed.
INSTANTIATE_TEST_SUITE_P(Statistics, StatisticsColumns, ::testing::Values(
    Column{"OpeningNoGames", played(0, 5, 5, 5, 5), StatisticsColumn::opening,
        {"Games Played      ", "Total Wagered     ", "Total Won      ", "Winning/Losing     ",
         "Returned To Player     ", "Total Invested      ", "Current Player    ", false}},
    Column{"SelectionNoGames", played(0, 0, 0, 0, 0), StatisticsColumn::slotSelection,
        {"Games Played          ", "Total Wagered         ", "Total Won          ", "Winning/Losing      ",
         "Returned To Player ", "Total Invested     ", "Current Player    ", false}},
    Column{"OpeningWithGames", played(7, 100, 95, 250, 300), StatisticsColumn::opening,
        {"Games Played            7", "Total Wagered           100", "Total Won                   95",
         "Winning/Losing           -50", "Returned To Player     % 95", "Total Invested             300",
         "Current Player    ", false}},
    Column{"SelectionWithGames", played(3, 100, 29, 150, 300), StatisticsColumn::slotSelection,
        {"Games Played            3", "Total Wagered           100", "Total Won                   29",
         "Winning/Losing           -150", "Returned To Player     % 28", "Total Invested             300",
         "Current Player   ", false}},
    Column{"Clearing", played(3, 100, 29, 150, 300), StatisticsColumn::clearing,
        {"Games Played            0", "Total Wagered           0", "Total Won                   0",
         "Winning/Losing           0", "Returned To Player     % ", "Total Invested             0",
         "Current Player   ", false}},
    Column{"NoWagerKeepsThePercentage", played(2, 0, 10, 10, 0), StatisticsColumn::slotSelection,
        {"Games Played            2", "Total Wagered           0", "Total Won                   10",
         "Winning/Losing           10", std::nullopt, "Total Invested             0", "Current Player   ", true}},
    Column{"ResultPast32BitsKeepsItsLabel", played(1, 1, 1, kMax, -1), StatisticsColumn::opening,
        {"Games Played            1", "Total Wagered           1", "Total Won                   1",
         std::nullopt, "Returned To Player     % 100", "Total Invested             -1", "Current Player    ", true}}),
    [](const auto& info) { return std::string(info.param.what); });

struct Percentage {
    std::int32_t total, wager;
    std::optional<std::int64_t> want;
};

class ReturnPercentage : public ::testing::TestWithParam<Percentage> {};

TEST_P(ReturnPercentage, DividesFirstThenFloorsInDoublePrecision)
{
    EXPECT_EQ(returnPercentage(GetParam().total, GetParam().wager), GetParam().want)
        << GetParam().total << " of " << GetParam().wager;
}

// 1 of 3 floors to 33 and -1 of 100 to -1. The int32 maximum over 1 is a hundredfold, which is why
// the result is 64-bit. A zero wager has no result.
INSTANTIATE_TEST_SUITE_P(Statistics, ReturnPercentage, ::testing::Values(
    Percentage{29, 100, 28}, Percentage{95, 100, 95}, Percentage{0, 100, 0}, Percentage{1, 3, 33},
    Percentage{-1, 100, -1}, Percentage{kMax, 1, std::int64_t{kMax} * 100}, Percentage{5, 0, std::nullopt}));

TEST(PlayerResult, IsBankLessInvestedWhenItFits)
{
    // The result is empty whenever bank less invested leaves the int32 range, in either direction.
    EXPECT_EQ(playerResult(150, 300), -150);
    EXPECT_EQ(playerResult(kMax, 0), kMax);
    EXPECT_EQ(playerResult(kMax, -1), std::nullopt);
    EXPECT_EQ(playerResult(kMin, 1), std::nullopt);
}

TEST(ClearMoney, KeepsNameAndOptions)
{
    // Every money field is set non-zero, so the compare against a default record shows all of them
    // were cleared.
    PlayerRecord r = played(3, 4, 5, 6, 7);
    r.winroll = 1;
    r.reelspeed = 8;
    r.currentplayer = "ann";
    clearMoney(r);
    PlayerRecord want;
    want.winroll = 1;
    want.reelspeed = 8;
    want.currentplayer = "ann";
    EXPECT_EQ(r, want);
}

struct Name {
    const char* utf8;
    NameCheck want;
};

class PlayerName : public ::testing::TestWithParam<Name> {};

TEST_P(PlayerName, CountsCodePoints)
{
    // The limit is 12 code points, whatever the byte or UTF-16 length; taken means accepted,
    // blanks included.
    EXPECT_EQ(checkName(GetParam().utf8), GetParam().want) << GetParam().utf8;
}

// Twelve two-byte or three-byte characters pass; six characters needing two UTF-16 units each
// pass; a thirteenth character fails.
INSTANTIATE_TEST_SUITE_P(Names, PlayerName, ::testing::Values(
    Name{"", NameCheck::empty},
    Name{"a", NameCheck::taken},
    Name{"   ", NameCheck::taken},
    Name{"abcdefghijkl", NameCheck::taken},
    Name{"abcdefghijklm", NameCheck::tooLong},
    Name{"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", NameCheck::taken},    // 24 bytes
    Name{"\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57", NameCheck::taken},    // 36 bytes
    Name{"\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E", NameCheck::taken},   // 12 UTF-16 units
    Name{"\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57x", NameCheck::tooLong}));

struct Stored {
    const char* what;
    std::vector<std::pair<const char*, const char*>> keys;
    std::int16_t reelspeed;
};

class SlotSelectionLoad : public ::testing::TestWithParam<Stored> {};

TEST_P(SlotSelectionLoad, ReelSpeedIsOneWhenItOrALaterKeyFails)
{
    test::FakeSettingsStore store;
    // Only the keys given are written to slot 4; every other key is missing.
    for (auto [key, value] : GetParam().keys)
        store.write("player4", key, value);
    EXPECT_EQ(loadSelectedSlot(store, 4).reelspeed, GetParam().reelspeed);
}

// The cases treat winroll as read before reelspeed and every other key as read after it.
const std::vector<std::pair<const char*, const char*>> kWhole = {
    {"winroll", "1"}, {"reelspeed", "8"}, {"amountinvested", "1"}, {"wager", "1"},
    {"total", "1"}, {"bank", "1"}, {"games", "1"}};

// Returns the whole slot with one key's value replaced, so each case spoils exactly one key.
std::vector<std::pair<const char*, const char*>> with(const char* key, const char* value)
{
    auto keys = kWhole;
    for (auto& k : keys)
        if (std::string_view(k.first) == key)
            k.second = value;
    return keys;
}

// A bad winroll leaves speed 8; a bad speed, which 99999 is for a 16-bit field, or a later missing
// or non-integer key gives 1; a stored 0 stays 0.
INSTANTIATE_TEST_SUITE_P(Slots, SlotSelectionLoad, ::testing::Values(
    Stored{"NeverSaved", {}, 1},
    Stored{"Whole", kWhole, 8},
    Stored{"StoredZero", with("reelspeed", "0"), 0},
    Stored{"BadWinrollComesFirst", with("winroll", "x"), 8},
    Stored{"BadSpeed", with("reelspeed", "99999"), 1},
    Stored{"MissingGames", with("games", ""), 1},
    Stored{"BadBank", with("bank", "1.5"), 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SlotSelectionLoad, StartsFromZerosAndNoName)
{
    test::FakeSettingsStore store;
    // With only the bank stored, the games and name read as zero and empty.
    store.write("player2", "bank", "70");
    const PlayerRecord r = loadSelectedSlot(store, 2);
    EXPECT_EQ(r.bank, 70);
    EXPECT_EQ(r.games, 0);
    EXPECT_EQ(r.currentplayer, "");
}

}
}
