#pragma once
#include <QTimer>

namespace tavin {

// A timer that is switched on and off. Switching on one that runs leaves it running
// on its beat; nothing changes the interval after creation.
class GameTimer : public QTimer {
public:
    GameTimer(int intervalMs, QObject* parent) : QTimer(parent) { setInterval(intervalMs); }
    void setEnabled(bool on)
    {
        if (on && !isActive())
            start();
        else if (!on)
            stop();
    }
    bool isEnabled() const { return isActive(); }
};

}
