#pragma once
#include "platform/platform.h"
#include "records/side_window.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace tavin {

// The about window: the program's name and a button to the maker's web site.
class abouttavin : public SideWindow {
    Q_OBJECT
public:
    abouttavin(Tavin& main, platform::Platform platform);

    // Writes the caption from the application's title.
    void Form_Load();
    // Moves `window` to the top left corner of the screen while the main window is in its normal state.
    void centreform(QWidget& window);
    // The window's outer height, its frame included.
    void setOuterHeight(int twips);

    QPushButton* cmdOK;
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* Label2;
    QPushButton* cmddravikslots;
    std::array<QFrame*, 2> Line1{};

    void cmdOK_Click();
    void cmddravikslots_Click();

protected:
    void Form_QueryUnload() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::Platform platform_;
};

}
