/*
 * Checks that TerminationSignals turns SIGTERM, SIGINT and SIGHUP into a single closeRequested
 * emission delivered later by the event loop. It also checks that a signal already ignored when
 * the object is built stays ignored, and that destroying the object restores the earlier handlers.
 * Each test sets dispositions before constructing the object and puts SIG_DFL back afterwards.
 */
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <csignal>

namespace tavin::platform {
namespace {

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, RaisedSignalBecomesOneCloseRequestInTheEventLoop)
{
    TerminationSignals termination;
    QSignalSpy closeRequested(&termination, &TerminationSignals::closeRequested);
    // raise runs any handler before it returns, so a count of zero right after shows the emission
    // is deferred.
    ASSERT_EQ(std::raise(GetParam()), 0);
    // Nothing happens inside the handler itself.
    EXPECT_EQ(closeRequested.count(), 0);
    // wait spins the event loop for up to 2000 ms until the emission arrives.
    EXPECT_TRUE(closeRequested.wait(2000));
    EXPECT_EQ(closeRequested.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
    [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

class IgnoredSignal : public ::testing::TestWithParam<int> {};

// As nohup and a shell's background job leave them.
TEST_P(IgnoredSignal, StaysIgnored)
{
    // The signal is ignored before construction, so the constructor finds SIG_IGN already in
    // place.
    std::signal(GetParam(), SIG_IGN);
    {
        TerminationSignals termination;
        QSignalSpy closeRequested(&termination, &TerminationSignals::closeRequested);
        struct sigaction now {};
        sigaction(GetParam(), nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_IGN);
        ASSERT_EQ(std::raise(GetParam()), 0);
        // A handler would have written its byte already; one pass of the loop would see it.
        QCoreApplication::processEvents();
        EXPECT_EQ(closeRequested.count(), 0);
    }
    std::signal(GetParam(), SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
    [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(TerminationSignals, GivesThePreviousHandlersBack)
{
    std::signal(SIGHUP, SIG_IGN);
    { TerminationSignals termination; }
    struct sigaction now {};
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
    // The two signals not touched before construction are expected back at their default.
    for (int signal : {SIGTERM, SIGINT}) {
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << sigabbrev_np(signal);
    }
}

}
}

