#pragma once
// The benchmarks show Qt's messages, but for debug output and the offscreen platform's note
// that it cannot raise windows, which it gives at every opening.
#include <QString>
#include <QtGlobal>
#include <cstdio>

inline void showMessagesButOffscreenNotes() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (message == u"This plugin does not support raise()") return;
        if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}
