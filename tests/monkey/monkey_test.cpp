#include "tests/monkey/monkey.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace tavin::monkey {
namespace {

constexpr std::size_t kLength = 2000;

class FixedSeed : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FixedSeed, BooksAndLocksHold)
{
    const Report report = check(GetParam(), kLength);
    EXPECT_FALSE(report.outcome.failed) << report.text;
}

INSTANTIATE_TEST_SUITE_P(Monkey, FixedSeed, ::testing::Range<std::uint64_t>(1, 26));

// Shortened traces of faults the monkey found, kept as they were printed.
struct Regression {
    std::uint64_t seed;
    const char* trace;
};

void PrintTo(const Regression& r, std::ostream* os) { *os << "seed " << r.seed << ": " << r.trace; }

class FoundFault : public ::testing::TestWithParam<Regression> {};

TEST_P(FoundFault, StaysMended)
{
    const auto trace = parse(GetParam().trace);
    ASSERT_TRUE(trace.has_value());
    std::string log;
    const Outcome outcome = play(GetParam().seed, *trace, &log);
    EXPECT_FALSE(outcome.failed) << outcome.message << "\n" << log;
}

INSTANTIATE_TEST_SUITE_P(Monkey, FoundFault, ::testing::Values(
    // Double Up in the yield before StartSpin: the spin ran under the open gamble,
    // its win counter ran under the panel and its win replaced the stake.
    Regression{2, ">payline(5)+3, mnucredit, play(2), play(2), >play(4), play(2), Space, play(4), Space, >doublebutton+1"},
    Regression{7, "payline(3), play(4), mnucredit, Space, betred, >Space+2, >play(2)+1, >doublebutton"},
    // A gamble opened and ended inside the last yields of a spin unlocked the coin,
    // ways and bet buttons while that spin's handler still ran.
    Regression{100863, "COINSIN, COINSIN, >payline(3)+2, >play(2)+5, Space, mnucredit, play(2), mnuplayer, sideclose, "
                       "play(2), Space, play(1), >play(5), >play(2), Space, >doublebutton+5, >betblack, >COINSIN+2"},
    Regression{101141, ">COINSIN+7, >COINSIN, COINSIN, play(4), play(2), >Space, play(3), mnuptble, Command1, play(2), "
                       ">doublebutton+6, >cancelbet, >Space"}));

// MONKEY_TRACE (and MONKEY_SEED, 1 when unset) replay one trace with its log.
TEST(MonkeyTrace, ReplayFromTheEnvironment)
{
    const char* trace = std::getenv("MONKEY_TRACE");
    if (!trace)
        GTEST_SKIP();
    const auto events = parse(trace);
    ASSERT_TRUE(events.has_value());
    std::string log;
    const char* seed = std::getenv("MONKEY_SEED");
    const Outcome outcome = play(seed ? std::strtoull(seed, nullptr, 10) : 1, *events, &log);
    EXPECT_FALSE(outcome.failed) << outcome.message << "\n" << log;
}

TEST(MonkeyTrace, ASeedReplaysExactly)
{
    const Trace trace = makeTrace(7, kLength);
    EXPECT_EQ(describe(trace), describe(makeTrace(7, kLength)));
    std::string first, second;
    play(7, trace, &first);
    play(7, trace, &second);
    EXPECT_EQ(first, second);
    const auto back = parse(describe(trace));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(describe(*back), describe(trace));
    EXPECT_FALSE(parse("play(9)").has_value());
    EXPECT_FALSE(parse("nothing").has_value());
}

}
}
