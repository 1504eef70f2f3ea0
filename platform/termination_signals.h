#pragma once
#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace tavin::platform {

// Turns SIGTERM, SIGINT and SIGHUP into closeRequested() on the GUI thread; a signal
// that was ignored when it came is left ignored. One instance at a time; it gives the
// previous handlers back when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void closeRequested();

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] {};
};

}
