// An installed program finds what came with it from its own directory, and plays the
// recordings installed with it only where the learner's data directory has none.
#include "ui/TestServices.h"
#include "ui/qt/Companions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Printing.h"

using namespace ui;

namespace {

void touch(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(Companions, FoundBesideTheProgramOrWhereTheInstallationPutsThem) {
    struct Case {
        const char* what;
        QStringList files; // relative to the scratch directory
        const char* found; // relative to it
    } cases[] = {
        {"the build tree: beside the program", {"build/tensario-web"}, "build/tensario-web"},
        {"installed: in its own directory", {"usr/libexec/tensario/tensario-web"}, "usr/libexec/tensario/tensario-web"},
        {"beside the program comes first", {"usr/bin/tensario-web", "usr/libexec/tensario/tensario-web"}, "usr/bin/tensario-web"},
        {"nowhere: the missing file beside the program", {}, "usr/bin/tensario-web"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        for (const QString& f : c.files) touch(scratch.filePath(f));
        const QString programDir = scratch.filePath(c.files.value(0).startsWith(u"build") ? "build" : "usr/bin");
        EXPECT_EQ(qt::companionPath(programDir, QStringLiteral("../libexec/tensario"), QStringLiteral("tensario-web")),
                  scratch.filePath(c.found));
    }
}

TEST(InstalledRecordings, TheLearnersOwnRecordingComesFirstAndAnyOtherPathIsPlayedAsItIs) {
    QTemporaryDir scratch;
    const QString own = scratch.filePath("home/tensario/system32");
    const QString installed = scratch.filePath("usr/share/tensario/system32");
    const QString windir = scratch.filePath("windir/system32");
    touch(installed + "/farmhouse.mp3");
    touch(installed + "/lumora.mp3");
    touch(installed + "/johnnie.mp3");
    touch(own + "/lumora.mp3");
    ASSERT_TRUE(QDir().mkpath(windir));
    ASSERT_TRUE(QFile::link(scratch.filePath("nowhere.mp3"), own + "/johnnie.mp3"));
    struct Case {
        const char* what;
        QString asked, played;
    } cases[] = {
        {"missing in the data directory: the installed one", own + "/farmhouse.mp3", installed + "/farmhouse.mp3"},
        {"the learner's own", own + "/lumora.mp3", own + "/lumora.mp3"},
        {"the learner's own link, even a broken one", own + "/johnnie.mp3", own + "/johnnie.mp3"},
        {"installed nowhere", own + "/bascomb.mp3", own + "/bascomb.mp3"},
        {"under a Windir the learner named", windir + "/farmhouse.mp3", windir + "/farmhouse.mp3"},
        {"the same name in another directory", scratch.filePath("home/farmhouse.mp3"), scratch.filePath("home/farmhouse.mp3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto recording = std::make_unique<RecordingMedia>();
        RecordingMedia& log = *recording;
        qt::InstalledRecordingsMedia media(std::move(recording), own, installed);
        media.setFileName(c.asked);
        media.command(QStringLiteral("PLAY"));
        EXPECT_EQ(log.log, QStringList({QStringLiteral("FileName=") + c.played, QStringLiteral("PLAY")}));
    }
}

TEST(InstalledRecordings, TheBuildTreeHasNoneAndChangesNoPath) {
    auto recording = std::make_unique<RecordingMedia>();
    RecordingMedia& log = *recording;
    qt::InstalledRecordingsMedia media(std::move(recording), QStringLiteral("/nonexistent/system32"), QString());
    media.setFileName(QStringLiteral("/nonexistent/system32/farmhouse.mp3"));
    EXPECT_EQ(log.log, QStringList({QStringLiteral("FileName=/nonexistent/system32/farmhouse.mp3")}));
}

} // namespace
