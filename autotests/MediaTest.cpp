// The real media player on Qt Multimedia (offscreen, no audio device needed): a short MP3
// made for the test plays, pauses, resumes and stops, and files that cannot be played leave
// the story window working at once.
#include "stories/StoryWindow.h"
#include "app/Windows.h"
#include "ui/TestServices.h"
#include "ui/qt/QtMedia.h"
#include "ui/qt/QtServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "Printing.h"

using namespace ui;
using qt::QtMedia;

namespace {

// Runs the event loop for ms milliseconds, or until done() holds; returns the longest wait
// between two ticks of a 5 ms timer, which is how long the user-interface thread was held up.
qint64 runFor(int ms, const std::function<bool()>& done = {}) {
    QElapsedTimer total, sinceTick;
    total.start();
    sinceTick.start();
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = qMax(longest, sinceTick.restart());
    });
    tick.start();
    while (total.elapsed() < ms && !(done && done())) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return longest;
}

// Waits until the player's answer satisfies done, up to ms milliseconds.
template <class F>
QtMedia::Snapshot waitFor(QtMedia& media, int ms, F done) {
    QElapsedTimer t;
    t.start();
    QtMedia::Snapshot s = media.snapshot();
    while (!done(s) && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
        s = media.snapshot();
    }
    return s;
}

// Bytes that no decoder takes for sound.
void writeDamaged(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray noise(6000, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
    file.write(noise);
}

class Media : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        ASSERT_TRUE(dir->isValid());
        const QString wav = dir->filePath(QStringLiteral("tune.wav"));
        // Three seconds of a rising tune, encoded as the readings are.
        ASSERT_EQ(QProcess::execute(QStringLiteral("sox"),
                                    {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
                                     QStringLiteral("-c"), QStringLiteral("1"), wav, QStringLiteral("synth"),
                                     QStringLiteral("3"), QStringLiteral("sine"), QStringLiteral("220-440"),
                                     QStringLiteral("vol"), QStringLiteral("0.4")}),
                  0) << "sox is needed (scripts/setup.sh installs it)";
        ASSERT_EQ(QProcess::execute(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, good()}), 0)
            << "lame is needed (scripts/setup.sh installs it)";
    }
    static void TearDownTestSuite() { delete dir; }
    static QString good() { return dir->filePath(QStringLiteral("tune.mp3")); }
    static QTemporaryDir* dir;
};
QTemporaryDir* Media::dir = nullptr;

TEST_F(Media, APlayerPlaysPausesResumesAndStops) {
    QtMedia media;
    media.setFileName(good());
    media.command(QStringLiteral("OPEN"));
    media.command(QStringLiteral("PLAY"));
    QtMedia::Snapshot s = waitFor(media, 3000, [&](auto s) { return s.position > 0 && media.startLatency() >= 0; });
    ASSERT_EQ(s.state, QtMedia::State::Playing);
    ASSERT_GT(s.position, 0);
    EXPECT_GE(media.startLatency(), 0);
    std::printf("playback began %lld ms after PLAY\n", static_cast<long long>(media.startLatency()));

    // Moving while it plays.
    runFor(300);
    const qint64 playing = media.snapshot().position;
    EXPECT_GT(playing, s.position + 100);

    // Standing while it is paused.
    media.command(QStringLiteral("PAUSE"));
    s = waitFor(media, 1000, [](auto s) { return s.state == QtMedia::State::Paused; });
    ASSERT_EQ(s.state, QtMedia::State::Paused);
    runFor(300);
    EXPECT_EQ(media.snapshot().position, s.position);

    // The window sends OPEN and PLAY again: the reading goes on from where it stood.
    media.command(QStringLiteral("OPEN"));
    media.command(QStringLiteral("PLAY"));
    const QtMedia::Snapshot resumed = waitFor(media, 2000, [&](auto r) { return r.position > s.position + 100; });
    EXPECT_EQ(resumed.state, QtMedia::State::Playing);
    EXPECT_GT(resumed.position, s.position + 100);

    media.command(QStringLiteral("CLOSE"));
    s = waitFor(media, 1000, [](auto s) { return s.state == QtMedia::State::Closed; });
    EXPECT_EQ(s.state, QtMedia::State::Closed);
    EXPECT_EQ(media.failures(), 0);
}

TEST_F(Media, StopHaltsTheMusicAndPlayGoesOnFromThere) {
    QtMedia media;
    media.setFileName(good());
    media.command(QStringLiteral("OPEN"));
    media.command(QStringLiteral("PLAY"));
    ASSERT_GT(waitFor(media, 3000, [](auto s) { return s.position > 200; }).position, 200);
    media.command(QStringLiteral("STOP"));
    const QtMedia::Snapshot stopped = waitFor(media, 1000, [](auto s) { return s.state != QtMedia::State::Playing; });
    EXPECT_EQ(stopped.state, QtMedia::State::Paused);
    media.command(QStringLiteral("PLAY"));
    const QtMedia::Snapshot again = waitFor(media, 2000, [&](auto s) { return s.position > stopped.position + 100; });
    EXPECT_GT(again.position, stopped.position + 100);
}

TEST_F(Media, TheModuleBesideTheProgramMakesAPlayer) {
    EXPECT_NE(qt::makeMediaDevice(QStringLiteral(TENSARIO_MEDIA_MODULE)), nullptr);
    EXPECT_EQ(qt::makeMediaDevice(dir->filePath(QStringLiteral("no-such-module.so"))), nullptr);
}

// Each file that cannot be played, put where the first story's reading is looked for.
struct BadFile {
    const char* what;
    std::function<void(const QString& path)> make;
};

void PrintTo(const BadFile& file, std::ostream* os) { *os << file.what; }

class UnplayableFile : public Media, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnplayableFile, LeavesTheStoryWindowWorkingAtOnce) {
    QTemporaryDir windir;
    ASSERT_TRUE(QDir(windir.path()).mkpath(QStringLiteral("system32")));
    const QString path = windir.filePath(QStringLiteral("system32/farmhouse.mp3"));
    GetParam().make(path);

    TestRig rig = makeTestServices();
    rig.environment->values[QStringLiteral("Windir")] = windir.path();
    QtMedia* media = nullptr;
    rig.services.makeMedia = [&media] {
        auto device = std::make_unique<QtMedia>();
        media = device.get();
        return device;
    };
    Program program(std::move(rig.services));
    app::registerWindows(program);
    stories::StoryWindow& story = program.form(stories::Form55);
    stories::openStory(program, stories::Form55);

    // The window must answer within 100 ms. On a busy machine (a CI run with other tests
    // beside it) an idle event loop itself may wait longer for the processor: the bound is
    // then three times what an idle loop shows here and now. A pipeline that holds the
    // window waits about a second, far beyond either.
    const qint64 limit = std::max<qint64>(100, 3 * runFor(300) + 30);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(story.userClick(story.Command3));
    EXPECT_LT(t.elapsed(), limit) << "Play held up the window";
    EXPECT_FALSE(story.Command3.Enabled);
    EXPECT_TRUE(story.Command4.Enabled);
    // The player's thread finds the fault, and the window never waits on it.
    ASSERT_NE(media, nullptr);
    EXPECT_LT(runFor(300), limit);
    EXPECT_LT(runFor(3000, [media] { return media->failures() > 0; }), limit);
    EXPECT_EQ(media->failures(), 1);
    EXPECT_EQ(media->snapshot().state, QtMedia::State::Closed);

    // The buttons and the counter follow the clicks as with a good file.
    rig.clock->advance(3000);
    EXPECT_EQ(story.Label1.Caption.get(), QStringLiteral("003"));
    t.restart();
    ASSERT_TRUE(story.userClick(story.Command4));
    ASSERT_TRUE(story.userClick(story.Command3));
    ASSERT_TRUE(story.userClick(story.Command5));
    EXPECT_LT(t.elapsed(), limit);
    EXPECT_LT(runFor(200), limit);
    EXPECT_TRUE(story.Command3.Enabled);
    EXPECT_FALSE(story.Command5.Enabled);

    // The same player plays a good file afterwards (with no audio device and a busy machine,
    // the whole file may be through before the first look).
    media->setFileName(good());
    media->command(QStringLiteral("OPEN"));
    media->command(QStringLiteral("PLAY"));
    const QtMedia::Snapshot s = waitFor(*media, 5000, [](auto s) { return s.position > 0 || s.finished; });
    EXPECT_TRUE(s.position > 0 || s.finished);
    media->command(QStringLiteral("CLOSE"));
}

INSTANTIATE_TEST_SUITE_P(
    Media, UnplayableFile,
    ::testing::Values(
        BadFile{"missing", [](const QString&) {}},
        BadFile{"damaged", [](const QString& path) { writeDamaged(path); }},
        BadFile{"empty", [](const QString& path) { QFile f(path); (void)f.open(QIODevice::WriteOnly); }},
        BadFile{"directory", [](const QString& path) { QDir().mkpath(path); }}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
