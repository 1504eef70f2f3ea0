/*
 * Draws a reel as a column of equal-height pixmaps, painting only the cells that the dirty
 * rectangle touches.
 */
#include "shell/reel_strip.h"

#include "assets/cell_size.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace tavin {

ReelStrip::ReelStrip(QWidget* parent) : QWidget(parent) {}

void ReelStrip::setCells(std::vector<QPixmap> cells)
{
    cells_ = std::move(cells);
    update();
}

void ReelStrip::paintEvent(QPaintEvent* event)
{
    const int height = art::kCellSize.height();
    const QRect dirty = event->rect();
    // With 100-pixel cells, rows 150 to 349 give cells 1 to 3; no cells makes last -1, drawing
    // nothing.
    const int first = std::max(dirty.top() / height, 0);
    const int last = std::min(dirty.bottom() / height, static_cast<int>(cells_.size()) - 1);
    QPainter painter(this);
    for (int k = first; k <= last; ++k)
        painter.drawPixmap(0, k * height, cells_[static_cast<size_t>(k)]);
}

}
