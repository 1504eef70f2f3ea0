/*
 * Places a window's controls from a table designed in twips, finding each control by object name
 * and converting its place to pixels before setting its geometry.
 */
#include "shell/window_layout.h"

#include <cmath>

namespace tavin {

// Rounds to the nearest pixel at 15 twips a pixel: 1500 twips gives 100, and 22 twips gives 1.
int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

QRect twipsToPixels(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void applyLayout(QWidget& window, std::span<const ControlPlace> places)
{
    for (const ControlPlace& place : places) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(place.name));
        if (control)
            control->setGeometry(twipsToPixels(place.left, place.top, place.width, place.height));
    }
}

}
