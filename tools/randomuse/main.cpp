// tensario-random-use SEED ACTIONS [--seeds N] [--shrink] [--real] [--hang-seconds S]
//                     [--scenario FILE] [--save FILE] [--coverage]
//
// A learner who never reads the screen uses the program for ACTIONS actions drawn from SEED
// (and from the N - 1 seeds after it), on the test services, and after every action the
// program is checked as a learner relies on it (Invariants.h). A failure prints the seed, the
// action and "failure: KIND<TAB>INDEX". --real runs each seed a second time with the real
// widgets drawing every window (offscreen) and compares the two runs. --save writes the
// actions as they are performed; --coverage tells where the learner went.
//
// --shrink runs each seed in a child process, and a failing one is cut down (delta debugging,
// each candidate in a child process, so that a crash or a hang is a verdict too) and written as
// a scenario file (--scenario FILE, or random-use-seedN.scn), which the scenario runner beside
// this program then runs to tell whether it fails as the run did.
//
// tensario-random-use --replay FILE [--real] [--hang-seconds S] [--scenario OUT --title T]
//   replays the actions of FILE, as --save writes them, and prints "failure: KIND<TAB>INDEX"
//   on a failure; with --scenario it writes the replay as a scenario, line by line.
#include "Driver.h"
#include "Shrink.h"

#include "ui/qt/FontFaces.h"
#include "ui/qt/QtView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

using namespace randomuse;

namespace {

// What is being done now, for the watchdog and the crash report: written before each action.
struct Progress {
    std::atomic<qint64> since{0};  // steady milliseconds at the start of the action or key; 0 between actions
    int hangMs = 5000;
    char report[1024] = {};
    size_t length = 0;
    // While a scenario is written: its file, and the line of the action under way.
    int scenarioFd = -1;
    std::string pendingLine;
    std::atomic<bool> pending{false};
} progress;

// Actions written as they are performed (--save).
QFile* saving = nullptr;
qint64 slowMs = 0;

qint64 steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void writeAll(int fd, const char* text, size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n <= 0) return;
        text += n;
        length -= size_t(n);
    }
}

void writeAll(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

// The end of a scenario that a crash or a hang cut short: the action under way, and why.
void endScenario(const char* why) {
    if (progress.scenarioFd < 0) return;
    if (progress.pending.load()) writeAll(progress.scenarioFd, progress.pendingLine.data(), progress.pendingLine.size());
    writeAll(progress.scenarioFd, "\n# ");
    writeAll(progress.scenarioFd, why);
    writeAll(progress.scenarioFd, "\n");
}

void onCrash(int signal) {
    const char* name = signal == SIGSEGV ? "SIGSEGV" : signal == SIGABRT ? "SIGABRT" : signal == SIGBUS ? "SIGBUS"
                     : signal == SIGFPE ? "SIGFPE" : "SIGILL";
    writeAll(STDOUT_FILENO, "\nfailure: crash ");
    writeAll(STDOUT_FILENO, name);
    writeAll(STDOUT_FILENO, progress.report, progress.length);
    endScenario("the program crashes here");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watchdog() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const qint64 since = progress.since.load();
        if (since != 0 && steadyMs() - since > progress.hangMs) {
            writeAll(STDOUT_FILENO, "\nfailure: hang");
            writeAll(STDOUT_FILENO, progress.report, progress.length);
            endScenario("the program hangs here");
            ::_exit(4);
        }
    }
}

int currentIndex = -1;

// Before the action runs: the report "<TAB>INDEX\n  action INDEX: LINE\n" and the clock.
void beginAction(int index, const Action& a) {
    const QString line = a.line();
    const QByteArray shortLine = line.left(300).toUtf8();
    const int n = std::snprintf(progress.report, sizeof progress.report, "\t%d\n  action %d: %s\n", index, index,
                                shortLine.constData());
    progress.length = n < 0 ? 0 : std::min(size_t(n), sizeof progress.report - 1);
    if (progress.scenarioFd >= 0) {
        progress.pending.store(false);
        progress.pendingLine = line.toStdString() + '\n';
        progress.pending.store(true);
    }
    if (saving) {
        saving->write(line.toUtf8() + '\n');
        saving->flush();
    }
    currentIndex = index;
    progress.since.store(steadyMs());
}

void endAction() {
    const qint64 took = steadyMs() - progress.since.load();
    progress.since.store(0);
    progress.pending.store(false);
    if (slowMs > 0 && took >= slowMs)
        std::fprintf(stderr, "slow: action %d took %lld ms\n", currentIndex, static_cast<long long>(took));
}

// Typing is one key after another, and the learner waits for each: a hang is one key that is
// not answered, not a long text that takes long.
void keyAnswered() { progress.since.store(steadyMs()); }

void watch(Driver& driver) {
    driver.onAction = beginAction;
    driver.onActionDone = endAction;
    driver.onKey = keyAnswered;
}

// Every fifth seed runs without "Windir": the colour file goes to the program's own directory.
bool unsetWindirFor(quint64 seed) { return seed % 5 == 4; }

QString hours(qint64 ms) { return QString::number(double(ms) / 3600000.0, 'f', 1); }
QString seconds(qint64 ms) { return QString::number(double(ms) / 1000.0, 'f', 1); }

// The actions of a file as --save writes them; "unset-windir" on its first line sets unset.
std::optional<std::vector<Action>> readActions(const QString& path, bool& unset, QTextStream& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "cannot read " << path << Qt::endl;
        return std::nullopt;
    }
    std::vector<Action> actions;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.trimmed().isEmpty()) continue;
        if (line == u"unset-windir") {
            unset = true;
            continue;
        }
        const std::optional<Action> a = Action::fromLine(line);
        if (!a) {
            out << "not an action: " << line.left(200) << Qt::endl;
            return std::nullopt;
        }
        actions.push_back(*a);
    }
    return actions;
}

void report(QTextStream& out, const Outcome& o) {
    out << ": FAILED at action " << o.failedAt << " (" << o.failure->kind << ")" << Qt::endl
        << "  " << o.failure->message << Qt::endl
        << "  action " << o.failedAt << ": " << o.actions[size_t(o.failedAt)].line().left(300) << Qt::endl
        << "failure: " << o.failure->kind << '\t' << o.failedAt << Qt::endl;
}

int replay(const QString& path, const Options& options, const QString& scenarioFile, const QString& title,
           QTextStream& out) {
    bool unset = false;
    const std::optional<std::vector<Action>> actions = readActions(path, unset, out);
    if (!actions) return 2;
    Driver driver(options, unset);
    watch(driver);
    Outcome o;
    if (scenarioFile.isEmpty()) {
        o = driver.replay(*actions);
        if (!o.failure && options.real) {
            // With the real widgets the program must end as it ends without them.
            Options modelOnly = options;
            modelOnly.real = false;
            Driver model(modelOnly, unset);
            watch(model);
            const Outcome m = model.replay(*actions);
            if (!m.failure && m.digest != o.digest) {
                out << "failure: real widgets\t" << int(actions->size()) - 1 << Qt::endl;
                return 1;
            }
        }
    } else {
        progress.scenarioFd = ::open(QFile::encodeName(scenarioFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (progress.scenarioFd < 0) {
            out << "cannot write " << scenarioFile << Qt::endl;
            return 2;
        }
        o = driver.scenario(*actions, title, [](const QString& piece) {
            const QByteArray bytes = piece.toUtf8();
            writeAll(progress.scenarioFd, bytes.constData(), size_t(bytes.size()));
        });
        ::close(progress.scenarioFd);
        progress.scenarioFd = -1;
    }
    if (!o.failure) return 0;
    out << "failure: " << o.failure->kind << '\t' << o.failedAt << '\n' << o.failure->message << Qt::endl;
    return 1;
}

// One seed in this process: the model, then with --real the real widgets.
bool runSeed(quint64 seed, int count, const Options& options, bool coverage, const QString& saveFile,
             QTextStream& out, qint64& actions, qint64& virtualMs) {
    const bool unset = unsetWindirFor(seed);
    QElapsedTimer timer;
    timer.start();
    Outcome o;
    {
        Options modelOnly = options;
        modelOnly.real = false;
        Driver driver(modelOnly, unset);
        watch(driver);
        std::unique_ptr<QFile> file;
        if (!saveFile.isEmpty()) {
            file = std::make_unique<QFile>(saveFile);
            if (file->open(QIODevice::WriteOnly)) {
                if (unset) file->write("unset-windir\n");
                saving = file.get();
            }
        }
        o = driver.generate(seed, count);
        saving = nullptr;
    }
    virtualMs += o.virtualMs;
    actions += qint64(o.actions.size());
    out << "seed " << seed << ": " << o.actions.size() << " actions (" << o.performed << " performed), "
        << hours(o.virtualMs) << " virtual hours, " << o.starts << " start(s), " << seconds(timer.elapsed()) << " s";
    if (o.failure) report(out, o);
    else out << ": ok" << Qt::endl;
    if (coverage) {
        out << "  actions by window:";
        for (const auto& [name, n] : o.used) out << ' ' << name << '=' << n;
        out << Qt::endl << "  windows shown:";
        for (const auto& [name, n] : o.opened) out << ' ' << name << '=' << n;
        out << Qt::endl << "  message boxes:";
        for (const auto& [text, n] : o.boxes) out << " \"" << text << "\"=" << n;
        out << Qt::endl;
    }
    if (o.failure || !options.real) return !o.failure;

    // The same learner once more, with the real widgets drawing every window: the same
    // actions, the same end state, and the screen showing what the model shows.
    timer.restart();
    Driver driver(options, unset);
    watch(driver);
    const Outcome r = driver.replay(o.actions);
    out << "seed " << seed << " on the real widgets: " << seconds(timer.elapsed()) << " s";
    if (r.failure) {
        report(out, r);
        return false;
    }
    if (r.digest == o.digest) {
        out << ": ok, the same run" << Qt::endl;
        return true;
    }
    out << ": FAILED: the program ends in another state than without the widgets" << Qt::endl;
    const QStringList model = o.endState.split(u'\n'), real = r.endState.split(u'\n');
    for (qsizetype k = 0; k < std::min(model.size(), real.size()); ++k) {
        const QStringList a = model[k].split(u'|'), b = real[k].split(u'|');
        for (qsizetype j = 0; j < std::min(a.size(), b.size()); ++j)
            if (a[j] != b[j]) out << "  without: " << a[j].left(200) << Qt::endl << "  with:    " << b[j].left(200) << Qt::endl;
    }
    out << "failure: real widgets\t" << o.actions.size() << Qt::endl;
    return false;
}

// A child process of this program; its output goes on to ours, and the failure it reports is
// returned.
Verdict runChild(const QStringList& args, QTextStream& out) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), args);
    QByteArray all;
    while (!child.waitForFinished(200)) {
        if (child.state() == QProcess::NotRunning) break;
        const QByteArray chunk = child.readAll();
        all += chunk;
        out << QString::fromUtf8(chunk);
        out.flush();
    }
    const QByteArray rest = child.readAll();
    all += rest;
    out << QString::fromUtf8(rest);
    out.flush();
    Verdict v;
    static const QRegularExpression failure(QStringLiteral("^failure: ([^\\t\\n]*)\\t(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = failure.match(QString::fromUtf8(all));
    if (m.hasMatch()) {
        v.failed = true;
        v.kind = m.captured(1);
        v.index = m.captured(2).toInt();
    } else if (child.exitStatus() == QProcess::CrashExit) {
        v.failed = true;
        v.kind = QStringLiteral("crash");
    }
    return v;
}

// A seed in a child process; a failure is cut down and written as a scenario.
bool shrinkSeed(quint64 seed, int count, const Options& options, const QString& scenarioFile, QTextStream& out) {
    const bool unset = unsetWindirFor(seed);
    QTemporaryFile saved;
    if (!saved.open()) return false;
    QStringList args{QString::number(seed), QString::number(count), QStringLiteral("--save"), saved.fileName(),
                     QStringLiteral("--hang-seconds"), QString::number(options.hangMs / 1000.0)};
    if (options.real) args << QStringLiteral("--real");
    const Verdict run = runChild(args, out);
    if (!run.failed) return true;
    bool fileUnset = false;
    std::optional<std::vector<Action>> actions = readActions(saved.fileName(), fileUnset, out);
    if (!actions || actions->empty()) return false;
    // A crash or a hang stops the list at the action under way; another failure names its index.
    if (run.index >= 0 && run.index + 1 < int(actions->size())) actions->resize(size_t(run.index + 1));
    out << "shrinking " << actions->size() << " actions of seed " << seed << " (" << run.kind << ")" << Qt::endl;
    Shrinker shrinker(QCoreApplication::applicationFilePath(), options, unset, out);
    const Verdict again = shrinker.test(*actions);
    if (!again.failed || again.kind != run.kind) {
        out << "  the replay does not fail alike (" << (again.failed ? again.kind : QStringLiteral("no failure"))
            << "); nothing to shrink" << Qt::endl;
        return false;
    }
    const std::vector<Action> small = shrinker.shrink(*actions, run.kind);
    out << "  " << small.size() << " actions after " << shrinker.tests() << " runs" << Qt::endl;

    const QString file = scenarioFile.isEmpty() ? QStringLiteral("random-use-seed%1.scn").arg(seed) : scenarioFile;
    QTemporaryFile smallFile;
    if (!smallFile.open()) return false;
    smallFile.write(Shrinker::replayText(small, unset).toUtf8());
    smallFile.flush();
    QStringList write{QStringLiteral("--replay"), smallFile.fileName(), QStringLiteral("--scenario"), file,
                      QStringLiteral("--title"), QStringLiteral("random use, seed %1: %2").arg(seed).arg(run.kind),
                      QStringLiteral("--hang-seconds"), QString::number(options.hangMs / 1000.0)};
    if (options.real) write << QStringLiteral("--real");
    QString ignored;
    QTextStream quiet(&ignored);
    runChild(write, quiet);
    {
        // Where it comes from, ahead of the scenario.
        QFile f(file);
        if (f.open(QIODevice::ReadWrite)) {
            const QByteArray body = f.readAll();
            const QString real = options.real ? QStringLiteral(" --real") : QString();
            f.resize(0);
            f.write(QStringLiteral("# Found by tensario-random-use %1 %2%3 at action %4 (%5), cut down to %6 actions.\n")
                        .arg(seed)
                        .arg(count)
                        .arg(real)
                        .arg(run.index)
                        .arg(run.kind)
                        .arg(small.size())
                        .toUtf8() +
                    body);
        }
    }
    out << "  scenario written to " << file << Qt::endl;
    // The scenario runner beside this program tells whether the file fails as the run did.
    const QString runner = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + QStringLiteral("/tensario-scenario");
    if (QFileInfo(runner).isExecutable()) {
        QProcess check;
        check.start(runner, {file});
        if (!check.waitForFinished(options.hangMs * 4 + 60000)) {
            check.kill();
            check.waitForFinished();
            out << "  tensario-scenario hangs on it, as the run did" << Qt::endl;
        } else {
            const bool fails = check.exitStatus() == QProcess::CrashExit || check.exitCode() != 0;
            out << "  tensario-scenario " << (fails ? "fails on it, as the run did" : "passes it: it does not reproduce the failure")
                << Qt::endl;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    Options options;
    bool shrink = false, coverage = false;
    int seeds = 1;
    QString replayFile, scenarioFile, saveFile, title = QStringLiteral("random use");
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool more = i + 1 < args.size();
        if (a == u"--shrink") shrink = true;
        else if (a == u"--real") options.real = true;
        else if (a == u"--coverage") coverage = true;
        else if (a == u"--seeds" && more) seeds = args[++i].toInt();
        else if (a == u"--hang-seconds" && more) options.hangMs = int(args[++i].toDouble() * 1000);
        else if (a == u"--slow" && more) slowMs = args[++i].toLongLong();
        else if (a == u"--replay" && more) replayFile = args[++i];
        else if (a == u"--scenario" && more) scenarioFile = args[++i];
        else if (a == u"--title" && more) title = args[++i];
        else if (a == u"--save" && more) saveFile = args[++i];
        else positional << a;
    }
    QTextStream out(stdout);
    bool seedOk = false, countOk = false;
    const quint64 firstSeed = positional.value(0).toULongLong(&seedOk);
    const int count = positional.value(1).toInt(&countOk);
    if (options.hangMs <= 0 || (replayFile.isEmpty() && (positional.size() != 2 || !seedOk || !countOk || count < 0 || seeds < 1))) {
        out << "usage: tensario-random-use SEED ACTIONS [--seeds N] [--shrink] [--real] [--hang-seconds S]\n"
               "                          [--scenario FILE] [--save FILE] [--coverage]\n"
               "       tensario-random-use --replay FILE [--real] [--hang-seconds S] [--scenario OUT --title T]"
            << Qt::endl;
        return 2;
    }

    std::unique_ptr<QCoreApplication> application;
    if (options.real) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        ui::qt::installFontSubstitutes();
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    progress.hangMs = options.hangMs;
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(s, onCrash);
    std::thread(watchdog).detach();

    if (!replayFile.isEmpty()) return replay(replayFile, options, scenarioFile, title, out);

    qint64 actions = 0, virtualMs = 0;
    int failed = 0;
    QElapsedTimer all;
    all.start();
    for (quint64 seed = firstSeed; seed < firstSeed + quint64(seeds); ++seed) {
        auto numbered = [&](const QString& file) {
            return file.isEmpty() || seeds == 1 ? file : QStringLiteral("%1.seed%2").arg(file).arg(seed);
        };
        const bool ok = shrink ? shrinkSeed(seed, count, options, numbered(scenarioFile), out)
                               : runSeed(seed, count, options, coverage, numbered(saveFile), out, actions, virtualMs);
        if (!ok) ++failed;
    }
    out << seeds << " seed(s), ";
    if (!shrink) out << actions << " actions, " << hours(virtualMs) << " virtual hours, ";
    out << seconds(all.elapsed()) << " s: " << (failed ? QStringLiteral("%1 failed").arg(failed) : QStringLiteral("no failure"))
        << Qt::endl;
    return failed ? 1 : 0;
}
