// Every window the program registers: it is created, runs its Load, and renders on the real
// widgets without a single warning. New windows join by being registered.
#include "app/Windows.h"
#include "app/pictures/Pictures.h"
#include "ui/TestServices.h"
#include "ui/qt/FontFaces.h"
#include "ui/qt/PlatformNotes.h"
#include "ui/qt/QtView.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "Printing.h"

using namespace ui;

namespace {

QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (qt::isPlatformNote(message)) return;
    if (type != QtDebugMsg && type != QtInfoMsg) warnings.append(message);
}

TEST(Windows, EveryRegisteredWindowLoadsAndRendersWithoutAWarning) {
    TestRig rig = makeTestServices();
    rig.environment->values[QStringLiteral("Windir")] = QStringLiteral("/nonexistent-windir");
    Program program(std::move(rig.services));
    app::registerWindows(program);
    qt::QtView view(program, app::picture);
    const QStringList names = program.registeredNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_TRUE(names.contains(program.mainWindowName()));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        Window& w = program.window(name);
        const bool loaded = w.loaded();
        w.Show();
        const QImage image = view.render(w);
        qInstallMessageHandler(previous);
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(w.Visible);
        EXPECT_EQ(w.name(), name);
        // A window on the screen at its designed size or larger, not an empty grab.
        EXPECT_GE(image.width() * 15, w.ScaleWidth() - 15);
        EXPECT_GT(image.height(), 0);
        EXPECT_EQ(warnings, QStringList()) << "while showing " << name.toStdString();
        w.Hide();
    }
}

// Every text is drawn in a face the system has, asked for by that face's own name. Asked for a
// family that is not installed, the font machinery would work out a list of replacements for
// it first: a few milliseconds for each such family, at every start.
TEST(Windows, EveryTextAsksForAnInstalledFaceByItsName) {
    TestRig rig = makeTestServices();
    Program program(std::move(rig.services));
    app::registerWindows(program);
    qt::QtView view(program, app::picture);
    int texts = 0;
    for (const QString& name : program.registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        Window& w = program.window(name);
        w.Show();
        QWidget* top = view.widget(w);
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.append(top);
        for (QWidget* widget : widgets) {
            const QFont font = widget->font();
            EXPECT_EQ(QFontInfo(font).family(), font.family()) << widget->metaObject()->className();
            ++texts;
        }
        w.Hide();
    }
    EXPECT_GT(texts, 1000);
}

// Every picture a window names (of an image or a button), and every window icon, is one the
// program draws.
TEST(Windows, EveryPictureAndIconNamedIsDrawn) {
    TestRig rig = makeTestServices();
    Program program(std::move(rig.services));
    app::registerWindows(program);
    for (const QString& name : program.registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        Window& w = program.window(name);
        if (!w.Icon.get().isEmpty()) {
            EXPECT_FALSE(app::picture(w.Icon).isNull()) << w.Icon.get().toStdString();
        }
        for (Control* c : w.controls())
            if (c->kind() == Kind::Image || c->kind() == Kind::CommandButton) {
                const QString key = c->kind() == Kind::Image ? static_cast<Image*>(c)->Picture.get()
                                                             : static_cast<CommandButton*>(c)->Picture.get();
                if (!key.isEmpty()) {
                    EXPECT_FALSE(app::picture(key).isNull()) << c->name().toStdString() << " " << key.toStdString();
                }
            }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt::installFontSubstitutes();
    QApplication application(argc, argv);
    qt::applyApplicationLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
