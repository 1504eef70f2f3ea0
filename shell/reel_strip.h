#pragma once
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace tavin {

// A reel's pictures, one tile per cell from the top. Only the cells in view are drawn: the reel
// window shows three of them, and a strip drawn whole would hold megabytes that start-up waits for.
class ReelStrip : public QWidget {
public:
    explicit ReelStrip(QWidget* parent);
    void setCells(std::vector<QPixmap> cells);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPixmap> cells_;
};

}
