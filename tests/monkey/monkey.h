#pragma once
// A seeded monkey for the whole game: random clicks, keys, menu commands, timer
// ticks and closes, delivered between handlers and inside every yield, with the
// books and locks checked after every handler.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavin::monkey {

// One input. A `nested` one is delivered inside a yield of a running handler:
// `wait` yields go by first (at the top when no handler yields meanwhile).
struct Event {
    int kind = 0;   // index into the event table
    int arg = 0;
    bool nested = false;
    int wait = 0;
};

using Trace = std::vector<Event>;

struct Outcome {
    bool failed = false;
    std::string message;     // the broken invariant and where
    std::size_t delivered = 0;
    std::size_t failedAt = 0;  // events of the trace taken when it failed
    std::size_t restarts = 0;
    std::size_t games = 0;     // spins booked
    std::size_t gambles = 0;   // times the gamble panel opened
};

// The seeded pseudo-random trace of a run; the same seed gives the same trace.
Trace makeTrace(std::uint64_t seed, std::size_t length);

// Plays a trace on a fresh game on the fakes; `seed` also feeds the random source.
// With a log, every event is written there with the money after it.
Outcome play(std::uint64_t seed, const Trace& trace, std::string* log = nullptr);

// Drops events while the run still fails, and gives back what is left.
Trace shrink(std::uint64_t seed, Trace trace);

// "COINSIN, payline(5), play(1), >doublebutton+4" and back: `>` marks a nested
// event, `+n` the yields it lets go by.
std::string describe(const Trace& trace);
std::optional<Trace> parse(const std::string& text);

// A run, and on a failure its seed, message, shortened trace and that trace's log.
struct Report {
    Outcome outcome;
    std::string text;
};
Report check(std::uint64_t seed, std::size_t length);

}
