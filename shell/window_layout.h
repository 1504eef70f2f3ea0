#pragma once
#include <QRect>
#include <QWidget>
#include <span>

namespace tavin {

// One control's place in its container, in twips as the window was designed.
struct ControlPlace {
    const char* name;
    int left, top, width, height;
};

constexpr int kTwipsPerPixel = 15;
int twipsToPixels(int twips);
QRect twipsToPixels(int left, int top, int width, int height);

// Puts every named child of `window` at its place; a name with no control is skipped.
void applyLayout(QWidget& window, std::span<const ControlPlace> places);

}
