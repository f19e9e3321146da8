#include "Startup.h"

#include "Windows.h"
#include "dictionary/VerbTable.h"
#include "info/web/HelperWebEngine.h"
#include "info/web/HelperWindows.h"
#include "pictures/Pictures.h"
#include "ui/RealServices.h"
#include "ui/TestServices.h"
#include "ui/qt/Companions.h"
#include "ui/qt/FontFaces.h"
#include "ui/qt/QtServices.h"
#include "ui/qt/QtView.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QThread>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void tuneAllocatorForStartUp() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

void tuneAllocatorForWindows() {
#if defined(__GLIBC__)
    // A fixed threshold: glibc would otherwise raise it to the size of each large block freed,
    // and the next window's image would come from the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

std::thread startBeside(std::function<void()> work) {
    QThread::currentThread();
    return std::thread(std::move(work));
}

int runTrainer(int argc, char** argv, const std::function<void(QWidget&)>& mainShown) {
    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY") ||
                            qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                            qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        std::fprintf(stderr, "tensario: no display found (DISPLAY is not set); start it on a desktop.\n");
        return 1;
    }
    tuneAllocatorForStartUp();
    ui::qt::installFontSubstitutes();
    // The verb table is read and sorted, and the font configuration read, beside the making of
    // the application object: on one thread, which leaves the other core to the making of the
    // application object and to the display server answering it.
    std::thread beside = startBeside([] {
        dictionary::VerbTable::builtIn();
        ui::qt::learnInstalledFamilies();
    });
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tensario"));
    // The desktop entry, through which a desktop finds the program's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TENSARIO_APP_ID));
    // The desktop's message bus, which the menu bar asks whether the desktop shows menus itself
    // and which screen readers are reached through, is connected to beside the building of
    // the main window; without a bus, looking for one takes a few milliseconds too.
    std::thread bus = startBeside([] { QDBusConnection::sessionBus(); });
    // The application's font waits for the font configuration, which is read by now.
    ui::qt::applyApplicationLook();
    // Qt's list of the system's fonts takes a few milliseconds more; it is made beside the
    // building of the main window.
    std::thread fontList = startBeside([] { QFontDatabase::families(); });

    ui::Services services;
    services.clock = std::make_unique<ui::RealClock>();
    services.messageBoxes = std::make_unique<ui::qt::QtMessageBoxes>();
    services.environment = std::make_unique<ui::RealEnvironment>();
    services.files = std::make_unique<ui::RealTextFiles>();
    // The audio and web players arrive with the windows that use them. Each web view is a
    // helper process beside the trainer, which also draws the web view's window.
    // An installed program plays the recordings installed with it where the learner's data
    // directory has none.
    services.makeMedia = [dataDirectory = services.environment->dataDirectory()] {
        return std::make_unique<ui::qt::InstalledRecordingsMedia>(
            ui::qt::makeMediaDevice(), dataDirectory + QStringLiteral("/system32"),
            ui::qt::installedRecordingsDirectory());
    };
    services.makeWebEngine = [] { return std::make_unique<info::web::HelperWebEngine>(ui::qt::webHelperPath()); };

    ui::Program program(std::move(services));
    registerWindows(program);
    ui::qt::QtView view(program, picture);
    info::web::HelperWindows helperWindows(program);
    program.onEnd = [] { QCoreApplication::quit(); };
    view.closeRequested = [&program](ui::Window& w) {
        // The main window has no close box; the desktop's own close request ends the program.
        if (&w == &program.mainWindow()) program.end();
        else w.userClose();
    };
    ui::Window& main = program.mainWindow();
    main.Show();
    fontList.join();
    beside.join();
    tuneAllocatorForWindows();
    int result = 0;
    if (!program.ended()) {
        if (mainShown) mainShown(*view.widget(main));
        result = application.exec();
    }
    // The bus is not waited for before the first paint: it may be slow to answer.
    bus.join();
    return result;
}

} // namespace app
