/*
 * Makes the side windows' fonts and text colour: each font helper builds a QFont from a family
 * name, a point size and a weight, and setTextColour sets one colour for label, button and edit
 * text alike.
 */
#include "records/side_window_style.h"

#include <QWidget>

namespace tavin {

namespace {
QFont face(const char* family, qreal points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
}

QFont comicFont(qreal points, bool bold) { return face("Comic Neue", points, bold); }
QFont sansFont(qreal points, bool bold) { return face("Liberation Sans", points, bold); }
QFont serifFont(qreal points, bool bold) { return face("Liberation Serif", points, bold); }

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette pal = widget.palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    pal.setColor(QPalette::Text, colour);
    widget.setPalette(pal);
}

// Each & is doubled so that Qt draws a literal ampersand: "R&D" becomes "R&&D".
QString literalCaption(QString text) { return text.replace(u'&', QLatin1String("&&")); }

}
