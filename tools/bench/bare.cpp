// A bare Qt Widgets window of the main window's size: the yardstick for start-up time and
// memory. With --quit-on-paint it prints the wall-clock time of its first paint in
// nanoseconds and ends.
#include "PaintStamp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>

class Bare : public QWidget {
public:
    bool quitOnPaint = false;
protected:
    void paintEvent(QPaintEvent*) override {
        if (!quitOnPaint || painted_) return;
        painted_ = true;
        stampFirstPaintAndQuit();
    }
private:
    bool painted_ = false;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bare w;
    w.quitOnPaint = argc > 1 && std::strcmp(argv[1], "--quit-on-paint") == 0;
    w.setWindowTitle(QStringLiteral("Bare"));
    w.resize(571, 411);
    w.show();
    return app.exec();
}
