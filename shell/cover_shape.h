#pragma once
#include <QWidget>

namespace tavin {

// The blue cross-hatched cover over a cell that is out of play; the symbol shows between the lines.
class CoverShape : public QWidget {
public:
    explicit CoverShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

}
