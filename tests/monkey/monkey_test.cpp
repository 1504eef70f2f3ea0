#include "tests/monkey/monkey.h"

#include <gtest/gtest.h>

namespace tavin::monkey {
namespace {

constexpr std::size_t kLength = 400;

class FixedSeed : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FixedSeed, BooksAndLocksHold)
{
    const Report report = check(GetParam(), kLength);
    EXPECT_FALSE(report.outcome.failed) << report.text;
}

INSTANTIATE_TEST_SUITE_P(Monkey, FixedSeed, ::testing::Range<std::uint64_t>(1, 13));

TEST(MonkeyTrace, ASeedReplaysExactly)
{
    const Trace trace = makeTrace(7, kLength);
    EXPECT_EQ(describe(trace), describe(makeTrace(7, kLength)));
    EXPECT_EQ(play(7, trace).delivered, play(7, trace).delivered);
    const auto back = parse(describe(trace));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(describe(*back), describe(trace));
    EXPECT_FALSE(parse("play(9)").has_value());
    EXPECT_FALSE(parse("nothing").has_value());
}

}
}
