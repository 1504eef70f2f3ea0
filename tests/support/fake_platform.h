/*
 * Test doubles for every platform interface. Each one records its calls in public fields that
 * tests read, and takes its answers from fields that tests set. FakePlatform owns one of each and
 * hands them to a platform::Platform. The settings store keeps values in a map and can fail a
 * sync, optionally rolling back unsynced writes. The dialogs run a whileOpen hook as if events
 * arrived during a modal box. The sleeper's clock moves only when it sleeps, and the random source
 * gives out queued values.
 */
#pragma once
#include "platform/platform.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavin::test {

class FakeSettingsStore : public platform::SettingsStore {
public:
    using Key = std::pair<std::string, std::string>;
    // Keyed by (section, key).
    std::map<Key, std::string> values;
    bool failSync = false;
    int syncs = 0;
    mutable int reads = 0;

    // Counts every read, even through const. A key never written reads as an empty string.
    std::string read(std::string_view section, std::string_view key) const override
    {
        ++reads;
        auto it = values.find({std::string(section), std::string(key)});
        return it == values.end() ? std::string() : it->second;
    }
    // With failSync: a failed sync also loses what was written since the last sync, as a full disk would.
    bool loseFailedWrites = false;

    // Only the first write to a key since the last sync records that key's earlier value, or none
    // if it was absent. Later writes keep that record, so a rollback returns to the last synced
    // state. For example, with A=1 synced, writing A=2 then A=3 and then failing a sync with
    // loseFailedWrites restores A=1.
    void write(std::string_view section, std::string_view key, std::string_view value) override
    {
        const Key k{std::string(section), std::string(key)};
        if (!unsynced_.contains(k)) {
            auto it = values.find(k);
            unsynced_[k] = it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
        }
        values[k] = std::string(value);
    }
    // Every call counts. Values roll back only when both flags are set. The record is cleared
    // either way, so a later failure loses only writes made after this call.
    bool sync() override
    {
        ++syncs;
        if (failSync && loseFailedWrites)
            for (const auto& [k, before] : unsynced_) {
                if (before)
                    values[k] = *before;
                else
                    values.erase(k);
            }
        unsynced_.clear();
        return !failSync;
    }

private:
    std::map<Key, std::optional<std::string>> unsynced_;   // each key's value before its first write since the last sync
};

class FakeSoundOutput : public platform::SoundOutput {
public:
    std::vector<QByteArray> played;   // every start, in order
    int stops = 0;
    bool playing = false;

    // Always reports success and leaves the sound marked as playing until stop().
    bool play(const QByteArray& wav) override { played.push_back(wav); playing = true; return true; }
    void stop() override { ++stops; playing = false; }
};

class FakeDisplayMode : public platform::DisplayMode {
public:
    std::vector<std::pair<int, int>> sets;
    int restores = 0;
    void set(int width, int height) override { sets.emplace_back(width, height); }
    void restore() override { ++restores; }
};

class FakeScreenInfo : public platform::ScreenInfo {
public:
    // Logical DPI reported to the code under test; tests may change it.
    int dpi = 96;
    int logicalDpiX() const override { return dpi; }
};

class FakeDialogs : public platform::Dialogs {
public:
    // answeredByEsc: dismiss() answered the box, not the player.
    struct Shown { QString title, text; Icon icon; bool question; bool answeredByEsc = false; };
    std::vector<Shown> shown;
    std::deque<bool> answers;   // the player's, for askYesNo; No when empty
    // Runs while a box is open, as events that the box's own loop delivers would.
    std::function<void()> whileOpen;

    void inform(const QString& title, const QString& text, Icon icon) override
    {
        open({title, text, icon, false});
    }
    // A box answered by dismiss() returns No and leaves the queued answers untouched.
    bool askYesNo(const QString& title, const QString& text, Icon icon) override
    {
        if (open({title, text, icon, true}))
            return false;
        if (answers.empty())
            return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    // Marks only the innermost open box. With no box open it does nothing.
    void dismiss() override
    {
        if (open_)
            shown[*open_].answeredByEsc = true;
    }

private:
    // Index in shown of the innermost open box; empty when none is open.
    std::optional<size_t> open_;
    // True when the box was answered by dismiss().
    bool open(Shown box)
    {
        shown.push_back(std::move(box));
        const size_t index = shown.size() - 1;
        // Saves the outer box and restores it afterwards, so a box opened and dismissed inside
        // whileOpen marks itself and not its parent.
        const auto outer = std::exchange(open_, index);
        if (whileOpen)
            whileOpen();
        open_ = outer;
        // Read by index, not by reference, because boxes opened in whileOpen may reallocate shown.
        return shown[index].answeredByEsc;
    }
};

// Its clock moves only when it sleeps, so a sleep to a deadline records the milliseconds planned.
class FakeSleeper : public platform::Sleeper {
public:
    std::vector<int> sleeps;
    Clock::time_point clock;

    void sleep(int milliseconds) override
    {
        sleeps.push_back(milliseconds);
        clock += std::chrono::milliseconds(milliseconds);
    }
    Clock::time_point now() const override { return clock; }
    // Records deadline minus clock. A deadline already past records a negative number, and the
    // clock never moves back. At 100 ms, a deadline of 130 records 30, and a deadline of 90
    // records -10 and leaves the clock at 100.
    void sleepUntil(Clock::time_point deadline) override
    {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock);
        sleeps.push_back(static_cast<int>(wait.count()));
        clock = std::max(clock, deadline);
    }
};

class FakeRandom : public platform::RandomSource {
public:
    std::deque<double> values;   // given out in order; 0 when empty
    double uniform() override
    {
        if (values.empty())
            return 0.0;
        double v = values.front();
        values.pop_front();
        return v;
    }
};

class FakeMousePointer : public platform::MousePointer {
public:
    bool busy = false;
    int arrows = 0;
    // Counts arrows so a test can see the pointer was restored.
    void setArrow() override { busy = false; ++arrows; }
    void setBusy() override { busy = true; }
};

class FakeLinkOpener : public platform::LinkOpener {
public:
    std::vector<QString> opened;
    bool succeed = true;
    int error = 0;
    const FakeMousePointer* pointer = nullptr;   // to see the pointer an open finds
    bool busyWhileOpening = false;
    bool open(const QString& url) override
    {
        opened.push_back(url);
        // Notes whether the pointer was busy at the moment of the open.
        if (pointer)
            busyWhileOpening = pointer->busy;
        return succeed;
    }
    int lastError() const override { return error; }
};

class FakeProcessControl : public platform::ProcessControl {
public:
    int ends = 0;
    int status = -1;   // of the last end
    void endNow(int exitStatus) override { ++ends; status = exitStatus; }
};

// Every fake, wired into one Platform.
struct FakePlatform {
    FakeSettingsStore store;
    FakeSoundOutput sound;
    FakeDisplayMode display;
    FakeScreenInfo screen;
    FakeDialogs dialogs;
    FakeSleeper sleeper;
    FakeRandom random;
    FakeMousePointer pointer;
    FakeLinkOpener link;
    FakeProcessControl process;

    // Wires the link opener to this pointer, so busyWhileOpening reflects this platform's pointer.
    FakePlatform() { link.pointer = &pointer; }
    // Copying is deleted: a copy's link.pointer would still point at the original's pointer.
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // Each call builds a new Platform over the same fakes.
    platform::Platform platform()
    {
        return {store, sound, display, screen, dialogs, sleeper, random, pointer, link, process};
    }
};

}
