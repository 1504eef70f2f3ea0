/*
 * Covers loading and saving a player record in a settings store under section "player" plus the
 * slot number, along with strict number parsing and money text. Load reads each key on its own,
 * and a value that fails strict parsing leaves that field as it was. Save is expected to write
 * eight plain-text keys and sync once. It reports a failed sync and refuses slots other than 1 to
 * 6 without writing. Each test builds a fresh FakeSettingsStore, so no state carries between
 * tests.
 */
#include "machine/money_text.h"
#include "machine/player_record_store.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

namespace tavin {
namespace {

const char* const kNumberKeys[] = {"winroll", "reelspeed", "amountinvested", "wager", "total", "bank", "games"};

// Every field is non-zero and distinct, and the name contains a comma, so a round trip that drops
// or swaps a field shows up.
PlayerRecord sample()
{
    PlayerRecord r;
    r.winroll = 1;
    r.reelspeed = 8;
    r.amountinvested = 5010;
    r.wager = 9993;
    r.total = -150;
    r.bank = 50015;
    r.games = 321;
    r.currentplayer = "Clara, the 2nd";
    return r;
}

TEST(LoadPlayerRecord, EmptyStoreLeavesEverythingAsItWas)
{
    test::FakeSettingsStore store;
    PlayerRecord record;
    // With nothing stored, a default record stays equal to a default record.
    LoadPlayerRecord(store, 1, record);
    EXPECT_EQ(record, PlayerRecord{});

    PlayerRecord kept = sample();
    // Missing numeric keys keep sample's numbers, while the missing name becomes empty text.
    LoadPlayerRecord(store, 3, kept);
    PlayerRecord expected = sample();
    expected.currentplayer = "";   // a missing name reads as empty text
    EXPECT_EQ(kept, expected);
}

TEST(LoadPlayerRecord, ReadsBackWhatWasSaved)
{
    test::FakeSettingsStore store;
    ASSERT_TRUE(SavePlayerRecord(store, "4", sample()));
    PlayerRecord record;
    LoadPlayerRecord(store, 4, record);
    EXPECT_EQ(record, sample());
}

struct BadValue {
    const char* key;
    const char* text;
};

class BadStoredValue : public ::testing::TestWithParam<BadValue> {};

// Each bad value fails on its own: that variable keeps its value, the other seven are read.
TEST_P(BadStoredValue, LeavesOnlyItsOwnVariable)
{
    test::FakeSettingsStore store;
    ASSERT_TRUE(SavePlayerRecord(store, "2", sample()));
    // Only this key is overwritten after a good save, so every other key still holds sample's
    // text.
    store.write("player2", GetParam().key, GetParam().text);

    // All seven numbers start at 7, which sample never uses, so any field the bad value leaves
    // alone is easy to spot.
    PlayerRecord before;
    before.winroll = 7;
    before.reelspeed = 7;
    before.amountinvested = 7;
    before.wager = 7;
    before.total = 7;
    before.bank = 7;
    before.games = 7;
    PlayerRecord record = before;
    LoadPlayerRecord(store, 2, record);

    PlayerRecord expected = sample();
    const std::string key = GetParam().key;
    if (key == "winroll") expected.winroll = 7;
    if (key == "reelspeed") expected.reelspeed = 7;
    if (key == "amountinvested") expected.amountinvested = 7;
    if (key == "wager") expected.wager = 7;
    if (key == "total") expected.total = 7;
    if (key == "bank") expected.bank = 7;
    if (key == "games") expected.games = 7;
    EXPECT_EQ(record, expected);
}

// The bad values cover empty text, words, values just past the int32 bounds, surrounding spaces,
// an explicit plus sign, separators, decimals, hex, exponents, a lone or doubled minus, and
// trailing text. winroll rejects values one past the int16 range.
INSTANTIATE_TEST_SUITE_P(Values, BadStoredValue, ::testing::Values(
    BadValue{"bank", ""},
    BadValue{"bank", "lots"},
    BadValue{"bank", "2147483648"},
    BadValue{"bank", "-2147483649"},
    BadValue{"bank", "12 "},
    BadValue{"bank", " 12"},
    BadValue{"bank", "+12"},
    BadValue{"bank", "1,000"},
    BadValue{"bank", "12.5"},
    BadValue{"bank", "0x10"},
    BadValue{"bank", "-"},
    BadValue{"winroll", "32768"},
    BadValue{"winroll", "-32769"},
    BadValue{"reelspeed", "fast"},
    BadValue{"amountinvested", "99999999999"},
    BadValue{"wager", "1e3"},
    BadValue{"total", "--5"},
    BadValue{"games", "3 games"}));

TEST(ParseStrict, ExtremesOfEachWidthRoundTrip)
{
    // The bounds of int32 and int16 must parse as themselves and not be refused as overflow.
    EXPECT_EQ(parseInt32("2147483647"), 2147483647);
    EXPECT_EQ(parseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(parseInt16("32767"), 32767);
    EXPECT_EQ(parseInt16("-32768"), -32768);
    EXPECT_EQ(parseInt32("-150"), -150);
}

TEST(SavePlayerRecord, WritesTheEightKeysAsPlainText)
{
    test::FakeSettingsStore store;
    ASSERT_TRUE(SavePlayerRecord(store, "6", sample()));
    // Eight keys exactly, seven numbers and the name, with a single sync for the whole record.
    EXPECT_EQ(store.values.size(), 8u);
    const std::pair<const char*, const char*> expected[] = {
        {"winroll", "1"}, {"reelspeed", "8"}, {"amountinvested", "5010"}, {"wager", "9993"},
        {"total", "-150"}, {"bank", "50015"}, {"games", "321"}, {"currentplayer", "Clara, the 2nd"}};
    for (auto [key, text] : expected)
        EXPECT_EQ(store.read("player6", key), text) << key;
    EXPECT_EQ(store.syncs, 1);
}

TEST(SavePlayerRecord, ReportsAFailedStore)
{
    test::FakeSettingsStore store;
    store.failSync = true;
    EXPECT_FALSE(SavePlayerRecord(store, "1", sample()));
}

TEST(SavePlayerRecord, RefusesASlotOutsideOneToSix)
{
    // Empty, 0, 7 and non-numeric slots are each refused before anything is written to the store.
    for (const char* slot : {"", "0", "7", "x"}) {
        test::FakeSettingsStore store;
        EXPECT_FALSE(SavePlayerRecord(store, slot, sample())) << slot;
        EXPECT_TRUE(store.values.empty()) << slot;
    }
}

TEST(MoneyText, PairsShowCentsAndShortestDollars)
{
    // centsText gives the plain cent count. dollarsText divides by 100 and drops trailing zeros,
    // so 5010 gives "$ 50.1", 5000 gives "$ 50" and 5 gives "$ 0.05". A negative value keeps its
    // sign after the dollar sign.
    const struct { std::int64_t cents; const char* plain; const char* dollars; } cases[] = {
        {5000, "5000", "$ 50"},   {5010, "5010", "$ 50.1"}, {50015, "50015", "$ 500.15"},
        {5, "5", "$ 0.05"},       {0, "0", "$ 0"},          {-150, "-150", "$ -1.5"},
        {7, "7", "$ 0.07"},       {50000, "50000", "$ 500"}, {-5, "-5", "$ -0.05"},
        {INT32_MIN, "-2147483648", "$ -21474836.48"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(centsText(c.cents), c.plain);
        EXPECT_EQ(dollarsText(c.cents, "."), c.dollars);
    }
    // The second argument replaces the decimal point, giving "$ 50,1" for 5010.
    EXPECT_EQ(dollarsText(5010, ","), "$ 50,1");
}

}
}
