/*
 * Draws a picture button in a raised style: a grey fill, then the face centred (the disabled face
 * while disabled, or the normal face dimmed when there is none), then a two-pixel bevel that
 * inverts while pressed, and a dotted rectangle while focused. Key events are passed on unused, so
 * the keyboard never clicks it.
 */
#include "shell/picture_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace tavin {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    // Focus comes only by clicking, so Tab never lands on the button.
    setFocusPolicy(Qt::ClickFocus);
    setText(QStringLiteral(" "));
}

void PictureButton::setFace(const QPixmap& face)
{
    face_ = face;
    update();
}

void PictureButton::setDisabledFace(const QPixmap& face)
{
    disabledFace_ = face;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    p.fillRect(r, QColor(192, 192, 192));

    QPixmap shown = face_;
    if (!isEnabled() && !disabledFace_.isNull())
        shown = disabledFace_;
    if (!shown.isNull()) {
        const QSizeF size = shown.deviceIndependentSize();
        // Centred in device-independent pixels: a 40 by 40 face on a 50 by 50 button starts at (5,
        // 5), and at (6, 6) while down.
        QPointF at((r.width() - size.width()) / 2.0, (r.height() - size.height()) / 2.0);
        if (down)
            at += QPointF(1, 1);
        // Dimmed only when no disabled face exists; the opacity is reset afterwards so the bevel
        // is drawn at full strength.
        if (!isEnabled() && disabledFace_.isNull())
            p.setOpacity(0.45);
        p.drawPixmap(at, shown);
        p.setOpacity(1.0);
    }

    // A two-pixel bevel, sunk while pressed.
    const QColor light(255, 255, 255), mid(128, 128, 128), dark(0, 0, 0);
    const QColor& topLeft = down ? dark : light;
    const QColor& bottomRight = down ? light : dark;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(mid);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (down) {
        p.drawLine(inner.topLeft(), inner.topRight());
        p.drawLine(inner.topLeft(), inner.bottomLeft());
    } else {
        p.drawLine(inner.bottomLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomRight());
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 215, 64), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

// Ignored so that the key goes on to the parent window instead of clicking the button.
void PictureButton::keyPressEvent(QKeyEvent* event) { event->ignore(); }
void PictureButton::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }

}
