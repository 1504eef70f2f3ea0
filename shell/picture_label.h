#pragma once
#include <QLabel>

namespace tavin {

// A picture on the play surface. While a side window disables the main window
// the reels and the backdrop keep their colours; only the buttons dim.
class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}
