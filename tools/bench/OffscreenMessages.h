#pragma once
// The benchmarks show Qt's messages, but for debug output and the offscreen platform's notes
// of what it lacks, which it gives at every opening.
#include "ui/qt/PlatformNotes.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

inline void showMessagesButOffscreenNotes() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (ui::qt::isPlatformNote(message)) return;
        if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}
