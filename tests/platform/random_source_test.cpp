/*
 * Samples the system random source to check its range, its spread and that each new source gives a
 * different first value.
 */
#include "platform/system_random_source.h"

#include <gtest/gtest.h>

#include <set>

namespace tavin::platform {
namespace {

TEST(SystemRandomSource, UniformValuesFillTheUnitInterval)
{
    SystemRandomSource random;
    std::set<double> seen;
    double low = 1.0, high = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double u = random.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        seen.insert(u);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    // All 10000 draws are distinct, so no value repeats.
    EXPECT_EQ(seen.size(), 10000u);
    // The extremes show the draws reach near both ends of [0, 1).
    EXPECT_LT(low, 0.01);
    EXPECT_GT(high, 0.99);
}

TEST(SystemRandomSource, EachSourceIsSeededAfresh)
{
    SystemRandomSource a, b;
    // Two sources made back to back still start differently.
    EXPECT_NE(a.uniform(), b.uniform());
}

}
}
