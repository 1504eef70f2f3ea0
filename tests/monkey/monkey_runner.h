#pragma once
#include "tests/monkey/monkey.h"
#include "tests/monkey/monkey_game.h"

#include <QObject>
#include <map>
#include <string>
#include <vector>

namespace tavin::monkey {

class Runner;

// What an event may do while the machine is locked.
enum class Lock {
    none,
    machine,   // coin, ways, bet, Space: starts nothing during a spin or the gamble
    pick,      // RED, BLACK, a suit, TAKE WIN: nothing while a pick is being decided
    options,   // the Options command: never opens during a spin or the gamble
};

// One row of the event table. New kinds of input plug in here.
struct EventKind {
    const char* name;
    int args;            // 0: none; n: 1 to n, written name(k)
    int weight;
    Lock lock;
    bool startsSpin;     // a spin runs from its second yield on
    void (*deliver)(Runner&, int arg);
};

const std::vector<EventKind>& eventTable();

// Swallows the timers' own ticks: the monkey delivers every tick itself.
class TickGate : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override;
};

// Plays one trace on one game, checking as it goes.
class Runner {
public:
    Runner(std::uint64_t seed, const Trace& trace, std::string* log);
    ~Runner();
    Outcome run();

    Tavin& window() { return *game_.window; }
    Game& game() { return game_; }
    // A cleared record starts its books afresh.
    void noteClearedRecord();

private:
    struct Frame {
        const EventKind* kind;
        int yields = 0;
    };
    // The values that a locked input must leave alone.
    struct Snapshot {
        std::int64_t bank, invested, wager, total, games;
        int waysLevel, coinMultiplier;
        std::int64_t riskAmount, spinWin;
        bool panel;
        std::size_t draws;
        bool operator==(const Snapshot&) const = default;
    };

    void start();
    void stop();
    void deliver(const Event& event);
    void onYield();
    void onEnd();
    Snapshot snapshot() const;
    bool spinRunning() const;
    bool pickRunning() const;
    bool panelOpen() const;
    void checkLockedInput(const EventKind& kind, bool locked, const Snapshot& before);
    void checkAlways(const char* where);
    void checkTop();
    void checkStore();
    void fail(const std::string& what);
    std::int64_t& lost() { return lost_[game_.machine->playerslot]; }

    const Trace& trace_;
    std::string* log_;
    Game game_;
    TickGate gate_;
    std::size_t next_ = 0;
    int yieldsWaited_ = 0;   // by the next event, when it is nested
    std::vector<Frame> frames_;
    std::map<std::string, std::int64_t> lost_;   // stakes of lost gambles, by slot
    bool ended_ = false;
    // What the game held when it ended.
    PlayerRecord recordAtEnd_;
    std::string slotAtEnd_;
    bool panelAtEnd_ = false;
    bool takeWinAtEnd_ = false;
    std::int64_t atRiskAtEnd_ = 0;
    Outcome outcome_;
};

}
