// tensario-scenario [--shots DIR] FILE.scn ...
#include "Runner.h"

#include "app/Windows.h"
#include "app/pictures/Pictures.h"
#include "ui/qt/FontFaces.h"
#include "ui/qt/QtView.h"

#include <QApplication>
#include <QDir>
#include <memory>

int main(int argc, char** argv) {
    QString shots;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == u"--shots" && i + 1 < argc) shots = QString::fromLocal8Bit(argv[++i]);
        else files.append(arg);
    }
    QTextStream out(stdout);
    if (files.isEmpty()) {
        out << "usage: tensario-scenario [--shots DIR] FILE.scn ..." << Qt::endl;
        return 2;
    }
    std::unique_ptr<QCoreApplication> application;
    if (!shots.isEmpty()) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        ui::qt::installFontSubstitutes();
        application = std::make_unique<QApplication>(argc, argv);
        QDir().mkpath(shots);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    scenario::Options options;
    options.shotsDir = shots;
    options.registerWindows = app::registerWindows;
    options.makeView = [](ui::Program& program) {
        return std::make_unique<ui::qt::QtView>(program, app::picture);
    };
    scenario::Runner runner(options, out);
    bool parsed = true;
    for (const QString& file : files) parsed = runner.runFile(file) && parsed;
    out << runner.totals().passed << " passed, " << runner.totals().failed << " failed" << Qt::endl;
    return parsed && runner.totals().failed == 0 ? 0 : 1;
}
