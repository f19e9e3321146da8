// A bare Qt Widgets window of the main window's size: the yardstick for start-up time and
// memory. With --quit-on-paint it prints the wall-clock time at which its first paint pass is
// over, in nanoseconds, and ends.
#include "PaintStamp.h"

#include <QApplication>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    StampAfterFirstPaintPass stamp;
    if (argc > 1 && std::strcmp(argv[1], "--quit-on-paint") == 0) app.installEventFilter(&stamp);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Bare"));
    w.resize(571, 411);
    w.show();
    return app.exec();
}
