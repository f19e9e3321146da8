// The second yardstick of the start-up benchmark: a Qt Widgets window of the main window's
// size showing one line of text in the main window's label font, Verdana 8.25 as drawn here:
// in DejaVu Sans, asked for by that name as the trainer asks for it where Verdana is missing.
// With --quit-on-paint it prints the wall-clock time at which its first paint pass is over,
// the text drawn, in nanoseconds, and ends: the same stamp as the trainer's.
#include "PaintStamp.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    StampAfterFirstPaintPass stamp;
    if (argc > 1 && std::strcmp(argv[1], "--quit-on-paint") == 0) app.installEventFilter(&stamp);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Text line"));
    w.resize(571, 411);
    QLabel line(QStringLiteral("Languages"), &w);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    line.setFont(font);
    line.move(28, 40);
    w.show();
    return app.exec();
}
