#pragma once
// Draws a picture of the program's own with smooth edges; the painter's rectangle is the whole
// picture, transparent where nothing is drawn.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <functional>

namespace app {

inline QImage draw(QSize size, const std::function<void(QPainter&, QRectF)>& paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace app
