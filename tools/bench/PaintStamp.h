#pragma once
// The benchmark's stopwatch: the wall-clock time of a window's first paint, printed in
// nanoseconds for the script to subtract the time it started the program; then the program ends.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>

inline void stampFirstPaintAndQuit() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
