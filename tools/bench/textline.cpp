// The second yardstick of the start-up benchmark: a Qt Widgets window of the main window's
// size showing one line of text in the main window's label font (Verdana 8.25, drawn by the
// face the trainer maps Verdana to). With --quit-on-paint it prints the wall-clock time at
// which the text was first drawn, in nanoseconds, and ends; the trainer's own stamp
// (startup.cpp) is taken once its first paint pass is over, its controls drawn.
#include "PaintStamp.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

class Line : public QLabel {
public:
    using QLabel::QLabel;
    bool quitOnPaint = false;
protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!quitOnPaint || painted_) return;
        painted_ = true;
        stampFirstPaintAndQuit();
    }
private:
    bool painted_ = false;
};

int main(int argc, char** argv) {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Text line"));
    w.resize(571, 411);
    Line line(QStringLiteral("Languages"), &w);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    line.setFont(font);
    line.move(28, 40);
    line.quitOnPaint = argc > 1 && std::strcmp(argv[1], "--quit-on-paint") == 0;
    w.show();
    return app.exec();
}
