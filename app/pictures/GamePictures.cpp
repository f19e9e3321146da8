#include "GamePictures.h"
#include "Draw.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace app {

namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor Navy(0x1F, 0x3A, 0x68);
const QColor Blue(0x2F, 0x6F, 0xB8);
const QColor Red(0xC8, 0x10, 0x2E);

// ---- Window icons, 32 x 32 --------------------------------------------------------------------

// The grammar pages: an open book with ruled pages.
void grammarIcon(QPainter& p, double u) {
    p.setPen(QPen(Navy, u));
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(2 * u, 7 * u, 28 * u, 20 * u), 2 * u, 2 * u);
    p.setBrush(Qt::white);
    QPainterPath left, right;
    left.moveTo(16 * u, 9 * u);
    left.cubicTo(12 * u, 6 * u, 7 * u, 6 * u, 4 * u, 7 * u);
    left.lineTo(4 * u, 24 * u);
    left.cubicTo(7 * u, 23 * u, 12 * u, 23 * u, 16 * u, 26 * u);
    left.closeSubpath();
    right = QTransform(-1, 0, 0, 1, 32 * u, 0).map(left);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x80, 0x90, 0xA8), 0.9 * u));
    for (int i = 0; i < 4; ++i) {
        const double y = 11.5 * u + i * 3.2 * u;
        p.drawLine(QPointF(6.5 * u, y), QPointF(13.5 * u, y + 0.6 * u));
        p.drawLine(QPointF(18.5 * u, y + 0.6 * u), QPointF(25.5 * u, y));
    }
}

// The chooser of grammar and games: a die.
void gamesIcon(QPainter& p, double u) {
    p.setPen(QPen(QColor(0x80, 0x08, 0x18), u));
    p.setBrush(Red);
    p.drawRoundedRect(QRectF(4 * u, 4 * u, 24 * u, 24 * u), 5 * u, 5 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (QPointF c : {QPointF(10, 10), QPointF(22, 10), QPointF(16, 16), QPointF(10, 22), QPointF(22, 22)})
        p.drawEllipse(c * u, 2.4 * u, 2.4 * u);
}

// The "Memory" game: four cards, one turned to show a question mark.
void memoryIcon(QPainter& p, double u) {
    p.setPen(QPen(Navy, u));
    for (int i = 0; i < 4; ++i) {
        const QRectF card((3 + (i % 2) * 14) * u, (3 + (i / 2) * 14) * u, 12 * u, 12 * u);
        p.setBrush(i == 3 ? QColor(0xFF, 0xE0, 0x70) : Blue);
        p.drawRoundedRect(card, 2 * u, 2 * u);
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(11 * u));
    p.setFont(f);
    p.setPen(Navy);
    p.drawText(QRectF(17 * u, 17 * u, 12 * u, 12 * u), Qt::AlignCenter, QStringLiteral("?"));
}

// The "Antonym" game: two arrows pointing away from each other.
void antonymIcon(QPainter& p, double u) {
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawPolygon(QPolygonF({QPointF(2, 11), QPointF(11, 3), QPointF(11, 8), QPointF(28, 8),
                             QPointF(28, 14), QPointF(11, 14), QPointF(11, 19)}) * QTransform::fromScale(u, u));
    p.setBrush(Red);
    p.drawPolygon(QPolygonF({QPointF(30, 21), QPointF(21, 13), QPointF(21, 18), QPointF(4, 18),
                             QPointF(4, 24), QPointF(21, 24), QPointF(21, 29)}) * QTransform::fromScale(u, u));
}

QImage icon(void (*paint)(QPainter&, double)) {
    return draw(QSize(32, 32), [paint](QPainter& p, QRectF r) { paint(p, r.width() / 32); });
}

// ---- The finish button's emblem: a chequered flag on its pole, 24 x 20 ------------------------

QImage finishEmblem() {
    return draw(QSize(24, 20), [](QPainter& p, QRectF) {
        p.setPen(QPen(QColor(0x60, 0x40, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 2), QPointF(4, 19));
        const double x0 = 5, y0 = 2.5, cell = 3.2;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col) {
                // A slight wave: each column a little lower than the one before.
                const double wave = std::sin(col * 1.1) * 0.8;
                p.fillRect(QRectF(x0 + col * cell, y0 + row * cell + wave, cell, cell),
                           (row + col) % 2 ? Qt::white : Qt::black);
            }
        p.setPen(QPen(Qt::black, 0.6));
        p.drawLine(QPointF(x0, y0), QPointF(x0, y0 + 3 * cell));
    });
}


// ---- The animals of the "Memory" game, 210 x 140 ----------------------------------------------
//
// Each drawn in its own surroundings, in flat colours with a darker outline, facing left.

using P = QPointF;

// A smooth curve through the points (a Catmull-Rom spline drawn as cubic curves).
QPainterPath smooth(const std::vector<P>& points, bool closed = true) {
    QPainterPath path;
    const int n = int(points.size());
    if (n < 2) return path;
    auto at = [&](int k) { return closed ? points[size_t((k + n) % n)] : points[size_t(std::clamp(k, 0, n - 1))]; };
    path.moveTo(points[0]);
    for (int i = 0; i < (closed ? n : n - 1); ++i) {
        const P p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed) path.closeSubpath();
    return path;
}

void fill(QPainter& p, const QPainterPath& path, QColor color, double outline = 1.2) {
    p.setPen(outline > 0 ? QPen(color.darker(190), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(color);
    p.drawPath(path);
}

void stroke(QPainter& p, const QPainterPath& path, QColor color, double width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void dot(QPainter& p, P centre, double rx, double ry, QColor color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, rx, ry);
}

// A fixed pattern of small offsets, the same at every drawing: -1 to 1.
double wobble(int a, int b) {
    unsigned h = unsigned(a) * 73856093u ^ unsigned(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 2001) / 1000.0 - 1.0;
}

void savanna(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0, QColor(0x8E, 0xC8, 0xF0));
    sky.setColorAt(1, QColor(0xEC, 0xF6, 0xFA));
    p.fillRect(QRectF(0, 0, 210, 140), sky);
    QLinearGradient grass(0, 108, 0, 140);
    grass.setColorAt(0, QColor(0xD6, 0xC8, 0x74));
    grass.setColorAt(1, QColor(0xB0, 0x9E, 0x4C));
    p.fillRect(QRectF(0, 108, 210, 32), grass);
    p.setPen(QPen(QColor(0x9A, 0x8A, 0x3C), 0.8));
    for (int i = 0; i < 30; ++i) {
        const double x = 4 + i * 7 + 2 * wobble(i, 1), y = 114 + 24 * (0.5 + 0.5 * wobble(i, 2));
        p.drawLine(P(x, y), P(x - 1.5, y - 4));
        p.drawLine(P(x, y), P(x + 1.5, y - 4));
    }
}

void acacia(QPainter& p, double x) {
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x22), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(P(x, 112), P(x + 2, 62));
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x22), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(P(x + 1.5, 75), P(x - 14, 58));
    p.drawLine(P(x + 2, 68), P(x + 16, 56));
    fill(p, smooth({P(x - 34, 58), P(x - 20, 46), P(x + 4, 43), P(x + 28, 46), P(x + 38, 56), P(x + 10, 60), P(x - 14, 61)}),
         QColor(0x4F, 0x7A, 0x2E), 1);
}

// Water seen from below the surface, with the sea floor.
void underwater(QPainter& p) {
    QLinearGradient water(0, 0, 0, 140);
    water.setColorAt(0, QColor(0x5C, 0xB4, 0xE0));
    water.setColorAt(1, QColor(0x1A, 0x55, 0x8C));
    p.fillRect(QRectF(0, 0, 210, 140), water);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    for (int i = 0; i < 4; ++i)
        p.drawPolygon(QPolygonF({P(20 + i * 50, 0), P(36 + i * 50, 0), P(10 + i * 50, 140), P(-6 + i * 50, 140)}));
}

void seaFloor(QPainter& p) {
    fill(p, smooth({P(-10, 128), P(40, 122), P(100, 127), P(160, 121), P(220, 126), P(220, 150), P(-10, 150)}),
         QColor(0xD8, 0xC4, 0x8E), 0);
}

void bubbles(QPainter& p, std::initializer_list<P> at) {
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    p.setBrush(QColor(255, 255, 255, 50));
    for (P c : at) p.drawEllipse(c, 2.2, 2.2);
}

void giraffe(QPainter& p) {
    savanna(p);
    acacia(p, 176);
    const QColor coat(0xEE, 0xB8, 0x52), patch(0x9A, 0x52, 0x20), hoof(0x40, 0x2A, 0x18);
    // Legs, the far pair darker.
    auto leg = [&](P top, P bottom, QColor c) {
        QPainterPath path;
        path.moveTo(top + P(-3, 0));
        path.lineTo(top + P(3, 0));
        path.lineTo(bottom + P(1.8, 0));
        path.lineTo(bottom + P(-1.8, 0));
        path.closeSubpath();
        fill(p, path, c, 0.9);
        dot(p, bottom + P(0, 0.5), 2.4, 1.6, hoof);
    };
    leg(P(86, 88), P(84, 130), coat.darker(115));
    leg(P(124, 86), P(128, 129), coat.darker(115));
    leg(P(78, 88), P(74, 131), coat);
    leg(P(116, 88), P(118, 131), coat);
    // Tail with its tuft.
    stroke(p, smooth({P(136, 72), P(142, 84), P(143, 98)}, false), coat.darker(130), 1.4);
    dot(p, P(143, 101), 1.8, 3.5, hoof);
    // Body and neck as one outline, the coat's patches within it.
    QPainterPath body = smooth({P(70, 80), P(74, 66), P(92, 60), P(118, 65), P(136, 70), P(140, 80), P(132, 91),
                                P(108, 94), P(84, 93), P(72, 89)});
    QPainterPath neck = smooth({P(71, 78), P(60, 52), P(50, 30), P(60, 19), P(70, 30), P(84, 52), P(96, 64)});
    QPainterPath head = smooth({P(62, 16), P(54, 18), P(44, 21), P(35, 26), P(33, 32), P(38, 35), P(48, 33), P(58, 30),
                                P(66, 24)});
    const QPainterPath whole = body.united(neck).united(head);
    fill(p, whole, coat, 0);
    p.save();
    p.setClipPath(body.united(neck));
    p.setPen(Qt::NoPen);
    p.setBrush(patch);
    for (int gx = 0; gx < 16; ++gx)
        for (int gy = 0; gy < 14; ++gy) {
            const P c(44 + gx * 7 + (gy % 2) * 3.5 + 1.2 * wobble(gx, gy), 14 + gy * 6.5 + 1.2 * wobble(gy, gx));
            p.drawRoundedRect(QRectF(c - P(2.7, 2.4), QSizeF(5.4 + wobble(gx + 7, gy), 4.8)), 1.2, 1.2);
        }
    p.restore();
    stroke(p, whole, coat.darker(190), 1.1);
    // The mane along the back of the neck.
    stroke(p, smooth({P(92, 61), P(80, 46), P(68, 30), P(63, 21)}, false), QColor(0x7A, 0x42, 0x18), 2.2);
    // Ossicones, ear, eye, nostril.
    stroke(p, smooth({P(57, 18), P(56, 9)}, false), coat.darker(140), 2.2);
    stroke(p, smooth({P(61, 19), P(61, 10)}, false), coat.darker(140), 2.2);
    dot(p, P(56, 8.5), 1.8, 1.8, hoof);
    dot(p, P(61, 9.5), 1.8, 1.8, hoof);
    fill(p, smooth({P(64, 20), P(71, 15), P(73, 17), P(66, 23)}), coat, 0.9);
    dot(p, P(51, 23), 1.7, 1.7, Qt::black);
    dot(p, P(37, 29), 0.9, 0.9, hoof);
}

void anaconda(QPainter& p) {
    // A jungle pool.
    QLinearGradient water(0, 0, 0, 140);
    water.setColorAt(0, QColor(0x3E, 0x6E, 0x4A));
    water.setColorAt(1, QColor(0x2A, 0x4E, 0x44));
    p.fillRect(QRectF(0, 0, 210, 140), water);
    for (int i = 0; i < 9; ++i)
        fill(p, smooth({P(i * 26 - 10, 0), P(i * 26 + 8, 12 + 6 * wobble(i, 3)), P(i * 26 + 24, 0)}),
             QColor(0x2F, 0x5A, 0x2A).lighter(100 + 10 * (i % 3)), 0);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int i = 0; i < 6; ++i) p.drawLine(P(10 + i * 34, 120 + 6 * wobble(i, 9)), P(30 + i * 34, 120 + 6 * wobble(i, 9)));

    // The thick body, coiled, tapering to the tail.
    const QPainterPath spine = smooth({P(14, 124), P(46, 118), P(84, 126), P(128, 118), P(158, 98), P(150, 72), P(118, 64),
                                       P(84, 74), P(62, 58), P(72, 38), P(104, 32), P(122, 36)}, false);
    const QColor olive(0x7A, 0x86, 0x30), dark(0x2A, 0x28, 0x10);
    auto radius = [](double t) { return t < 0.25 ? 2.0 + 28 * t : 9.0; };
    const int steps = 240;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            dot(p, spine.pointAtPercent(t), radius(t) + (pass ? 0 : 1.1), radius(t) + (pass ? 0 : 1.1),
                pass ? olive : QColor(0x3A, 0x40, 0x14));
        }
    // A paler belly line and the dark oval spots along the back.
    for (int i = 0; i < 52; ++i) {
        const double t = 0.06 + 0.9 * i / 52.0;
        const P c = spine.pointAtPercent(t);
        const double a = spine.angleAtPercent(t);
        p.save();
        p.translate(c);
        p.rotate(-a);
        const double side = (i % 2 ? 1 : -1) * radius(t) * 0.45;
        p.setPen(QPen(QColor(0x1A, 0x18, 0x08), 0.6));
        p.setBrush(dark);
        p.drawEllipse(P(0, side), radius(t) * 0.42, radius(t) * 0.32);
        p.restore();
    }
    // The head at the end of the neck, the forked tongue out.
    const P tip = spine.pointAtPercent(1);
    p.save();
    p.translate(tip);
    p.rotate(-spine.angleAtPercent(1));
    fill(p, smooth({P(-4, -8), P(10, -8), P(20, -4), P(22, 0), P(20, 4), P(10, 8), P(-4, 8)}), olive.darker(110), 1.1);
    dot(p, P(13, -4.5), 2.4, 2.1, QColor(0xE8, 0xC8, 0x30));
    dot(p, P(13.5, -4.5), 0.9, 1.8, Qt::black);
    dot(p, P(19, -2.5), 0.8, 0.8, dark);
    stroke(p, smooth({P(4, 5), P(12, 5), P(21, 1)}, false), dark, 0.8);
    p.setPen(QPen(QColor(0xD0, 0x20, 0x30), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(P(22, 0.5), P(30, 0.5));
    p.drawLine(P(30, 0.5), P(34, -2.5));
    p.drawLine(P(30, 0.5), P(34, 3.5));
    p.restore();
}

// A lightning flash of three strokes.
void flash(QPainter& p, P from, double size, double angle) {
    p.save();
    p.translate(from);
    p.rotate(angle);
    p.scale(size / 10, size / 10);
    p.setPen(QPen(QColor(0xB0, 0x80, 0x00), 0.6));
    p.setBrush(QColor(0xFF, 0xE0, 0x30));
    p.drawPolygon(QPolygonF({P(0, 0), P(4, -1), P(3, 3), P(8, 2), P(10, 9), P(5, 5), P(6, 8), P(1, 4)}));
    p.restore();
}

void electricRay(QPainter& p) {
    underwater(p);
    seaFloor(p);
    const QColor skin(0xB8, 0x8A, 0x58), dark(0x7A, 0x55, 0x30);
    // The tail: a thick stalk, two small fins, the rounded tail fin.
    QPainterPath tail;
    tail.moveTo(122, 64);
    tail.cubicTo(140, 66, 160, 68, 176, 69);
    tail.lineTo(176, 75);
    tail.cubicTo(160, 76, 140, 78, 122, 80);
    tail.closeSubpath();
    fill(p, tail, skin.darker(108));
    fill(p, smooth({P(176, 72), P(186, 60), P(198, 64), P(200, 72), P(198, 80), P(186, 84)}), skin.darker(115));
    fill(p, smooth({P(140, 70), P(146, 66), P(152, 70), P(146, 71)}), dark);
    fill(p, smooth({P(158, 71), P(163, 67.5), P(168, 71), P(163, 72)}), dark);
    // Pelvic fins at the back of the disc.
    fill(p, smooth({P(112, 56), P(130, 54), P(136, 62), P(122, 64)}), skin.darker(110));
    fill(p, smooth({P(112, 88), P(130, 90), P(136, 82), P(122, 80)}), skin.darker(110));
    // The round disc, flat at the front, mottled.
    const QPainterPath disc = smooth({P(50, 58), P(58, 36), P(84, 26), P(110, 32), P(126, 52), P(128, 72), P(126, 92),
                                      P(110, 112), P(84, 118), P(58, 108), P(50, 86), P(48, 72)});
    fill(p, disc, skin, 1.3);
    p.save();
    p.setClipPath(disc);
    for (int i = 0; i < 40; ++i)
        dot(p, P(56 + 70 * (0.5 + 0.5 * wobble(i, 4)), 36 + 74 * (0.5 + 0.5 * wobble(i, 5))), 2.2, 1.8, dark);
    p.restore();
    // Eyes on small bumps, and the breathing holes behind them.
    for (double y : {64.0, 80.0}) {
        dot(p, P(64, y), 3.6, 3.2, skin.lighter(115));
        dot(p, P(64, y), 2.0, 2.0, QColor(0x20, 0x14, 0x08));
        dot(p, P(63.4, y - 0.7), 0.6, 0.6, Qt::white);
        dot(p, P(72, y + (y < 72 ? -1 : 1)), 1.6, 1.2, dark);
    }
    // The current it gives.
    flash(p, P(34, 40), 16, -20);
    flash(p, P(30, 92), 16, 20);
    flash(p, P(84, 10), 14, 10);
    flash(p, P(80, 118), 12, -5);
    bubbles(p, {P(150, 30), P(156, 22), P(162, 15)});
}

void ostrich(QPainter& p) {
    savanna(p);
    const QColor skin(0xE4, 0xB8, 0xA8), black(0x22, 0x20, 0x20);
    // Legs: bare thighs and long shanks, two toes.
    auto leg = [&](std::vector<P> points, P foot) {
        stroke(p, smooth(points, false), skin.darker(150), 6.2);
        stroke(p, smooth(points, false), skin, 4.6);
        stroke(p, smooth({foot, foot + P(-9, 0.5)}, false), skin.darker(150), 2.6);
    };
    leg({P(118, 80), P(124, 100), P(120, 130)}, P(121, 131));
    leg({P(104, 82), P(100, 102), P(94, 130)}, P(95, 131));
    // The black body with white plumes at the wing and the tail.
    const QPainterPath body = smooth({P(80, 66), P(92, 52), P(118, 50), P(144, 58), P(152, 70), P(140, 84), P(116, 90),
                                      P(92, 86)});
    fill(p, body, black, 1.0);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.9));
    for (int i = 0; i < 9; ++i) p.drawArc(QRectF(88 + i * 6, 78 + (i % 2) * 2, 8, 8), 200 * 16, 140 * 16);
    for (const P c : {P(146, 60), P(152, 66), P(150, 74), P(142, 64), P(138, 72)})
        fill(p, smooth({c + P(-6, 0), c + P(0, -5), c + P(7, -1), c + P(5, 4), c + P(-2, 5)}), QColor(0xF8, 0xF8, 0xF4), 0.8);
    // The long bare neck and the small head with its flat beak.
    QPainterPath neck;
    neck.moveTo(84, 64);
    neck.cubicTo(76, 50, 80, 36, 72, 22);
    neck.lineTo(78, 20);
    neck.cubicTo(86, 34, 84, 48, 94, 58);
    neck.closeSubpath();
    fill(p, neck, skin, 1.0);
    fill(p, smooth({P(66, 14), P(74, 10), P(82, 14), P(80, 22), P(70, 24)}), skin.darker(108), 1.0);
    fill(p, smooth({P(67, 16), P(57, 18), P(56, 20), P(67, 21)}), QColor(0xD8, 0xA0, 0x60), 0.9);
    dot(p, P(73, 15), 2.3, 2.3, Qt::white);
    dot(p, P(72.5, 15), 1.4, 1.4, Qt::black);
    p.setPen(QPen(QColor(0x50, 0x40, 0x40), 0.7));
    for (int i = 0; i < 5; ++i) p.drawLine(P(73 + i, 10.5), P(74 + i, 8));
}

void cheetah(QPainter& p) {
    savanna(p);
    const QColor coat(0xE6, 0xB4, 0x55), belly(0xF6, 0xE8, 0xC8), spot(0x24, 0x1C, 0x12);
    // Stretched out at full speed: forelegs reaching forward, hind legs pushing back.
    auto leg = [&](std::vector<P> points, double width, QColor c) {
        stroke(p, smooth(points, false), c.darker(170), width + 1.6);
        stroke(p, smooth(points, false), c, width);
        dot(p, points.back(), width * 0.6, width * 0.45, c.darker(120));
    };
    leg({P(70, 78), P(52, 90), P(30, 96)}, 5.5, coat.darker(112));
    leg({P(140, 72), P(162, 86), P(184, 94)}, 6.5, coat.darker(112));
    leg({P(76, 80), P(58, 98), P(38, 106)}, 5.5, coat);
    leg({P(134, 76), P(152, 96), P(174, 106)}, 6.5, coat);
    // The long tail, curving up, ringed at the end, its tip white.
    const QPainterPath tail = smooth({P(148, 64), P(168, 60), P(186, 50), P(198, 42)}, false);
    stroke(p, tail, coat.darker(170), 4.6);
    stroke(p, tail, coat, 3.2);
    for (int i = 0; i < 4; ++i) dot(p, tail.pointAtPercent(0.55 + i * 0.11), 2.0, 2.0, spot);
    dot(p, tail.pointAtPercent(1), 2.2, 2.2, Qt::white);
    // The lean body: deep at the chest, narrow at the waist, strong haunches.
    const QPainterPath body = smooth({P(58, 68), P(68, 56), P(92, 56), P(118, 58), P(142, 56), P(154, 64), P(148, 78),
                                      P(128, 76), P(106, 74), P(84, 84), P(64, 84)});
    fill(p, body, coat, 0);
    fill(p, smooth({P(66, 82), P(86, 82), P(106, 74), P(92, 82), P(76, 86)}), belly, 0);
    // The small round head, held low and forward, with its pale muzzle.
    const QPainterPath head = smooth({P(34, 64), P(40, 52), P(52, 48), P(64, 54), P(66, 66), P(56, 74), P(42, 74)});
    fill(p, head, coat, 0);
    p.save();
    p.setClipPath(body.united(head));
    for (int i = 0; i < 80; ++i)
        dot(p, P(44 + 110 * (0.5 + 0.5 * wobble(i, 11)), 50 + 34 * (0.5 + 0.5 * wobble(i, 12))), 1.3, 1.2, spot);
    p.restore();
    stroke(p, body.united(head), coat.darker(190), 1.0);
    fill(p, smooth({P(34, 64), P(38, 60), P(46, 64), P(44, 72), P(36, 72)}), belly, 0);
    // Small round ears, the eye, the black "tear" line down to the mouth, the nose.
    for (const P c : {P(50, 48), P(58, 50)}) fill(p, smooth({c + P(-3, 2), c + P(0, -4), c + P(3, 2)}), coat, 0.9);
    dot(p, P(45, 58), 2.0, 1.6, Qt::black);
    dot(p, P(44.4, 57.4), 0.6, 0.6, Qt::white);
    stroke(p, smooth({P(44, 60), P(41, 65), P(40, 70)}, false), spot, 1.5);
    dot(p, P(34.5, 63), 1.8, 1.5, spot);
    stroke(p, smooth({P(35, 69), P(39, 71), P(43, 70)}, false), spot, 0.8);
    // Dust kicked up behind.
    for (int i = 0; i < 5; ++i) dot(p, P(190 + 3 * i, 112 - 2 * i), 3 - 0.4 * i, 2 - 0.3 * i, QColor(0xC8, 0xB0, 0x70, 150));
}

void hummingbird(QPainter& p) {
    QLinearGradient air(0, 0, 210, 140);
    air.setColorAt(0, QColor(0xDE, 0xF2, 0xD8));
    air.setColorAt(1, QColor(0xA8, 0xD8, 0xA0));
    p.fillRect(QRectF(0, 0, 210, 140), air);
    // A red flower on its stem, open towards the bird.
    stroke(p, smooth({P(30, 140), P(34, 110), P(40, 86)}, false), QColor(0x3A, 0x7A, 0x2A), 2.6);
    fill(p, smooth({P(34, 118), P(18, 108), P(14, 96), P(30, 104)}), QColor(0x4E, 0x9A, 0x34));
    fill(p, smooth({P(36, 86), P(40, 70), P(52, 58), P(64, 52), P(68, 62), P(62, 70), P(48, 80), P(42, 90)}),
         QColor(0xE0, 0x24, 0x4C));
    fill(p, smooth({P(62, 50), P(72, 48), P(74, 58), P(68, 66), P(64, 60)}), QColor(0xF0, 0x50, 0x70));
    dot(p, P(67, 57), 3.5, 5, QColor(0x90, 0x10, 0x30));
    // The bird: green back, white breast, red throat, a long thin beak into the flower.
    const QColor green(0x2E, 0x9E, 0x5C);
    fill(p, smooth({P(150, 96), P(170, 112), P(176, 108), P(160, 92)}), QColor(0x20, 0x50, 0x3A));
    fill(p, smooth({P(150, 96), P(164, 118), P(170, 116), P(158, 94)}), QColor(0x20, 0x50, 0x3A));
    const QPainterPath body = smooth({P(112, 62), P(126, 58), P(146, 70), P(160, 92), P(150, 98), P(130, 88), P(116, 76)});
    fill(p, body, green, 1.1);
    fill(p, smooth({P(118, 74), P(132, 80), P(150, 96), P(136, 92), P(122, 84)}), QColor(0xF2, 0xF4, 0xEE), 0);
    const QPainterPath head = smooth({P(102, 60), P(108, 50), P(120, 50), P(126, 58), P(120, 68), P(108, 68)});
    fill(p, head, green, 1.1);
    fill(p, smooth({P(106, 64), P(114, 64), P(122, 70), P(114, 74), P(108, 70)}), QColor(0xD8, 0x18, 0x3C), 0.7);
    dot(p, P(111, 57), 2.0, 2.0, Qt::black);
    dot(p, P(110.5, 56.3), 0.6, 0.6, Qt::white);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(P(103, 60), P(68, 60));
    // Wings beating too fast to see: two pale blurs above the back, and lines of motion.
    p.setPen(QPen(QColor(0x30, 0x60, 0x50, 120), 0.8));
    p.setBrush(QColor(0x90, 0xB8, 0xA8, 120));
    p.drawPath(smooth({P(128, 64), P(120, 36), P(128, 16), P(144, 14), P(146, 36), P(136, 64)}));
    p.drawPath(smooth({P(134, 66), P(150, 40), P(170, 30), P(178, 40), P(160, 60), P(140, 70)}));
    p.setPen(QPen(QColor(0x30, 0x60, 0x50, 140), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) p.drawArc(QRectF(138 + i * 8, 6 + i * 3, 30, 30), 20 * 16, 60 * 16);
}

void blueWhale(QPainter& p) {
    // Sky, then the sea from the surface down.
    p.fillRect(QRectF(0, 0, 210, 44), QColor(0xC8, 0xE6, 0xF8));
    QLinearGradient sea(0, 44, 0, 140);
    sea.setColorAt(0, QColor(0x3A, 0x8C, 0xC8));
    sea.setColorAt(1, QColor(0x12, 0x3E, 0x70));
    p.fillRect(QRectF(0, 44, 210, 96), sea);
    // The spout from the blowhole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    for (int i = 0; i < 14; ++i) {
        const double t = i / 13.0;
        p.drawEllipse(P(56 + 12 * (t - 0.5) * (1 + t), 44 - 36 * t + 2 * wobble(i, 6)), 2 + 3 * t, 2 + 2 * t);
    }
    // The long body, its back at the surface; the flukes behind.
    const QColor skin(0x5A, 0x7C, 0xA0);
    fill(p, smooth({P(178, 78), P(196, 64), P(206, 66), P(190, 80), P(206, 94), P(196, 96)}), skin.darker(115));
    const QPainterPath body = smooth({P(14, 58), P(30, 48), P(70, 45), P(120, 52), P(160, 66), P(182, 78), P(160, 84),
                                      P(120, 90), P(70, 92), P(30, 80), P(14, 70)});
    fill(p, body, skin, 1.2);
    // The pale throat with its long grooves.
    p.save();
    p.setClipPath(body);
    fill(p, smooth({P(18, 72), P(60, 78), P(110, 86), P(60, 100), P(10, 90)}), QColor(0xB8, 0xC8, 0xD8), 0);
    p.setPen(QPen(QColor(0x7A, 0x8C, 0xA0), 0.7));
    for (int i = 0; i < 5; ++i) p.drawLine(P(24, 76 + i * 3), P(96, 84 + i * 1.5));
    for (int i = 0; i < 22; ++i)
        dot(p, P(40 + 130 * (0.5 + 0.5 * wobble(i, 7)), 52 + 24 * (0.5 + 0.5 * wobble(i, 8))), 1.6, 1.1,
            skin.lighter(125));
    p.restore();
    fill(p, smooth({P(142, 60), P(150, 53), P(152, 62)}), skin.darker(110), 0.9);
    fill(p, smooth({P(62, 82), P(82, 96), P(94, 104), P(86, 92), P(72, 82)}), skin.darker(108), 1.0);
    stroke(p, smooth({P(14, 66), P(40, 70), P(58, 72)}, false), QColor(0x2A, 0x3A, 0x50), 1.1);
    dot(p, P(54, 66), 1.4, 1.4, Qt::black);
    // The sea's surface over the back.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
    for (int i = 0; i < 8; ++i) p.drawLine(P(i * 28 + 4, 44 + 1.5 * wobble(i, 1)), P(i * 28 + 20, 44 + 1.5 * wobble(i, 1)));
}

void whaleShark(QPainter& p) {
    underwater(p);
    seaFloor(p);
    const QColor skin(0x36, 0x4C, 0x6A), belly(0xE4, 0xEA, 0xF0);
    // The tall crescent tail, the fins.
    fill(p, smooth({P(160, 70), P(184, 40), P(200, 18), P(196, 44), P(186, 72), P(194, 100), P(184, 96), P(162, 78)}),
         skin.darker(108));
    fill(p, smooth({P(100, 50), P(118, 22), P(124, 24), P(124, 52)}), skin.darker(105));
    fill(p, smooth({P(60, 84), P(76, 104), P(88, 112), P(86, 96), P(76, 84)}), skin.darker(110));
    // The body: a broad flat head with the mouth right at the front.
    const QPainterPath body = smooth({P(18, 66), P(26, 56), P(60, 48), P(110, 50), P(150, 60), P(170, 70), P(150, 80),
                                      P(110, 90), P(60, 92), P(26, 84), P(18, 76)});
    fill(p, body, skin, 1.2);
    p.save();
    p.setClipPath(body);
    fill(p, smooth({P(18, 76), P(60, 84), P(120, 86), P(160, 78), P(150, 100), P(30, 100)}), belly, 0);
    // The white spots between pale stripes.
    p.setPen(QPen(QColor(0xC0, 0xD0, 0xE0, 140), 0.8));
    for (int i = 0; i < 9; ++i) p.drawLine(P(74 + i * 10, 48), P(70 + i * 10, 82));
    for (int gx = 0; gx < 24; ++gx)
        for (int gy = 0; gy < 6; ++gy) {
            const P c(30 + gx * 5.8 + (gy % 2) * 2.9, 52 + gy * 5 + 0.6 * wobble(gx, gy));
            if (c.y() < 80 - (c.x() < 40 ? 6 : 0)) dot(p, c, 1.2, 1.2, QColor(0xF4, 0xF8, 0xFC));
        }
    p.restore();
    stroke(p, body, skin.darker(180), 1.1);
    // Mouth, eye, gill slits.
    stroke(p, smooth({P(18, 71), P(28, 73), P(36, 73)}, false), QColor(0x10, 0x18, 0x28), 1.6);
    dot(p, P(40, 66), 1.4, 1.4, Qt::black);
    p.setPen(QPen(QColor(0x18, 0x24, 0x38), 0.9));
    for (int i = 0; i < 5; ++i) p.drawArc(QRectF(46 + i * 4, 60, 6, 22), 60 * 16, 240 * 16);
    // A few small fish beside it.
    for (const P c : {P(40, 26), P(52, 34), P(30, 112)}) {
        fill(p, smooth({c + P(-4, 0), c + P(0, -2), c + P(4, 0), c + P(0, 2)}), QColor(0xF0, 0xC0, 0x40), 0.5);
        fill(p, smooth({c + P(4, 0), c + P(7, -2), c + P(7, 2)}), QColor(0xF0, 0xC0, 0x40), 0.5);
    }
    bubbles(p, {P(30, 50), P(26, 42), P(30, 34)});
}

void goliathFrog(QPainter& p) {
    // A wet stone by a river.
    QLinearGradient river(0, 0, 0, 140);
    river.setColorAt(0, QColor(0x7C, 0xB4, 0xA8));
    river.setColorAt(1, QColor(0x3E, 0x78, 0x70));
    p.fillRect(QRectF(0, 0, 210, 140), river);
    fill(p, smooth({P(-10, 120), P(30, 104), P(100, 98), P(180, 104), P(220, 118), P(220, 150), P(-10, 150)}),
         QColor(0x8A, 0x8C, 0x7A), 1.0);
    const QColor skin(0x6E, 0x74, 0x34), belly(0xD8, 0xCC, 0x88), dark(0x3C, 0x40, 0x18);
    // The big folded hind leg, the long webbed foot forward.
    fill(p, smooth({P(126, 84), P(156, 76), P(172, 96), P(160, 112), P(130, 112)}), skin.darker(108));
    fill(p, smooth({P(140, 110), P(118, 114), P(98, 116), P(96, 120), P(120, 120), P(150, 116)}), skin.darker(112));
    for (int i = 0; i < 4; ++i) stroke(p, smooth({P(102, 118), P(88 - i * 3, 112 + i * 4)}, false), skin.darker(130), 2.2);
    // Body and head in one: broad, flat, sitting.
    const QPainterPath body = smooth({P(40, 78), P(52, 58), P(76, 48), P(104, 50), P(132, 60), P(152, 80), P(140, 104),
                                      P(110, 110), P(76, 108), P(52, 98)});
    fill(p, body, skin, 1.2);
    p.save();
    p.setClipPath(body);
    fill(p, smooth({P(44, 86), P(70, 96), P(110, 100), P(100, 114), P(50, 110)}), belly, 0);
    for (int i = 0; i < 24; ++i)
        dot(p, P(64 + 80 * (0.5 + 0.5 * wobble(i, 13)), 54 + 34 * (0.5 + 0.5 * wobble(i, 14))), 3, 2.2, dark);
    p.restore();
    // The wide mouth.
    stroke(p, smooth({P(42, 80), P(60, 86), P(84, 84)}, false), dark, 1.4);
    dot(p, P(46, 70), 1.1, 0.8, dark);
    // Bulging eyes, gold with a black slit.
    for (const P c : {P(66, 54), P(88, 50)}) {
        dot(p, c, 8.5, 8, skin.darker(110));
        dot(p, c + P(0, -1), 6.5, 6, QColor(0xD8, 0xA8, 0x30));
        dot(p, c + P(0, -1), 4.8, 1.8, Qt::black);
        dot(p, c + P(-2, -3), 1.2, 1.0, Qt::white);
    }
    dot(p, P(100, 66), 5, 5, skin.darker(125));
    // The front legs and their spread toes.
    for (const P c : {P(66, 104), P(88, 108)}) {
        fill(p, smooth({c + P(-4, -12), c + P(4, -12), c + P(3, 6), c + P(-3, 6)}), skin.darker(104));
        for (int i = -1; i <= 1; ++i) stroke(p, smooth({c + P(0, 5), c + P(i * 5, 11)}, false), skin.darker(130), 2.0);
    }
}

void marmoset(QPainter& p) {
    QLinearGradient forest(0, 0, 0, 140);
    forest.setColorAt(0, QColor(0xB8, 0xDC, 0x98));
    forest.setColorAt(1, QColor(0x6A, 0xA0, 0x58));
    p.fillRect(QRectF(0, 0, 210, 140), forest);
    for (int i = 0; i < 7; ++i)
        fill(p, smooth({P(i * 34 - 8, 0), P(i * 34 + 10, 20 + 8 * wobble(i, 5)), P(i * 34 + 30, 0)}),
             QColor(0x4C, 0x86, 0x3A), 0);
    // The branch it clings to.
    QPainterPath branch;
    branch.moveTo(-5, 116);
    branch.cubicTo(60, 100, 140, 84, 215, 70);
    stroke(p, branch, QColor(0x4A, 0x30, 0x1C), 11);
    stroke(p, branch, QColor(0x7A, 0x52, 0x30), 8);
    fill(p, smooth({P(150, 80), P(164, 68), P(176, 72), P(162, 80)}), QColor(0x5A, 0xA0, 0x40));
    const QColor fur(0xA0, 0x86, 0x62), light(0xD8, 0xC4, 0x9C), dark(0x4A, 0x3A, 0x28);
    // The long tail hanging below the branch, ringed.
    const QPainterPath tail = smooth({P(120, 86), P(128, 104), P(126, 122), P(114, 132), P(104, 126)}, false);
    stroke(p, tail, dark, 6.5);
    stroke(p, tail, fur, 5);
    for (int i = 1; i < 9; ++i) {
        const P c = tail.pointAtPercent(i / 9.0);
        const double a = tail.angleAtPercent(i / 9.0);
        p.save();
        p.translate(c);
        p.rotate(-a);
        p.fillRect(QRectF(-1, -2.5, 2, 5), dark);
        p.restore();
    }
    // The small body, sitting up on the branch, faintly banded across the back.
    const QPainterPath body = smooth({P(94, 60), P(108, 54), P(120, 60), P(126, 74), P(122, 88), P(106, 92), P(94, 86),
                                      P(90, 72)});
    fill(p, body, fur, 1.1);
    p.save();
    p.setClipPath(body);
    fill(p, smooth({P(92, 74), P(102, 70), P(106, 82), P(102, 92), P(92, 88)}), light, 0);
    p.setPen(QPen(QColor(0x4A, 0x3A, 0x28, 90), 1.4));
    for (int i = 0; i < 4; ++i) p.drawLine(P(110 + i * 4, 56), P(112 + i * 4, 90));
    p.restore();
    // Arms and a bent leg gripping the branch, small dark hands and feet.
    stroke(p, smooth({P(100, 66), P(94, 80), P(92, 94)}, false), fur.darker(150), 6);
    stroke(p, smooth({P(100, 66), P(94, 80), P(92, 94)}, false), fur.darker(110), 4.4);
    stroke(p, smooth({P(118, 80), P(126, 90), P(118, 94)}, false), fur.darker(150), 7);
    stroke(p, smooth({P(118, 80), P(126, 90), P(118, 94)}, false), fur.darker(110), 5.4);
    dot(p, P(91, 95), 3, 2.2, dark);
    dot(p, P(116, 95), 3.2, 2.2, dark);
    // The round head in its mane, a small dark face, big eyes.
    dot(p, P(82, 50), 17, 16, light.darker(108));
    const QPainterPath head = smooth({P(70, 50), P(74, 40), P(84, 38), P(92, 44), P(94, 56), P(84, 64), P(74, 62)});
    fill(p, head, fur, 1.0);
    fill(p, smooth({P(75, 50), P(79, 45), P(86, 46), P(88, 54), P(83, 60), P(77, 58)}), QColor(0x5A, 0x48, 0x34), 0.6);
    for (const P c : {P(79, 50), P(86, 50)}) {
        dot(p, c, 2.8, 2.8, Qt::black);
        dot(p, c + P(-0.8, -0.9), 0.9, 0.9, Qt::white);
    }
    dot(p, P(82.5, 55), 1.0, 0.7, Qt::black);
    stroke(p, smooth({P(80, 58), P(83, 59), P(86, 58)}, false), QColor(0x20, 0x18, 0x10), 0.7);
    // Pale tufts by the ears.
    fill(p, smooth({P(68, 46), P(62, 40), P(70, 42)}), light, 0.6);
    fill(p, smooth({P(94, 46), P(100, 40), P(92, 42)}), light, 0.6);
}

void elephant(QPainter& p) {
    savanna(p);
    const QColor skin(0x8E, 0x8C, 0x88), dark(0x5A, 0x58, 0x56);
    // Four pillar legs, the far ones darker.
    auto leg = [&](double x, double top, QColor c) {
        fill(p, smooth({P(x - 8, top), P(x + 8, top), P(x + 8, 128), P(x + 9, 132), P(x - 9, 132), P(x - 8, 128)}), c, 1.0);
        for (int i = -1; i <= 1; ++i) dot(p, P(x + i * 4.5, 131), 1.8, 1.0, QColor(0xE0, 0xDC, 0xD0));
    };
    leg(92, 84, skin.darker(112));
    leg(150, 82, skin.darker(112));
    leg(80, 86, skin);
    leg(138, 86, skin);
    // The tail with its tuft.
    stroke(p, smooth({P(166, 66), P(172, 80), P(172, 94)}, false), dark, 1.6);
    dot(p, P(172, 96), 1.6, 3, QColor(0x30, 0x30, 0x30));
    // The big body, the high back at the shoulder.
    fill(p, smooth({P(70, 60), P(86, 40), P(118, 38), P(150, 44), P(168, 62), P(164, 86), P(140, 96), P(100, 98), P(76, 92)}),
         skin, 1.2);
    // The head and the trunk reaching down to the ground, curled at the tip.
    const QPainterPath trunk = smooth({P(52, 56), P(42, 72), P(38, 94), P(40, 114), P(46, 124), P(52, 120)}, false);
    stroke(p, trunk, dark, 11);
    stroke(p, trunk, skin, 8.8);
    p.setPen(QPen(dark, 0.7));
    for (int i = 0; i < 10; ++i) {
        const P c = trunk.pointAtPercent(0.12 + i * 0.07);
        p.drawLine(c + P(-3.5, 0), c + P(3.5, 0.6));
    }
    fill(p, smooth({P(44, 48), P(52, 32), P(70, 28), P(80, 40), P(76, 62), P(62, 72), P(50, 66)}), skin, 1.2);
    // The tusk, curving forward from the mouth.
    fill(p, smooth({P(56, 70), P(48, 80), P(36, 84), P(28, 82), P(38, 78), P(50, 70)}), QColor(0xF6, 0xF0, 0xDE), 0.9);
    // The huge ear, shaped like a map of Africa, flapped out over the shoulder.
    fill(p, smooth({P(68, 30), P(84, 22), P(102, 26), P(112, 40), P(108, 56), P(100, 72), P(92, 88), P(84, 80), P(78, 64),
                    P(70, 52)}),
         skin.darker(106), 1.2);
    stroke(p, smooth({P(74, 34), P(86, 30), P(100, 34), P(104, 46), P(98, 60), P(92, 76)}, false), QColor(0xB8, 0x9C, 0x98), 1.0);
    dot(p, P(60, 44), 1.8, 1.6, Qt::black);
    stroke(p, smooth({P(56, 40), P(60, 39), P(64, 41)}, false), dark, 0.8);
}

QImage animal(void (*paint)(QPainter&)) {
    return draw(QSize(210, 140), [paint](QPainter& p, QRectF) { paint(p); });
}

} // namespace

QImage gamePicture(const QString& key) {
    static const std::map<QString, std::function<QImage()>> pictures = {
        {QStringLiteral("games-icon-grammar"), [] { return icon(grammarIcon); }},
        {QStringLiteral("games-icon-chooser"), [] { return icon(gamesIcon); }},
        {QStringLiteral("games-icon-memory"), [] { return icon(memoryIcon); }},
        {QStringLiteral("games-icon-antonym"), [] { return icon(antonymIcon); }},
        {QStringLiteral("games-finish"), finishEmblem},
        {QStringLiteral("games-animal-giraffe"), [] { return animal(giraffe); }},
        {QStringLiteral("games-animal-anaconda"), [] { return animal(anaconda); }},
        {QStringLiteral("games-animal-electric-ray"), [] { return animal(electricRay); }},
        {QStringLiteral("games-animal-ostrich"), [] { return animal(ostrich); }},
        {QStringLiteral("games-animal-cheetah"), [] { return animal(cheetah); }},
        {QStringLiteral("games-animal-hummingbird"), [] { return animal(hummingbird); }},
        {QStringLiteral("games-animal-blue-whale"), [] { return animal(blueWhale); }},
        {QStringLiteral("games-animal-whale-shark"), [] { return animal(whaleShark); }},
        {QStringLiteral("games-animal-goliath-frog"), [] { return animal(goliathFrog); }},
        {QStringLiteral("games-animal-marmoset"), [] { return animal(marmoset); }},
        {QStringLiteral("games-animal-elephant"), [] { return animal(elephant); }},
    };
    auto it = pictures.find(key);
    return it == pictures.end() ? QImage() : it->second();
}

} // namespace app
