// The trainer's own start-up, ended right after the main window's first paint pass, whose end
// it prints as wall-clock nanoseconds: the benchmark's measure of the program against its
// yardsticks.
#include "PaintStamp.h"
#include "app/Startup.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    StampAfterFirstPaintPass stamp;
    return app::runTrainer(argc, argv, [&stamp](QWidget&) { qApp->installEventFilter(&stamp); });
}
