/*
 * Runs endNow() in a child process and checks both its exit status and what reached stderr.
 */
#include "platform/exit_process_control.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tavin::platform {
namespace {

class ExitProcessControlDeathTest : public ::testing::TestWithParam<int> {};

TEST_P(ExitProcessControlDeathTest, EndsAtOnceWithItsStatusAfterFlushing)
{
    // Only "saved" may appear: the text written before endNow() must be flushed, and nothing after
    // endNow() may run.
    EXPECT_EXIT(
        {
            static char buffer[256];
            // Fully buffered, so only a flush gets the text out before the end.
            std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
            std::fputs("saved", stderr);
            ExitProcessControl().endNow(GetParam());
            std::fputs(" and more", stderr);
        },
        ::testing::ExitedWithCode(GetParam()), "^saved$");
}

// Both a normal and a failing status must come through unchanged.
INSTANTIATE_TEST_SUITE_P(Statuses, ExitProcessControlDeathTest, ::testing::Values(0, 1));

}
}
