// program-icons <icon.svg> <out dir> <size>...
// Renders the program icon as <out dir>/<size>.png for each size, for the desktop's icon theme.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // At least one size must follow the SVG path and the output directory.
    if (argc < 4) {
        std::fprintf(stderr, "usage: program-icons <icon.svg> <out dir> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "program-icons: cannot read %s\n", argv[1]);
        return 1;
    }
    // The first bad size stops the tool with 2, after earlier sizes were already written.
    for (int i = 3; i < argc; ++i) {
        // atoi gives 0 for text that isn't a number, and the check below rejects it.
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "program-icons: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The SVG is scaled to fill the whole square.
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        // For example, a size of 48 writes <out dir>/48.png.
        const QString out = QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!image.save(out)) {
            std::fprintf(stderr, "program-icons: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
