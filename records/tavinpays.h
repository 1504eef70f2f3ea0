#pragma once
#include "records/side_window.h"

class QLabel;
class QPushButton;

namespace tavin {

// The pay table: one picture and the button that closes it.
class tavinpays : public SideWindow {
    Q_OBJECT
public:
    explicit tavinpays(Tavin& main);

    QPushButton* Command1;
    void Command1_Click();

protected:
    void Form_QueryUnload() override;
};

}
