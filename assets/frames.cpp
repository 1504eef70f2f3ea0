#include "assets/frames.h"
#include "assets/cell_size.h"
#include "assets/svg_render.h"

#include "assets/main_art.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tavin::art {

namespace {

constexpr QPointF kCentre{50, 50};

// ---- the turning clef ----

// A half turn; the two edge-on frames sit either side of 90 degrees.
constexpr std::array<double, 11> kClefAngles{0, 18, 36, 54, 72, 87, 93, 115, 137, 158, 180};

QPixmap turnedClef(const QPixmap& clef, double degrees, qreal dpr)
{
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    // Never quite flat, so a sliver of the clef stays at edge-on.
    const double width = std::max(std::abs(cosine), 0.07);
    QPixmap turned = canvas(kCellSize, dpr);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(kCentre.x(), 0);
    painter.scale(cosine < 0 ? -width : width, 1);
    painter.translate(-kCentre.x(), 0);
    painter.drawPixmap(0, 0, clef);
    // Darker as it turns away from the light.
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRect(QPoint(0, 0), kCellSize), QColor(40, 0, 0, static_cast<int>(150 * (1 - width))));
    return turned;
}

// ---- the flashing ball ----

constexpr std::array<std::array<QRgb, 2>, 6> kBallGrounds{{
    {0xffffe0f4, 0xffd0308c},   // rose
    {0xfffff6c0, 0xffe0a000},   // gold
    {0xffd8fbff, 0xff1898c8},   // sky
    {0xffe4ffd0, 0xff38a828},   // green
    {0xffffe6c8, 0xffe86010},   // orange
    {0xfff0dcff, 0xff7a30c8},   // violet
}};

QPixmap flashingBall(const QPixmap& ball, int frame, qreal dpr)
{
    QPixmap pixmap = canvas(kCellSize, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& colours = kBallGrounds[static_cast<size_t>(frame)];
    QRadialGradient ground(kCentre, 72);
    ground.setColorAt(0, QColor::fromRgba(colours[0]));
    ground.setColorAt(1, QColor::fromRgba(colours[1]));
    painter.fillRect(QRect(QPoint(0, 0), kCellSize), ground);

    // Rays that step round a little each frame, so the light seems to turn with the ball.
    painter.save();
    painter.translate(kCentre);
    painter.rotate(frame * 5.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    for (int ray = 0; ray < 12; ++ray) {
        painter.drawPolygon(QPolygonF{{0, 0}, {-7, -75}, {7, -75}});
        painter.rotate(30);
    }
    painter.restore();

    painter.drawPixmap(0, 0, ball);

    // A glint that hops between the mirror tiles.
    constexpr std::array<QPointF, 6> kGlints{{{36, 34}, {62, 40}, {44, 62}, {66, 60}, {50, 28}, {32, 52}}};
    const QPointF glint = kGlints[static_cast<size_t>(frame)];
    painter.setPen(QPen(QColor(255, 255, 255, 230), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(glint - QPointF(6, 0), glint + QPointF(6, 0));
    painter.drawLine(glint - QPointF(0, 6), glint + QPointF(0, 6));
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(glint - QPointF(3, 3), glint + QPointF(3, 3));
    painter.drawLine(glint - QPointF(3, -3), glint + QPointF(3, -3));

    // The same bevel as the reel cells.
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
    painter.drawPolyline(QPolygonF{{0.5, 99.5}, {0.5, 0.5}, {99.5, 0.5}});
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.drawPolyline(QPolygonF{{0.5, 99.5}, {99.5, 99.5}, {99.5, 0.5}});
    return pixmap;
}


// ---- the portrait ----

// How far each of the fourteen frames has gone along the effects; neighbouring
// rows differ a little, as the frames play forth and back.
struct PortraitLook {
    double wavyFrame;   // the wavy gold frame round the tile
    double ripple;      // how far the rings push the picture about
    double dissolve;    // how much of the picture has turned into rings
    double face;        // size of the clear disc that the face shows through
    double ring;        // the gold ring round that disc
    double flourish;    // how much of the gold flourish has grown
};

constexpr std::array<PortraitLook, 14> kPortraitLooks{{
    {1.00, 0.00, 0.00, 0.00, 0.00, 0.00},
    {0.70, 0.30, 0.20, 0.00, 0.00, 0.00},
    {0.40, 0.60, 0.45, 0.00, 0.00, 0.00},
    {0.15, 0.85, 0.70, 0.00, 0.00, 0.00},
    {0.00, 1.00, 0.90, 0.00, 0.00, 0.00},
    {0.00, 0.85, 0.80, 0.50, 0.15, 0.00},
    {0.00, 0.55, 0.55, 0.80, 0.45, 0.00},
    {0.00, 0.30, 0.30, 1.00, 0.80, 0.00},
    {0.00, 0.12, 0.12, 1.00, 1.00, 0.00},
    {0.00, 0.00, 0.00, 1.00, 0.35, 0.00},
    {0.00, 0.00, 0.00, 0.00, 0.00, 0.00},
    {0.00, 0.00, 0.00, 0.00, 0.00, 0.34},
    {0.00, 0.00, 0.00, 0.00, 0.00, 0.67},
    {0.00, 0.00, 0.00, 0.00, 0.00, 1.00},
}};

constexpr QPointF kFaceCentre{50, 44};
constexpr double kFaceRadius = 25;
constexpr double kRippleWave = 11;      // logical pixels from ring to ring
constexpr double kRippleReach = 4;      // logical pixels of the largest push

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QRgb mix(QRgb a, QRgb b, double t)
{
    const auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgba(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)),
                 channel(qAlpha(a), qAlpha(b)));
}

// Bilinear, straight from the scan lines: QImage::pixel checks and converts on every call.
QRgb sample(const QImage& image, double x, double y)
{
    x = std::clamp(x, 0.0, image.width() - 1.001);
    y = std::clamp(y, 0.0, image.height() - 1.001);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const double fx = x - x0, fy = y - y0;
    const auto* upper = reinterpret_cast<const QRgb*>(image.constScanLine(y0)) + x0;
    const auto* lower = reinterpret_cast<const QRgb*>(image.constScanLine(y0 + 1)) + x0;
    return mix(mix(upper[0], upper[1], fx), mix(lower[0], lower[1], fx), fy);
}

// Each pixel's offset from the face and distance to it, the same for every frame.
struct PixelPlace {
    double x, y, r;
};

std::vector<PixelPlace> pixelPlaces(QSize pixels, qreal dpr)
{
    std::vector<PixelPlace> places;
    places.reserve(static_cast<size_t>(pixels.width()) * static_cast<size_t>(pixels.height()));
    for (int py = 0; py < pixels.height(); ++py)
        for (int px = 0; px < pixels.width(); ++px) {
            const double x = (px + 0.5) / dpr - kFaceCentre.x(), y = (py + 0.5) / dpr - kFaceCentre.y();
            places.push_back({x, y, std::hypot(x, y)});
        }
    return places;
}

// Concentric rings spread from the face: the picture is pushed along the radius
// and fades into bands of the reel ground's blue and gold, except inside the
// clear disc round the face.
QImage rippled(const QImage& source, const std::vector<PixelPlace>& places, const PortraitLook& look, int frame,
               qreal dpr)
{
    QImage result(source.size(), QImage::Format_ARGB32);
    const double phase = frame * 1.1;
    const QRgb pale = qRgb(214, 222, 240), deep = qRgb(120, 130, 200), gold = qRgb(232, 184, 60);
    auto place = places.begin();
    for (int py = 0; py < result.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(py));
        for (int px = 0; px < result.width(); ++px, ++place) {
            const auto [x, y, r] = *place;
            const double clear = look.face > 0 ? smoothstep(kFaceRadius * look.face - 3, kFaceRadius * look.face + 3, r) : 1;
            const double wave = std::sin(2 * std::numbers::pi * r / kRippleWave - phase);
            const double push = kRippleReach * look.ripple * clear * wave;
            const double scale = r > 0.001 ? (r + push) / r : 1;
            const QRgb picture = sample(source, (kFaceCentre.x() + x * scale) * dpr - 0.5,
                                        (kFaceCentre.y() + y * scale) * dpr - 0.5);
            const double band = 0.5 + 0.5 * wave;
            const QRgb ring = band > 0.8 ? mix(deep, gold, (band - 0.8) / 0.2) : mix(pale, deep, band / 0.8);
            line[px] = mix(picture, ring, look.dissolve * clear * 0.9);
        }
    }
    return result;
}

QPainterPath wavyOutline()
{
    QPainterPath path;
    constexpr double kInset = 4.5, kSide = 100 - 2 * kInset, kWaves = 9;
    for (int i = 0; i <= 360; ++i) {
        const double t = i / 360.0 * 4;   // one unit per side, clockwise from the top left
        const int side = std::min(static_cast<int>(t), 3);
        const double along = (t - side) * kSide;
        const double out = 1.6 * std::sin(2 * std::numbers::pi * kWaves * (t - side));
        QPointF point;
        switch (side) {
        case 0: point = {kInset + along, kInset - out}; break;
        case 1: point = {100 - kInset + out, kInset + along}; break;
        case 2: point = {100 - kInset - along, 100 - kInset + out}; break;
        default: point = {kInset - out, 100 - kInset - along}; break;
        }
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The right half of the flourish, from the bottom centre up round the side to a curl at the top.
QPainterPath flourishHalf()
{
    QPainterPath path(QPointF(50, 93));
    path.cubicTo(64, 97, 84, 93, 88, 79);
    path.cubicTo(92, 65, 85, 53, 89, 41);
    path.cubicTo(93, 28, 88, 14, 76, 10);
    path.cubicTo(66, 7, 59, 14, 65, 19);
    path.cubicTo(69, 22, 74, 17, 70, 14);
    return path;
}

QPolygonF grownPart(const QPainterPath& path, double grown)
{
    QPolygonF points;
    constexpr int kSteps = 120;
    const qreal length = path.length();   // measuring a curve is slow: once, not once a point
    for (int i = 0; i <= static_cast<int>(kSteps * grown); ++i)
        points << path.pointAtPercent(path.percentAtLength(length * i / kSteps));
    return points;
}

void drawGold(QPainter& painter, const QPainterPath& path, double width, double opacity)
{
    painter.save();
    painter.setOpacity(opacity);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(90, 50, 0), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(QColor(236, 182, 40), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(QColor(255, 240, 170), width / 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(-0.4, -0.4));
    painter.restore();
}

void drawFlourish(QPainter& painter, double grown)
{
    const QPolygonF right = grownPart(flourishHalf(), grown);
    QPainterPath path;
    path.addPolygon(right);
    path.addPolygon(QTransform(-1, 0, 0, 1, 100, 0).map(right));
    drawGold(painter, path, 2.4, 1.0);
    // Buds open along the vine as it reaches them.
    const QPainterPath half = flourishHalf();
    for (double at : {0.3, 0.55, 0.8}) {
        if (grown < at)
            continue;
        const double size = 1.2 + 1.8 * std::min(1.0, (grown - at) / 0.2);
        const QPointF bud = half.pointAtPercent(half.percentAtLength(half.length() * at));
        for (const QPointF& p : {bud, QPointF(100 - bud.x(), bud.y())}) {
            painter.setPen(QPen(QColor(90, 50, 0), 0.8));
            painter.setBrush(QColor(255, 214, 90));
            painter.drawEllipse(p, size, size);
        }
    }
}

QPixmap portraitFrame(const QPixmap& portrait, const QPixmap& ground, const std::vector<PixelPlace>& places, int frame,
                      qreal dpr)
{
    const PortraitLook& look = kPortraitLooks[static_cast<size_t>(frame)];
    QPixmap tile = ground;
    {
        QPainter painter(&tile);
        painter.drawPixmap(0, 0, portrait);
    }
    if (look.ripple > 0 || look.dissolve > 0 || look.face > 0) {
        QPixmap moved = QPixmap::fromImage(rippled(tile.toImage().convertToFormat(QImage::Format_ARGB32), places, look, frame, dpr));
        moved.setDevicePixelRatio(dpr);
        tile = moved;
    }
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    if (look.ring > 0) {
        painter.save();
        painter.setOpacity(look.ring);
        QPainterPath outside;
        outside.addRect(QRectF(0, 0, 100, 100));
        outside.addEllipse(kFaceCentre, kFaceRadius + 2, kFaceRadius + 2);
        painter.fillPath(outside, QColor(40, 10, 70, 90));
        painter.restore();
        QPainterPath ring;
        ring.addEllipse(kFaceCentre, kFaceRadius + 2, kFaceRadius + 2);
        drawGold(painter, ring, 3.0, look.ring);
    }
    if (look.wavyFrame > 0)
        drawGold(painter, wavyOutline(), 3.0, look.wavyFrame);
    if (look.flourish > 0)
        drawFlourish(painter, look.flourish);
    return tile;
}

}

std::vector<QPixmap> clefFrames(qreal dpr)
{
    const QPixmap ground = blankTile(dpr);
    const QPixmap clef = symbolArt(Symbol::clef, dpr);
    std::vector<QPixmap> frames;
    for (double angle : kClefAngles) {
        QPixmap frame = ground;
        QPainter painter(&frame);
        painter.drawPixmap(0, 0, turnedClef(clef, angle, dpr));
        painter.end();
        frames.push_back(frame);
    }
    return frames;
}

std::vector<QPixmap> portraitFrames(qreal dpr)
{
    const QPixmap ground = blankTile(dpr);
    const QPixmap portrait = symbolArt(Symbol::portrait, dpr);
    const std::vector<PixelPlace> places = pixelPlaces(ground.size(), dpr);
    std::vector<QPixmap> frames;
    for (int frame = 0; frame < static_cast<int>(kPortraitLooks.size()); ++frame)
        frames.push_back(portraitFrame(portrait, ground, places, frame, dpr));
    return frames;
}

std::vector<QPixmap> ballFrames(qreal dpr)
{
    const QPixmap ball = symbolArt(Symbol::ball, dpr);
    std::vector<QPixmap> frames;
    for (int frame = 0; frame < static_cast<int>(kBallGrounds.size()); ++frame)
        frames.push_back(flashingBall(ball, frame, dpr));
    frames.push_back(blankTile(dpr));
    return frames;
}

}
