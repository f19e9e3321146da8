// The program's start-up reads its tables on a thread beside the making of the application
// object. That thread must never become what Qt takes for the main thread.
#include "app/Startup.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <future>
#include <thread>

namespace {

QStringList warnings;

void collect(QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; }

TEST(StartupThread, WorkBesideThatOpensAFileFirstLeavesTheMainThreadToMain) {
    // The worst order the race allows: the work beside makes its QObject (the file) before
    // the main thread has touched Qt at all, and is still running while the application
    // object is made.
    std::promise<void> opened, made;
    std::thread beside = app::startBeside([&] {
        QFile file(QStringLiteral(":/nothing"));
        (void)file.exists();
        opened.set_value();
        made.get_future().wait();
    });
    opened.get_future().wait();

    qInstallMessageHandler(collect);
    int argc = 1;
    char name[] = "startup_thread_tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    made.set_value();
    beside.join();

    EXPECT_TRUE(warnings.filter(QStringLiteral("main() thread")).isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
