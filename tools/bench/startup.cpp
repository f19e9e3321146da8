// The trainer's own start-up, ended right after the main window's first paint, which it
// prints as wall-clock nanoseconds: the benchmark's measure of the program against the bare
// window.
#include "app/Startup.h"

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
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
private:
    bool painted_ = false;
};
} // namespace

int main(int argc, char** argv) {
    QuitOnPaint quit;
    return app::runTrainer(argc, argv, [&quit](QWidget& w) { w.installEventFilter(&quit); });
}
