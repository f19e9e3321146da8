#pragma once
// The learner who never reads the screen: every action is drawn from a seeded generator over
// what the visible windows offer, and performed through the model as the scenario runner
// performs the same line.
#include "Action.h"
#include "World.h"

#include <random>

namespace randomuse {

class Learner {
public:
    explicit Learner(quint64 seed) : rng_(seed) {}
    // An action the learner can perform now.
    Action draw(World& world);
    // A text to type or paste.
    QString text(bool paste);
    int below(int n) { return n <= 1 ? 0 : int(rng_() % quint64(n)); }
    // A new start of the program: the learner's liking for each control is drawn anew.
    void newStart() { mood_ = rng_(); }
    // How much more than others the learner likes to click a control of a given name, 1 to
    // 16: learners differ in the paths they take, and one who likes the "Command1" of a page
    // likes it on the next page of the same shape, so that some go deep into a test or a game.
    int liking(const QString& control) const;
    bool chance(int percent) { return below(100) < percent; }

private:
    Action drawOnce(World& world);
    qint64 waitMs();
    std::mt19937_64 rng_;
    quint64 mood_ = 0;
};

// Whether the action can be performed now: its window shown, its control reachable.
bool applicable(World& world, const Action& action);
// Performs it, as the scenario runner performs its line.
void perform(World& world, const Action& action);

} // namespace randomuse
