#pragma once
#include <QWidget>

namespace tavin {

class Tavin;

// What the three side windows share: a window of its own beside the main
// window (not its child, which the main window's disabling would disable too),
// a closing that runs once, and a deletion that waits for the window's own
// handlers to return from their yields.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    // True once its closing has begun; nothing may show it again.
    bool closed() const { return closed_; }

    // Held by every handler of the window for its whole body.
    class Handler {
    public:
        explicit Handler(SideWindow& window) : window_(window) { ++window_.runningHandlers_; }
        ~Handler();
        Handler(const Handler&) = delete;
        Handler& operator=(const Handler&) = delete;

    private:
        SideWindow& window_;
    };

protected:
    SideWindow(Tavin& main, const char* objectName);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window's own closing steps; run once, by every way of closing.
    virtual void Form_QueryUnload() = 0;
    // Hides the window and has it deleted once no handler of it runs.
    void unload();

    Tavin& main_;

private:
    bool closed_ = false;
    bool unloaded_ = false;
    int runningHandlers_ = 0;
};

}
