#pragma once
#include "records/abouttavin.h"
#include "records/frmtavinoptions.h"
#include "records/tavinpays.h"
#include "shell/event_yield.h"
#include "tests/support/tavin_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace tavin::test {

// The main window, loaded by each test once its store is set, and a way to find its side windows.
class SideWindowFixture : public TavinFixture {
protected:
    void TearDown() override
    {
        setYieldObserver({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<SideWindow*>(w))
                delete w;
    }

    template <typename Window>
    static Window* open()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<Window*>(w); found && !found->closed())
                return found;
        return nullptr;
    }
    template <typename Window>
    static int existing()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<Window*>(w) != nullptr;
        return n;
    }

    frmtavinoptions* openOptions()
    {
        window->mnuplayer_Click();
        return open<frmtavinoptions>();
    }
    void store(int slot, const char* key, const std::string& value)
    {
        fake.store.write("player" + std::to_string(slot), key, value);
    }
    std::string stored(int slot, const char* key)
    {
        return fake.store.read("player" + std::to_string(slot), key);
    }
    // All eight keys, as a save leaves them.
    void storeWhole(int slot, const PlayerRecord& r)
    {
        store(slot, "winroll", std::to_string(r.winroll));
        store(slot, "reelspeed", std::to_string(r.reelspeed));
        store(slot, "amountinvested", std::to_string(r.amountinvested));
        store(slot, "wager", std::to_string(r.wager));
        store(slot, "total", std::to_string(r.total));
        store(slot, "bank", std::to_string(r.bank));
        store(slot, "games", std::to_string(r.games));
        store(slot, "currentplayer", r.currentplayer);
    }
    // Makes slot n current as start-up would have loaded it.
    void becomeSlot(int slot, const std::string& name)
    {
        machine.playerslot = std::to_string(slot);
        machine.record = PlayerRecord{};
        machine.record.reelspeed = 1;
        machine.record.currentplayer = name;
    }
    // Types each character as a key with that text, as a keyboard of any layout would.
    static void type(QWidget* control, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(control, &press);
        }
    }
    // Runs `action` at the n-th yield from now (1 is the next one), once.
    void atYield(int n, std::function<void()> action)
    {
        auto count = std::make_shared<int>(0);
        setYieldObserver([count, n, action] {
            if (++*count == n)
                action();
        });
    }
};

}
