// Takes a run of pictures of one X window, one after another, so that a test can see
// what moves. grab-series WINDOW COUNT INTERVAL_MS OUTDIR WxH+X+Y...
// writes OUTDIR/001.png ... and prints one line per picture: its number, then a
// signature of each area, equal when the area's pixels are equal.
#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const WId window = QString::fromLocal8Bit(argv[1]).toULongLong();
    const int count = atoi(argv[2]);
    const int interval = atoi(argv[3]);
    const QDir out(QString::fromLocal8Bit(argv[4]));
    std::vector<QRect> areas;
    const QRegularExpression geometry(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$"));
    for (int a = 5; a < argc; ++a) {
        const auto m = geometry.match(QString::fromLocal8Bit(argv[a]));
        if (!m.hasMatch())
            return 2;
        areas.emplace_back(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    std::vector<QImage> shots;
    for (int i = 0; i < count; ++i) {
        shots.push_back(screen->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32));
        QThread::msleep(static_cast<unsigned long>(interval));
    }
    for (int i = 0; i < count; ++i) {
        const QString number = QStringLiteral("%1").arg(i + 1, 3, 10, QChar('0'));
        if (!shots[i].save(out.filePath(number + QStringLiteral(".png"))))
            return 1;
        std::printf("%s", qPrintable(number));
        for (const QRect& area : areas) {
            const QImage part = shots[i].copy(area);
            const QByteArray bytes(reinterpret_cast<const char*>(part.constBits()), part.sizeInBytes());
            std::printf(" %s", QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(10).constData());
        }
        std::printf("\n");
    }
    return 0;
}
