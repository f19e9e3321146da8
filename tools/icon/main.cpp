// tensario-icon DIR NAME: writes the program's icon into DIR as a hicolor icon theme:
// DIR/hicolor/scalable/apps/NAME.svg and DIR/hicolor/SxS/apps/NAME.png for each size S a
// desktop asks for. The drawing is the window icon's (app/pictures/Pictures.cpp).
#include "app/pictures/Pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tensario-icon DIR NAME\n");
        return 2;
    }
    const QString dir = QFile::decodeName(argv[1]) + QStringLiteral("/hicolor");
    const QString name = QFile::decodeName(argv[2]);
    const auto fail = [](const QString& path) {
        std::fprintf(stderr, "tensario-icon: cannot write %s\n", qPrintable(path));
        return 1;
    };
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
        const QString path = apps + u'/' + name + QStringLiteral(".png");
        if (!QDir().mkpath(apps) || !app::appIcon(size).save(path, "PNG")) return fail(path);
    }
    const QString scalable = dir + QStringLiteral("/scalable/apps");
    const QString path = scalable + u'/' + name + QStringLiteral(".svg");
    QFile svg(path);
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(path);
    const QByteArray text = app::appIconSvg();
    if (svg.write(text) != text.size() || !svg.flush()) return fail(path);
    return 0;
}
