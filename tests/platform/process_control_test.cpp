#include "platform/exit_process_control.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tavin::platform {
namespace {

TEST(ExitProcessControlDeathTest, EndsAtOnceWithStatusZeroAfterFlushing)
{
    EXPECT_EXIT(
        {
            static char buffer[256];
            // Fully buffered, so only a flush gets the text out before the end.
            std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
            std::fputs("saved", stderr);
            ExitProcessControl().endNow();
            std::fputs(" and more", stderr);
        },
        ::testing::ExitedWithCode(0), "^saved$");
}

}
}
