#pragma once
// The start of a benchmark that draws the real widgets: on the offscreen platform unless
// another is asked for, with the trainer's font stand-ins and look, the offscreen platform's
// notes kept quiet, and every paint watched. The allocator is the caller's to set first.
#include "OffscreenMessages.h"
#include "PaintWatch.h"
#include "ui/qt/FontFaces.h"
#include "ui/qt/QtView.h"

#include <QApplication>

class WidgetBench {
public:
    WidgetBench(int& argc, char** argv) : application_(prepared(argc), argv) {
        ui::qt::applyApplicationLook();
        showMessagesButOffscreenNotes();
        application_.installEventFilter(&watch);
    }
    PaintWatch watch;

private:
    // What must come before the application object; gives argc back for it.
    static int& prepared(int& argc) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        ui::qt::installFontSubstitutes();
        return argc;
    }
    QApplication application_;
};
