// Takes pictures of one X window one after another, from its start until OUTDIR/stop
// appears, so that a test can watch the game change while it acts on it.
// grab-series WINDOW OUTDIR WxH+X+Y...
// Prints a line per picture as soon as it is taken: its number, then a signature of each
// area, equal when the area's pixels are equal, and "flat-RRGGBB" when the area is all one
// colour (a window not painted yet). Saves OUTDIR/NNNNN.png for the first picture and for
// each whose line differs from the one before, to look at afterwards.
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

namespace {

QByteArray signature(const QImage& shot, const QRect& area)
{
    const QImage part = shot.copy(area);
    const QRgb first = part.pixel(0, 0);
    bool flat = true;
    for (int y = 0; flat && y < part.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if (line[x] != first) {
                flat = false;
                break;
            }
    }
    if (flat)
        return "flat-" + QByteArray::number(qRgb(qRed(first), qGreen(first), qBlue(first)) & 0xffffff, 16).rightJustified(6, '0');
    const QByteArray bytes(reinterpret_cast<const char*>(part.constBits()), part.sizeInBytes());
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(10);
}

}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const WId window = QString::fromLocal8Bit(argv[1]).toULongLong();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    std::vector<QRect> areas;
    const QRegularExpression geometry(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$"));
    for (int a = 3; a < argc; ++a) {
        const auto m = geometry.match(QString::fromLocal8Bit(argv[a]));
        if (!m.hasMatch())
            return 2;
        areas.emplace_back(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    QByteArray last;
    for (int n = 1; !out.exists(QStringLiteral("stop")); ++n) {
        const QImage shot = screen->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
        if (shot.isNull()) {
            std::fprintf(stderr, "grab-series: window %s could not be grabbed\n", argv[1]);
            return 1;
        }
        const QString number = QStringLiteral("%1").arg(n, 5, 10, QChar('0'));
        QByteArray line = number.toLatin1();
        for (const QRect& area : areas)
            line += ' ' + signature(shot, area);
        // Printed before the picture is saved: a script waiting on a state sees it at once.
        std::printf("%s\n", line.constData());
        std::fflush(stdout);
        if (line.mid(number.size()) != last && !shot.save(out.filePath(number + QStringLiteral(".png")), "PNG", 90))
            return 1;
        last = line.mid(number.size());
        QThread::msleep(10);
    }
    return 0;
}
