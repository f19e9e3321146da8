#pragma once
// The benchmark's stopwatch, the same for the trainer and its yardsticks: the wall-clock time at
// which a program's first paint pass is over (every widget of the window drawn, and the
// picture handed to the display), printed in nanoseconds for the script to subtract the time
// it started the program; then the program ends.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

inline void stampAndQuit() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// Installed on the application: any widget's first paint counts, since a window may be covered
// wholly by its children. The stamp is taken once the pass that paint begins is over.
class StampAfterFirstPaintPass : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || painted_) return false;
        painted_ = true;
        QTimer::singleShot(0, qApp, [] { stampAndQuit(); });
        return false;
    }
private:
    bool painted_ = false;
};
