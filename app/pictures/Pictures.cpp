#include "Pictures.h"
#include "Draw.h"

#include "GamePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>
#include <map>

namespace app {

QImage infoPicture(const QString& key);

namespace {

void stripes(QPainter& p, QRectF r, std::initializer_list<std::pair<double, QColor>> bands) {
    double y = r.top();
    for (auto [share, color] : bands) {
        const double h = share * r.height();
        p.fillRect(QRectF(r.left(), y, r.width(), h + 0.5), color);
        y += h;
    }
}

void british(QPainter& p, QRectF r) {
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    p.fillRect(r, blue);
    const double w = r.width(), h = r.height(), u = h / 30.0;
    p.setPen(QPen(Qt::white, 6 * u));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(red, 2 * u));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.fillRect(QRectF(0, h / 2 - 5 * u, w, 10 * u), Qt::white);
    p.fillRect(QRectF(w / 2 - 5 * u, 0, 10 * u, h), Qt::white);
    p.fillRect(QRectF(0, h / 2 - 3 * u, w, 6 * u), red);
    p.fillRect(QRectF(w / 2 - 3 * u, 0, 6 * u, h), red);
}

void russian(QPainter& p, QRectF r) {
    stripes(p, r, {{1 / 3.0, Qt::white}, {1 / 3.0, QColor(0x00, 0x39, 0xA6)}, {1 / 3.0, QColor(0xD5, 0x2B, 0x1E)}});
}

void uzbek(QPainter& p, QRectF r) {
    const QColor blue(0x00, 0x99, 0xB5), red(0xCE, 0x11, 0x26), green(0x1E, 0xB5, 0x3A);
    stripes(p, r, {{0.32, blue}, {0.02, red}, {0.32, Qt::white}, {0.02, red}, {0.32, green}});
    // The crescent and a few of the stars.
    const double h = r.height();
    const QPointF c(r.left() + 0.16 * h, r.top() + 0.16 * h);
    QPainterPath moon;
    moon.addEllipse(c, 0.11 * h, 0.11 * h);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(0.035 * h, 0), 0.095 * h, 0.095 * h);
    p.fillPath(moon.subtracted(bite), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row)
        for (int col = row == 0 ? 2 : 0; col < 4 - (row == 0 ? 0 : 0); ++col)
            p.drawEllipse(QPointF(r.left() + (0.34 + 0.09 * col) * h, r.top() + (0.07 + 0.09 * row) * h),
                          0.025 * h, 0.025 * h);
}

void kyrgyz(QPainter& p, QRectF r) {
    const QColor red(0xE8, 0x11, 0x2D), yellow(0xFF, 0xEF, 0x00);
    p.fillRect(r, red);
    const QPointF c = r.center();
    const double h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    // Forty rays around the sun.
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2 * M_PI / 40, da = M_PI / 40;
        const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * 0.30 * h;
        const QPointF l = c + QPointF(std::cos(a - da), std::sin(a - da)) * 0.18 * h;
        const QPointF rr = c + QPointF(std::cos(a + da), std::sin(a + da)) * 0.18 * h;
        p.drawPolygon(QPolygonF({l, tip, rr}));
    }
    p.drawEllipse(c, 0.19 * h, 0.19 * h);
    // The tunduk: a red ring crossed by three lines each way.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(red, 0.025 * h));
    p.drawEllipse(c, 0.13 * h, 0.13 * h);
    for (int k = -1; k <= 1; ++k) {
        const double x = k * 0.04 * h;
        p.drawLine(c + QPointF(x, -0.125 * h), c + QPointF(x, 0.125 * h));
    }
    p.drawLine(c + QPointF(-0.125 * h, 0), c + QPointF(0.125 * h, 0));
}

QImage flag(const std::function<void(QPainter&, QRectF)>& paint, QSize size) {
    return draw(size, [&](QPainter& p, QRectF r) {
        paint(p, r);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

// The program's icon on a 32 x 32 grid: a white page in a blue frame, with a red "T" on it.
struct IconShape {
    QRectF rect;
    double radius;     // of the corners
    QColor fill, edge; // an invalid edge: none
};
const IconShape IconShapes[] = {
    {QRectF(3, 2, 26, 28), 3, QColor(0x2F, 0x6F, 0xB8), QColor(0x1F, 0x3A, 0x68)},
    {QRectF(6, 5, 20, 22), 0, Qt::white, QColor()},
    // The "T", as two bars.
    {QRectF(9, 8, 14, 3.5), 0, QColor(0xC8, 0x10, 0x2E), QColor()},
    {QRectF(14.25, 8, 3.5, 16), 0, QColor(0xC8, 0x10, 0x2E), QColor()},
};

// Toolbar icons, 16 x 16.
QImage tool(const QString& key) {
    return draw(QSize(16, 16), [&](QPainter& p, QRectF r) {
        const double u = r.width() / 16;
        const QColor ink(0x20, 0x20, 0x20);
        auto lines = [&](std::initializer_list<std::pair<double, double>> spans) {
            double y = 3;
            p.setPen(QPen(ink, 1.5 * u, Qt::SolidLine, Qt::FlatCap));
            for (auto [from, to] : spans) {
                p.drawLine(QPointF(from * u, y * u), QPointF(to * u, y * u));
                y += 3.3;
            }
        };
        if (key == u"Alphabet") {
            // "A" over "Z", drawn as strokes.
            p.setPen(QPen(QColor(0x1F, 0x3A, 0x68), 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(4 * u, 7.5 * u), QPointF(8 * u, 0.8 * u), QPointF(12 * u, 7.5 * u)}));
            p.drawLine(QPointF(5.6 * u, 5 * u), QPointF(10.4 * u, 5 * u));
            p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(4.5 * u, 9 * u), QPointF(11.5 * u, 9 * u),
                                      QPointF(4.5 * u, 15 * u), QPointF(11.5 * u, 15 * u)}));
        } else if (key == u"Run") {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x1E, 0x9E, 0x3A));
            p.drawPolygon(QPolygonF({QPointF(4 * u, 2 * u), QPointF(13 * u, 8 * u), QPointF(4 * u, 14 * u)}));
        } else if (key == u"Pause") {
            p.fillRect(QRectF(4 * u, 3 * u, 3 * u, 10 * u), QColor(0x2F, 0x6F, 0xB8));
            p.fillRect(QRectF(9 * u, 3 * u, 3 * u, 10 * u), QColor(0x2F, 0x6F, 0xB8));
        } else if (key == u"Stop") {
            p.fillRect(QRectF(3.5 * u, 3.5 * u, 9 * u, 9 * u), QColor(0xC8, 0x10, 0x2E));
        } else if (key == u"Align Left") {
            lines({{2, 14}, {2, 10}, {2, 14}, {2, 9}});
        } else if (key == u"Center") {
            lines({{2, 14}, {4, 12}, {2, 14}, {5, 11}});
        } else if (key == u"Align Right") {
            lines({{2, 14}, {6, 14}, {2, 14}, {7, 14}});
        } else if (key == u"Stories") {
            p.setPen(QPen(QColor(0x6B, 0x3E, 0x1E), u));
            p.setBrush(QColor(0xF4, 0xE7, 0xC8));
            p.drawRect(QRectF(2 * u, 3 * u, 6 * u, 10 * u));
            p.drawRect(QRectF(8 * u, 3 * u, 6 * u, 10 * u));
        } else if (key == u"Color") {
            const QColor colors[] = {QColor(0xFF, 0xC0, 0xC0), QColor(0xC0, 0xFF, 0xC0),
                                     QColor(0xC0, 0xC0, 0xFF), QColor(0xFF, 0xFF, 0xC0)};
            p.setPen(QPen(ink, 0.75 * u));
            for (int i = 0; i < 4; ++i) {
                p.setBrush(colors[i]);
                p.drawPie(QRectF(2 * u, 2 * u, 12 * u, 12 * u), i * 90 * 16, 90 * 16);
            }
        }
    });
}

// The list window's banner, 164 x 314: the verb forms on a blue ground and the four flags.
QImage banner() {
    QImage image(164, 314, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 314);
    ground.setColorAt(0, QColor(0x1F, 0x3A, 0x68));
    ground.setColorAt(1, QColor(0x2F, 0x8F, 0xB8));
    p.fillRect(image.rect(), ground);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(22);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 14, 164, 30), Qt::AlignCenter, QStringLiteral("Tensario"));
    QFont forms(QStringLiteral("DejaVu Sans"));
    forms.setPixelSize(13);
    p.setFont(forms);
    const char* rows[] = {"go", "went", "gone", "", "write", "wrote", "written", "", "sing", "sang", "sung"};
    int y = 62;
    for (const char* row : rows) {
        p.setPen(row[0] ? QColor(0xF4, 0xE7, 0xC8) : QColor());
        if (row[0]) p.drawText(QRect(0, y, 164, 16), Qt::AlignCenter, QString::fromLatin1(row));
        y += row[0] ? 16 : 8;
    }
    const std::function<void(QPainter&, QRectF)> flags[] = {british, russian, uzbek, kyrgyz};
    for (int i = 0; i < 4; ++i) {
        const QImage f = flag(flags[i], QSize(30, 22));
        p.drawImage(QPoint(10 + i * 37, 270), f);
    }
    return image;
}

} // namespace

QImage appIcon(int size) {
    return draw(QSize(size, size), [](QPainter& p, QRectF r) {
        const double u = r.width() / 32;
        for (const IconShape& shape : IconShapes) {
            p.setPen(shape.edge.isValid() ? QPen(shape.edge, u) : QPen(Qt::NoPen));
            p.setBrush(shape.fill);
            const QRectF rect(shape.rect.topLeft() * u, shape.rect.size() * u);
            if (shape.radius > 0) p.drawRoundedRect(rect, shape.radius * u, shape.radius * u);
            else p.drawRect(rect);
        }
    });
}

QByteArray appIconSvg() {
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
    for (const IconShape& shape : IconShapes) {
        QString rect = QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                           .arg(shape.rect.x()).arg(shape.rect.y()).arg(shape.rect.width()).arg(shape.rect.height());
        if (shape.radius > 0) rect += QStringLiteral(" rx=\"%1\" ry=\"%1\"").arg(shape.radius);
        rect += QStringLiteral(" fill=\"%1\"").arg(shape.fill.name());
        if (shape.edge.isValid()) rect += QStringLiteral(" stroke=\"%1\" stroke-width=\"1\"").arg(shape.edge.name());
        svg += rect.toLatin1() + "/>\n";
    }
    return svg + "</svg>\n";
}

QImage picture(const QString& key) {
    static std::map<QString, QImage> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    QImage image;
    static const std::map<QString, std::function<void(QPainter&, QRectF)>> flags = {
        {QStringLiteral("en"), british}, {QStringLiteral("ru"), russian},
        {QStringLiteral("uz"), uzbek}, {QStringLiteral("ky"), kyrgyz}};
    if (key.startsWith(u"flag-")) {
        const QStringList parts = key.split(u'-');
        if (parts.size() == 3 && flags.count(parts[1]))
            image = flag(flags.at(parts[1]), parts[2] == u"large" ? QSize(30, 22) : QSize(22, 16));
    } else if (key == u"banner") {
        image = banner();
    } else if (key == u"icon") {
        image = appIcon(32);
    } else if (key.startsWith(u"tool-")) {
        image = tool(key.mid(5));
    } else if (key.startsWith(u"emblem-") || key.startsWith(u"web-")) {
        image = infoPicture(key);
    } else if (key.startsWith(u"games-")) {
        image = gamePicture(key);
    }
    cache[key] = image;
    return image;
}

} // namespace app
