// Counts the pixels of a rectangle that differ between two screenshots, so that a
// script can tell whether a control changed its look.
// Usage: changed-pixels A.png B.png X Y W H
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 7)
        return 2;
    const QImage a(QString::fromLocal8Bit(argv[1])), b(QString::fromLocal8Bit(argv[2]));
    if (a.isNull() || b.isNull())
        return 1;
    const QRect r(atoi(argv[3]), atoi(argv[4]), atoi(argv[5]), atoi(argv[6]));
    long changed = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!a.valid(x, y) || !b.valid(x, y) || a.pixel(x, y) != b.pixel(x, y))
                ++changed;
    std::printf("%ld\n", changed);
    return 0;
}
