#pragma once
#include <QAbstractButton>
#include <QPixmap>

namespace tavin {

// A raised button whose face is a picture. It is clicked by the mouse or from
// code; keys never click it, so the window's Space key is the only keyboard path.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setFace(const QPixmap& face);
    // Shown while disabled; without one the face is dimmed.
    void setDisabledFace(const QPixmap& face);
    QPixmap face() const { return face_; }

    // Pressing from code runs the click only while the button is enabled.
    void press() { click(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPixmap face_;
    QPixmap disabledFace_;
};

}
