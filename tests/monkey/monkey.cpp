/*
 * Drives the game on fakes from a trace of inputs and checks it as it goes. A Runner delivers each
 * event either from run() at the top or, when it is marked nested, from onYield inside a running
 * handler. Each delivery is wrapped in a frame that the lock checks read. After every handler it
 * checks the input locks and the books. When the process ends, it checks the saved record and
 * starts a fresh process on the same store. makeTrace builds seeded traces, shrink cuts a failing
 * one down, describe and parse convert a trace to text and back, and check ties these together.
 */
#include "tests/monkey/monkey.h"

#include "machine/player_record_store.h"
#include "shell/event_yield.h"
#include "shell/picture_button.h"
#include "tests/monkey/monkey_runner.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <random>
#include <sstream>

namespace tavin::monkey {

namespace {
// Events inside yields nest at most this deep, so that a trace always ends.
constexpr std::size_t kMaxDepth = 4;
// About three in ten generated events are nested.
constexpr double kNestedShare = 0.3;
// Shortening a trace stops after this many replays.
constexpr int kMostReplays = 400;
// A spin yields seven times, more when the governor voids it.
constexpr int kMostYieldsWaited = 8;

// Builds the text that parse reads back. Only nested events get ">", only kinds that take an
// argument get "(arg)", and "+wait" appears only on a nested event that waits. For example, a
// nested doublebutton waiting 4 yields becomes ">doublebutton+4".
std::string name(const Event& e)
{
    const EventKind& kind = eventTable()[e.kind];
    std::string text = e.nested ? ">" : "";
    text += kind.name;
    if (kind.args > 0)
        text += "(" + std::to_string(e.arg) + ")";
    if (e.nested && e.wait > 0)
        text += "+" + std::to_string(e.wait);
    return text;
}
}

// Returning true for Timer events swallows them on the five gated timers, so no timer ever fires
// by itself. Ticks come only from trace events, which call the handlers directly.
bool TickGate::eventFilter(QObject*, QEvent* event) { return event->type() == QEvent::Timer; }

// The end hook and yield observer are set before start(), so an end or a yield during Form_Load
// already reaches this runner.
Runner::Runner(std::uint64_t seed, const Trace& trace, std::string* log) : trace_(trace), log_(log), game_(seed)
{
    game_.process.onEnd = [this] { onEnd(); };
    setYieldObserver([this] { onYield(); });
    start();
}

// The observer is cleared before teardown, so yields during destruction do not call back into this
// runner.
Runner::~Runner()
{
    setYieldObserver({});
    stop();
}

// A fresh process on the same store: new machine state, new window, start-up.
void Runner::start()
{
    // Machine, sounds and window are rebuilt each time, while game_.fake.store survives;
    // checkStore reads the saved record back from it.
    game_.machine = std::make_unique<MachineState>();
    game_.sounds = std::make_unique<SoundBank>(game_.fake.sound);
    game_.window = std::make_unique<Tavin>(game_.platform(), *game_.machine, *game_.sounds);
    Tavin& w = *game_.window;
    for (QObject* timer : {w.Timerwincounter, w.Timervosk, w.Timerscatter, w.timerballflash, w.Timerflash})
        timer->installEventFilter(&gate_);
    // The monkey checks the books and locks, not pictures: nothing is painted.
    w.setUpdatesEnabled(false);
    // The window is made active after loading, so typed keys find a focus widget in it.
    w.Form_Load();
    QApplication::setActiveWindow(&w);
    ended_ = false;
}

void Runner::stop()
{
    // Deferred deletes are flushed first, so windows already queued for deletion are gone before
    // the remaining parentless top-level windows are deleted. The window goes before sounds and
    // machine because it was built holding references to both.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != game_.window.get() && !top->parentWidget())
            delete top;
    game_.window.reset();
    game_.sounds.reset();
    game_.machine.reset();
}

Outcome Runner::run()
{
    while (next_ < trace_.size() && !outcome_.failed) {
        // The games count and slot are taken before the event, so games are only counted when the
        // same player's record grew.
        const std::int32_t games = game_.machine->record.games;
        const std::string slot = game_.machine->playerslot;
        yieldsWaited_ = 0;
        // Waits count from this top-level event.
        deliver(trace_[next_++]);
        if (outcome_.failed)
            break;
        // After an end, the window state is stale, so the store is checked instead of the books,
        // and the game restarts.
        if (ended_) {
            checkStore();
            stop();
            start();
            ++outcome_.restarts;
            continue;
        }
        checkTop();
        if (game_.machine->playerslot == slot && game_.machine->record.games > games)
            outcome_.games += game_.machine->record.games - games;
        // The fakes keep every sound and sleep; a long run needs none of them.
        game_.fake.sound.played.clear();
        game_.fake.sleeper.sleeps.clear();
        game_.fake.dialogs.shown.clear();
    }
    return outcome_;
}

void Runner::deliver(const Event& event)
{
    if (ended_ || outcome_.failed)
        return;
    const EventKind& kind = eventTable()[event.kind];
    // Locks are judged before the handler runs. Machine and options inputs are locked during a
    // running spin or an open gamble; pick inputs are locked while another pick handler is still
    // on the stack.
    const bool locked = (kind.lock == Lock::machine && (spinRunning() || panelOpen()))
                        || (kind.lock == Lock::pick && pickRunning())
                        || (kind.lock == Lock::options && (spinRunning() || panelOpen()));
    const Snapshot before = snapshot();
    ++outcome_.delivered;
    // The frame stays pushed for the whole handler, so yields inside it count against it and
    // nested events see it.
    frames_.push_back({&kind});
    kind.deliver(*this, event.arg);
    frames_.pop_back();
    // A gamble that closed without TAKE WIN was lost, stake and all. After the
    // process has ended, what it held at its end counts.
    const bool panelNow = ended_ ? panelAtEnd_ : panelOpen();
    const bool takeWinOffered = ended_ ? takeWinAtEnd_ : window().cancelbet->isEnabled();
    // For example, an open panel with spinWin 50 that closes without TAKE WIN adds 50 to lost,
    // which keeps the balance in checkTop true.
    if (before.panel && !panelNow && !takeWinOffered)
        lost() += before.spinWin;
    if (!before.panel && panelNow)
        ++outcome_.gambles;
    // The frame is already popped here, so a top-level line is indented by two spaces and each
    // nesting level adds two more.
    if (log_) {
        const PlayerRecord& r = game_.machine->record;
        std::ostringstream line;
        line << std::string(2 * frames_.size() + 2, ' ') << name(event) << ": bank " << r.bank << " invested "
             << r.amountinvested << " wager " << r.wager << " total " << r.total << " spinWin "
             << window().spinWin << " riskAmount " << window().riskAmount << (panelNow ? " gamble open" : "")
             << (ended_ ? " ended" : "") << "\n";
        *log_ += line.str();
    }
    // Once the process has ended, checkStore does the checking in run().
    if (ended_ || outcome_.failed)
        return;
    checkLockedInput(kind, locked, before);
    checkAlways("after a handler");
}

void Runner::onYield()
{
    // Every yield counts toward the innermost frame; spinRunning needs two. Beyond kMaxDepth
    // frames, nested events wait for a shallower yield or for run().
    if (frames_.empty() || ended_ || outcome_.failed)
        return;
    ++frames_.back().yields;
    checkAlways("inside a yield");
    if (frames_.size() > kMaxDepth)
        return;
    while (next_ < trace_.size() && trace_[next_].nested && !ended_ && !outcome_.failed) {
        // A nested event with wait 2 lets two yields return and is delivered on the third. Several
        // nested events with no wait can all be delivered in one yield.
        if (yieldsWaited_ < trace_[next_].wait) {
            ++yieldsWaited_;
            return;
        }
        yieldsWaited_ = 0;
        deliver(trace_[next_++]);
    }
}

void Runner::onEnd()
{
    // The state is captured only once; the window may be gone before run() sees the end.
    if (ended_)
        return;
    ended_ = true;
    recordAtEnd_ = game_.machine->record;
    slotAtEnd_ = game_.machine->playerslot;
    panelAtEnd_ = panelOpen();
    takeWinAtEnd_ = window().cancelbet->isEnabled();
    // A stake is at risk at the close only while the gamble panel is open.
    atRiskAtEnd_ = panelAtEnd_ ? window().spinWin : 0;
}

void Runner::noteClearedRecord()
{
    const PlayerRecord& r = game_.machine->record;
    // A record with every field at zero means the player was cleared, so the stake lost so far no
    // longer belongs on their books.
    if (!ended_ && r.bank == 0 && r.amountinvested == 0 && r.wager == 0 && r.total == 0 && r.games == 0)
        lost() = 0;
}

Runner::Snapshot Runner::snapshot() const
{
    const PlayerRecord& r = game_.machine->record;
    const Tavin& w = *game_.window;
    return {r.bank, r.amountinvested, r.wager, r.total, r.games, w.waysLevel, w.coinMultiplier,
            w.riskAmount, w.spinWin, panelOpen(), game_.random.draws};
}

bool Runner::spinRunning() const
{
    // A spin-starting handler counts as a running spin only from its second yield on.
    for (const Frame& f : frames_)
        if (f.kind->startsSpin && f.yields >= 2)
            return true;
    return false;
}

bool Runner::pickRunning() const
{
    for (const Frame& f : frames_)
        if (f.kind->lock == Lock::pick)
            return true;
    return false;
}

bool Runner::panelOpen() const { return game_.window->pandouble->isVisible(); }

void Runner::checkLockedInput(const EventKind& kind, bool locked, const Snapshot& before)
{
    if (!locked)
        return;
    // A locked options command must not show the options window; any other locked input must leave
    // the whole snapshot unchanged, random draws included.
    if (kind.lock == Lock::options) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmtavinoptions") && top->isVisible())
                fail(std::string("locks: ") + kind.name + " opened the options window during a spin or the gamble");
        return;
    }
    if (!(snapshot() == before))
        fail(std::string("locks: ") + kind.name
             + (kind.lock == Lock::pick ? " changed the game while a pick was being decided"
                                        : " changed the game during a spin or the gamble"));
}

void Runner::checkAlways(const char* where)
{
    // The win counter must stay stopped whenever the gamble panel is showing.
    if (panelOpen() && window().Timerwincounter->isEnabled())
        fail(std::string("locks: Timerwincounter runs under the open gamble panel, ") + where);
}

void Runner::checkTop()
{
    const PlayerRecord& r = game_.machine->record;
    const Tavin& w = window();
    // The books must balance: bank + at risk + lost = invested - wager + total. For example, bank
    // 90, with nothing at risk or lost, against invested 100, wager 10 and total 0. The sums use
    // 64 bits so the check itself cannot wrap.
    const std::int64_t atRisk = panelOpen() ? w.spinWin : 0;
    const std::int64_t left = std::int64_t{r.bank} + atRisk + lost();
    const std::int64_t right = std::int64_t{r.amountinvested} - r.wager + r.total;
    if (left != right) {
        std::ostringstream s;
        s << "books: bank " << r.bank << " + at risk " << atRisk << " + lost " << lost() << " = " << left
          << ", but invested " << r.amountinvested << " - wager " << r.wager << " + total " << r.total << " = "
          << right;
        fail(s.str());
        return;
    }
    std::ostringstream bad;
    // A negative value means an amount wrapped.
    const std::pair<const char*, std::int64_t> amounts[] = {
        {"bank", r.bank}, {"amountinvested", r.amountinvested}, {"wager", r.wager}, {"total", r.total},
        {"games", r.games}, {"riskAmount", w.riskAmount}, {"spinWin", w.spinWin}, {"countShown", w.countShown}};
    for (const auto& [label, value] : amounts)
        if (value < 0)
            bad << label << " " << value << " ";
    if (w.countStep < 0 || w.countStep > 300)
        bad << "countStep " << w.countStep << " ";
    if (w.keyRepeatCount < 0)
        bad << "keyRepeatCount " << w.keyRepeatCount << " ";
    if (!bad.str().empty())
        fail("values: wrapped or out of range: " + bad.str());
}

void Runner::checkStore()
{
    PlayerRecord saved;
    // The slot name is read as a number by std::stoi. The saved record must match the one in
    // memory at the moment of the end.
    LoadPlayerRecord(game_.fake.store, std::stoi(slotAtEnd_), saved);
    if (!(saved == recordAtEnd_)) {
        fail("store: the saved record differs from the one in memory at the close");
        return;
    }
    // A stake at risk is lost with the close.
    std::int64_t& lostHere = lost_[slotAtEnd_];
    lostHere += atRiskAtEnd_;
    if (std::int64_t{saved.bank} + lostHere != std::int64_t{saved.amountinvested} - saved.wager + saved.total)
        fail("store: the books do not balance in the saved record");
}

void Runner::fail(const std::string& what)
{
    // Only the first failure is kept. next_ already counts the failing event, so failedAt is how
    // much of the trace shrink must keep.
    if (outcome_.failed)
        return;
    outcome_.failed = true;
    std::ostringstream s;
    outcome_.failedAt = next_;
    s << what << " (event " << next_ << ", depth " << frames_.size() << ")";
    outcome_.message = s.str();
}

Trace makeTrace(std::uint64_t seed, std::size_t length)
{
    // The seed is mixed before seeding, so each seed gives one fixed trace. Kinds are drawn by
    // their table weights, and arguments run from 1 to the kind's argument count. Half of the
    // nested events wait 1 to kMostYieldsWaited yields.
    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + 1);
    const auto& table = eventTable();
    std::vector<int> weights;
    for (const EventKind& k : table)
        weights.push_back(k.weight);
    std::discrete_distribution<int> pickKind(weights.begin(), weights.end());
    std::bernoulli_distribution nested(kNestedShare);
    std::bernoulli_distribution wait(0.5);
    Trace trace;
    for (std::size_t i = 0; i < length; ++i) {
        Event e;
        e.kind = pickKind(rng);
        if (table[e.kind].args > 0)
            e.arg = std::uniform_int_distribution<int>(1, table[e.kind].args)(rng);
        e.nested = nested(rng);
        if (e.nested && wait(rng))
            e.wait = std::uniform_int_distribution<int>(1, kMostYieldsWaited)(rng);
        trace.push_back(e);
    }
    return trace;
}

Outcome play(std::uint64_t seed, const Trace& trace, std::string* log)
{
    Runner runner(seed, trace, log);
    return runner.run();
}

namespace {
// The broken invariant, without where it broke.
std::string kindOf(const std::string& message) { return message.substr(0, message.find(':')); }
}

// A shorter trace counts only if it fails with the same kind of failure, compared by the text
// before the colon.
Trace shrink(std::uint64_t seed, Trace trace)
{
    const Outcome first = play(seed, trace);
    const std::string wanted = kindOf(first.message);
    // Events after the failure were never taken.
    trace.resize(first.failedAt);
    int replays = 0;
    // On a fail, the candidate is cut at its own failure point, so the trace only ever gets
    // shorter.
    auto stillFails = [&](Trace& t) {
        ++replays;
        const Outcome o = play(seed, t);
        if (!o.failed || kindOf(o.message) != wanted)
            return false;
        t.resize(o.failedAt);
        return true;
    };
    // Larger chunks first, then single events, within a bounded number of replays.
    for (std::size_t chunk = std::max<std::size_t>(trace.size() / 2, 1); replays < kMostReplays; chunk /= 2) {
        for (std::size_t at = 0; at < trace.size() && replays < kMostReplays;) {
            Trace fewer = trace;
            fewer.erase(fewer.begin() + at, fewer.begin() + std::min(at + chunk, fewer.size()));
            if (stillFails(fewer))
                trace = std::move(fewer);
            else
                at += chunk;
        }
        if (chunk == 1)
            break;
    }
    return trace;
}

std::string describe(const Trace& trace)
{
    std::string text;
    for (const Event& e : trace) {
        if (!text.empty())
            text += ", ";
        text += name(e);
    }
    return text;
}

std::optional<Trace> parse(const std::string& text)
{
    Trace trace;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        // Items are split on commas and trimmed of spaces. A leading ">" marks a nested event and
        // "+n" sets its wait; the name before "(" must be in the table.
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        Event e;
        if (!item.empty() && item[0] == '>') {
            e.nested = true;
            item.erase(0, 1);
        }
        if (const auto plus = item.find('+'); plus != std::string::npos) {
            e.wait = std::atoi(item.c_str() + plus + 1);
            item.erase(plus);
        }
        const auto open = item.find('(');
        const std::string base = item.substr(0, open);
        const auto& table = eventTable();
        auto it = std::find_if(table.begin(), table.end(), [&](const EventKind& k) { return base == k.name; });
        if (it == table.end())
            return std::nullopt;
        e.kind = static_cast<int>(it - table.begin());
        // A kind that takes an argument needs "(n)" with n from 1 to its count; anything else
        // rejects the whole text.
        if (it->args > 0) {
            if (open == std::string::npos)
                return std::nullopt;
            e.arg = std::atoi(item.c_str() + open + 1);
            if (e.arg < 1 || e.arg > it->args)
                return std::nullopt;
        }
        trace.push_back(e);
    }
    return trace;
}

Report check(std::uint64_t seed, std::size_t length)
{
    const Trace trace = makeTrace(seed, length);
    // Text is built only on a failure: the shortened trace is replayed with a log, so the report
    // shows what each step did to the money.
    Report report{play(seed, trace), {}};
    if (report.outcome.failed) {
        const Trace shortened = shrink(seed, trace);
        std::string log;
        const std::string again = play(seed, shortened, &log).message;
        report.text = "seed " + std::to_string(seed) + ": " + report.outcome.message + "\n  shortened trace: "
                      + describe(shortened) + "\n  replay: " + again + "\n" + log;
    }
    return report;
}

}
