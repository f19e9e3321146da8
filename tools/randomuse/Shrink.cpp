/*
 * Shrinks a failing action list in three passes: it drops chunks of the list, merges waits that
 * follow one another, then halves texts and waits. Each candidate goes through failsAlike to the
 * Test. By default the Test is inChild, which writes the candidate to a temporary replay file and
 * runs a child process of the executable on it. The child's standard output and exit status become
 * a Verdict, and tests_ counts every run for the log.
 */
#include "Shrink.h"

#include <QProcess>
#include <QTemporaryFile>

namespace randomuse {

QString Shrinker::replayText(const std::vector<Action>& actions, bool unsetWindir) {
    QString text;
    if (unsetWindir) text += QStringLiteral("unset-windir\n");
    for (const Action& a : actions) text += a.line() + u'\n';
    return text;
}

namespace {
Verdict inChild(const QString& executable, const Options& options, bool unsetWindir, const std::vector<Action>& actions) {
    QTemporaryFile file;
    // If the temporary file cannot be opened, the result is a default Verdict, which reads as not
    // failing, so the candidate is rejected.
    if (!file.open()) return {};
    file.write(Shrinker::replayText(actions, unsetWindir).toUtf8());
    // Flushed so the child reads the whole list while the file is still open here; the file goes
    // away when it leaves scope.
    file.flush();
    QStringList args{QStringLiteral("--replay"), file.fileName(), QStringLiteral("--hang-seconds"),
                     QString::number(options.hangMs / 1000.0)};
    if (options.real) args << QStringLiteral("--real");
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(executable, args);
    // A replay never takes longer than the run it came from; an hour is a hang of the child.
    if (!child.waitForFinished(3600 * 1000)) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    Verdict v;
    // Only the first line that starts with "failure: " counts; the rest of it is the kind and the
    // action index, split by a tab, so "failure: K\t7" gives kind K and index 7.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("failure: ")) {
            // mid(9) skips the nine characters of the prefix; a missing index field reads as 0.
            const QList<QByteArray> parts = line.mid(9).split('\t');
            v.failed = true;
            v.kind = QString::fromUtf8(parts.value(0));
            v.index = parts.value(1).toInt();
            break;
        }
    // A crash without a failure line is blamed on the last action, so failsAlike cuts nothing from
    // it.
    if (!v.failed && child.exitStatus() == QProcess::CrashExit) {
        v.failed = true;
        v.kind = QStringLiteral("crash");
        v.index = int(actions.size()) - 1;
    }
    return v;
}
} // namespace

Shrinker::Shrinker(QString executable, Options options, bool unsetWindir, QTextStream& log)
    : test_([executable, options, unsetWindir](const std::vector<Action>& actions) {
          return inChild(executable, options, unsetWindir, actions);
      }),
      log_(log) {}

// Whether the candidate fails the same way; it is then cut after the failing action.
bool Shrinker::failsAlike(std::vector<Action>& candidate, const QString& kind) {
    // Cutting after the failing action keeps later steps off actions that run after the failure;
    // an index of -1, or one on the last action, leaves the candidate whole.
    const Verdict v = test(candidate);
    if (!v.failed || v.kind != kind) return false;
    if (v.index >= 0 && v.index + 1 < int(candidate.size())) candidate.resize(size_t(v.index + 1));
    return true;
}

std::vector<Action> Shrinker::shrink(std::vector<Action> actions, const QString& kind) {
    // Leave out chunks of the list, finer and finer (the complements of delta debugging).
    size_t n = 2;
    while (actions.size() >= 2) {
        const size_t chunk = (actions.size() + n - 1) / n;
        bool reduced = false;
        for (size_t start = 0; start < actions.size(); start += chunk) {
            std::vector<Action> candidate(actions.begin(), actions.begin() + qsizetype(start));
            candidate.insert(candidate.end(), actions.begin() + qsizetype(std::min(start + chunk, actions.size())),
                             actions.end());
            // The first complement that fails alike replaces the list; n then drops by one, so the
            // next round uses coarser chunks again.
            if (candidate.empty() || !failsAlike(candidate, kind)) continue;
            actions = std::move(candidate);
            n = std::max<size_t>(n - 1, 2);
            reduced = true;
            log_ << "  " << actions.size() << " actions fail alike (" << tests_ << " runs)" << Qt::endl;
            break;
        }
        if (reduced) continue;
        // With chunks of one action and no removal, no smaller complement is left to try.
        if (n >= actions.size()) break;
        n = std::min(n * 2, actions.size());
    }
    // Waits one after the other are one wait.
    for (size_t i = 0; i + 1 < actions.size();) {
        if (actions[i].verb != Verb::Wait || actions[i + 1].verb != Verb::Wait) {
            ++i;
            continue;
        }
        std::vector<Action> candidate = actions;
        candidate[i].n += candidate[i + 1].n;
        candidate.erase(candidate.begin() + qsizetype(i) + 1);
        // On success i stays put, so a third wait in a row is merged as well.
        if (failsAlike(candidate, kind)) actions = std::move(candidate);
        else ++i;
    }
    // Then shorter texts and waits: halves, as long as the failure stays.
    for (size_t i = 0; i < actions.size(); ++i) {
        const Verb verb = actions[i].verb;
        if (verb == Verb::Type || verb == Verb::Paste) {
            // The size check is needed because failsAlike may have cut the list to end before
            // position i.
            while (i < actions.size() && actions[i].text.size() > 1) {
                const QString text = actions[i].text;
                bool shorter = false;
                // The left half is tried first; for "abcde" the halves are "ab" and "cde".
                for (const QString& half : {text.left(text.size() / 2), text.mid(text.size() / 2)}) {
                    // A half that would split a surrogate pair is skipped, so the typed text stays
                    // valid UTF-16.
                    if (half.front().isLowSurrogate() || half.back().isHighSurrogate()) continue;
                    std::vector<Action> candidate = actions;
                    candidate[i].text = half;
                    if (failsAlike(candidate, kind)) {
                        actions = std::move(candidate);
                        shorter = true;
                        break;
                    }
                }
                if (!shorter) break;
            }
        } else if (verb == Verb::Wait) {
            while (i < actions.size() && actions[i].n > 1) {
                std::vector<Action> candidate = actions;
                // Integer halving, e.g. 10, 5, 2, 1, stops at the first half that no longer fails
                // alike.
                candidate[i].n = actions[i].n / 2;
                if (!failsAlike(candidate, kind)) break;
                actions = std::move(candidate);
            }
        }
    }
    return actions;
}

} // namespace randomuse
