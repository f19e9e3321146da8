// The trainer's own start-up, ended right after the main window's first paint: the
// benchmark's measure of the program against the bare window.
#include "app/Startup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class QuitOnPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    QuitOnPaint quit;
    return app::runTrainer(argc, argv, [&quit](QWidget& w) { w.installEventFilter(&quit); });
}
