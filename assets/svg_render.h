#pragma once
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace tavin::art {

// Renders the vector source assets/svg/<name>.svg at a size in logical pixels,
// sharp at the device pixel ratio. A null pixmap when the source is missing.
// Each source is rendered once per size: later calls, from any thread, share that picture.
QPixmap renderSvg(const QString& name, QSize size, qreal dpr);

// The same, drawn afresh and not kept: for a picture drawn on once and shown, whose source
// nothing else uses. A null image when the source is missing.
QImage renderSvgImage(const QString& name, QSize size, qreal dpr);

// One picture for renderSvg to find ready.
struct SvgPicture {
    QString name;
    QSize size;
    qreal dpr;
};

// Runs the jobs side by side on the thread pool, in order, and returns when all are done. Each
// picture is drawn whole on one thread, which also spares the painter from farming out its small
// fills. A job may wait for a picture that an earlier job is drawing.
void drawSideBySide(const std::vector<std::function<void()>>& jobs);

// Adds to jobs one that renders each picture for renderSvg to find ready.
void warm(const std::vector<SvgPicture>& pictures, std::vector<std::function<void()>>& jobs);

// renderSvg with more drawn on it by `paint`, through an antialiased painter. When the source
// is missing, the null pixmap, and nothing is painted.
QPixmap paintOnSvg(const QString& name, QSize size, qreal dpr, const std::function<void(QPainter&)>& paint);

// A transparent picture of a size in logical pixels, to compose on at the device pixel ratio.
QPixmap canvas(QSize size, qreal dpr);

// Bold lettering sized in pixels, so pictures look the same whatever the screen's DPI.
QFont boldFont(const QString& family, int pixels);

}
