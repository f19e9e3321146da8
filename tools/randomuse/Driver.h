#pragma once
// The random learner: plays the real window logic on the test services with actions drawn from
// a seed, and after every action checks what a learner relies on (Invariants.h).
#include "Action.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace ui { class Program; }

namespace randomuse {

struct Options {
    // The Qt side draws every window too (offscreen), kept in step with the model.
    bool real = false;
    // An action that takes longer than this, in real time, is a hang.
    int hangMs = 5000;
    // The windows of the program; the trainer's own when empty.
    std::function<void(ui::Program&)> registerWindows;
};

struct Failure {
    QString kind;              // what failed, the same for the same fault: "hub", "countdown Form35"
    QString message;           // what was found
    QStringList expectations;  // scenario lines that hold in a sound program and fail here
};

struct Outcome {
    std::vector<Action> actions;  // generated, or the replayed list
    std::optional<Failure> failure;
    int failedAt = -1;            // the index of the failing action
    int performed = 0;            // actions the learner could perform
    qint64 virtualMs = 0;         // of the clock, over every start of the program
    int starts = 0;
    quint64 digest = 0;           // of the actions performed and the windows' end state
    QString endState;             // every property of every window at the end
    std::map<QString, int> used;  // actions performed in each window
    std::map<QString, int> boxes; // message boxes by their text
    std::map<QString, int> opened; // times each window was shown
};

// One learner on one "Windir": the program started, used, quit and started again on it.
class Driver {
public:
    Driver(Options options, bool unsetWindir);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Draws and performs count actions from the seed; stops at the first failure.
    Outcome generate(quint64 seed, int count);
    // Performs the actions in order; one that cannot be performed now (its window hidden, its
    // control disabled) is left out. Stops at the first failure.
    Outcome replay(const std::vector<Action>& actions);
    // The replay of the actions as a scenario file: the learner's actions, the replies each
    // message box got, a new scenario (with the colour file carried over) after "Quit", and at
    // the failure the expectations that a sound program meets.
    QString scenario(const std::vector<Action>& actions, const QString& title);
    // The same, each line handed to sink as soon as it is known.
    Outcome scenario(const std::vector<Action>& actions, const QString& title,
                     std::function<void(const QString&)> sink);

    bool unsetWindir() const { return unsetWindir_; }

    // Told before each action: its index and its line (for the watchdog and crash reports).
    std::function<void(int index, const Action&)> onAction;
    // Told after each action.
    std::function<void()> onActionDone;
    // Told after each key of an action of many keys (typing): the program answered it.
    std::function<void()> onKey;

    class Session;

private:
    struct Writer;
    Outcome run(const std::vector<Action>* replayed, quint64 seed, int count, Writer* writer);
    void startSession(Writer* writer);
    void stopSession(Outcome& outcome);

    Options options_;
    bool unsetWindir_;
    QTemporaryDir dir_;
    std::unique_ptr<Session> session_;
};

} // namespace randomuse
