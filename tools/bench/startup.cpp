// The trainer's own start-up, ended right after the main window's first paint, which it
// prints as wall-clock nanoseconds: the benchmark's measure of the program against the bare
// window.
#include "PaintStamp.h"
#include "app/Startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {
class QuitOnPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || painted_) return false;
        painted_ = true;
        stampFirstPaintAndQuit();
        return false;
    }
private:
    bool painted_ = false;
};
} // namespace

int main(int argc, char** argv) {
    QuitOnPaint quit;
    // Any widget's first paint counts: the window may be covered wholly by its children.
    return app::runTrainer(argc, argv, [&quit](QWidget&) { qApp->installEventFilter(&quit); });
}
