#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace tavin {

// The designed faces, with the fonts installed here: Comic Sans MS as Comic
// Neue, MS Sans Serif as Liberation Sans, Times New Roman as Liberation Serif.
QFont comicFont(qreal points, bool bold = false);
QFont sansFont(qreal points, bool bold = false);
QFont serifFont(qreal points, bool bold = false);

void setTextColour(QWidget& widget, const QColor& colour);

// A button or option caption shown as typed: "&" is a letter, not a mnemonic.
QString literalCaption(QString text);

const QColor kCaptionBlue(0, 0, 255);
const QColor kDarkBlue(0, 0, 128);
const QColor kRed(255, 0, 0);

}
