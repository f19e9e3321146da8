#pragma once
// Cuts a failing list of actions down to a short one that fails the same way (delta
// debugging). Every candidate runs in a child process of this program, so that a crash or a
// hang of the program under test is a verdict, not the end of the search.
#include "Action.h"
#include "Driver.h"

#include <QTextStream>
#include <functional>
#include <vector>

namespace randomuse {

struct Verdict {
    bool failed = false;
    QString kind;
    int index = -1;
};

class Shrinker {
public:
    using Test = std::function<Verdict(const std::vector<Action>&)>;
    // Each candidate is replayed by test.
    Shrinker(Test test, QTextStream& log) : test_(std::move(test)), log_(log) {}
    // Each candidate is replayed by a child process of the executable ("--replay").
    Shrinker(QString executable, Options options, bool unsetWindir, QTextStream& log);
    Verdict test(const std::vector<Action>& actions) {
        ++tests_;
        return test_(actions);
    }
    // A shorter list that fails with the same kind; actions[failedAt] is the failing one.
    std::vector<Action> shrink(std::vector<Action> actions, const QString& kind);
    int tests() const { return tests_; }

    // The file a child replays: "unset-windir" when so, then one action a line.
    static QString replayText(const std::vector<Action>& actions, bool unsetWindir);

private:
    bool failsAlike(std::vector<Action>& candidate, const QString& kind);
    Test test_;
    QTextStream& log_;
    int tests_ = 0;
};

} // namespace randomuse
