// tensario-web: the trainer's web page window with Qt WebEngine, one process per window. The
// trainer starts it and talks to it through its standard input and output
// (info/web/Protocol.h); it ends when its input ends.
#include "BrowserScreen.h"
#include "SiteScheme.h"

#include <QApplication>
#include <QFont>
#include <QLoggingCategory>
#include <QWebEngineProfile>

#include <unistd.h>

int main(int argc, char** argv) {
    // The web engine's sandbox refuses to run for root; for anyone else it stays on.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's description of its graphics set-up, the pages' script console and Chromium's
    // own log below its fatal errors are for those who debug the engine (QT_LOGGING_RULES and
    // QTWEBENGINE_CHROMIUM_FLAGS bring them back); in the learner's error output they read like
    // faults of the trainer.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\njs=false"));
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--log-level=3");
    web::SiteScheme::registerScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QFont::insertSubstitution(QStringLiteral("MS Reference Sans Serif"), QStringLiteral("DejaVu Sans"));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tensario-web"));
    QFont font(QStringLiteral("MS Reference Sans Serif"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    // A profile that keeps nothing on disk: no cache, no cookies, no history files.
    QWebEngineProfile profile;
    web::SiteScheme site;
    profile.installUrlSchemeHandler("tensario", &site);
    web::BrowserScreen screen(profile);
    return application.exec();
}
