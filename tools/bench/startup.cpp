// The trainer's own start-up, ended right after the main window's first paint pass, whose end
// it prints as wall-clock nanoseconds: the benchmark's measure of the program against its
// yardsticks.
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
        // Stamped once the pass this paint begins is over: the window's controls drawn as
        // well, as the yardstick's text is before it stamps.
        QTimer::singleShot(0, qApp, [] { stampFirstPaintAndQuit(); });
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
