// The monkey's long run: as many seeds as fit in the time given (default ten
// minutes), each a longer trace than the fixed seeds in the test suite.
// Usage: monkey-long [seconds] [first-seed]
//        monkey-long log SEED [LENGTH]   (one seed's trace with the money after every event)
#include "tests/monkey/monkey.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    if (argc > 2 && std::string(argv[1]) == "log") {
        const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
        std::string log;
        const auto outcome = tavin::monkey::play(
            seed, tavin::monkey::makeTrace(seed, argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 2000), &log);
        std::printf("%s%s\n", log.c_str(), outcome.failed ? outcome.message.c_str() : "passed");
        return outcome.failed ? 1 : 0;
    }
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 100000;
    constexpr std::size_t kLength = 2000;

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::size_t seeds = 0, events = 0, restarts = 0, games = 0, gambles = 0, failures = 0;
    const std::uint64_t first = seed;
    while (std::chrono::steady_clock::now() < until) {
        const tavin::monkey::Report report = tavin::monkey::check(seed, kLength);
        ++seeds;
        events += report.outcome.delivered;
        restarts += report.outcome.restarts;
        games += report.outcome.games;
        gambles += report.outcome.gambles;
        if (report.outcome.failed) {
            ++failures;
            std::printf("FAIL %s\n", report.text.c_str());
            std::fflush(stdout);
        }
        ++seed;
    }
    std::printf("seeds %llu to %llu: %zu seeds, %zu events delivered, %zu spins booked, %zu gambles, "
                "%zu restarts, %zu failures\n",
                static_cast<unsigned long long>(first), static_cast<unsigned long long>(seed - 1), seeds, events,
                games, gambles, restarts, failures);
    return failures == 0 ? 0 : 1;
}
