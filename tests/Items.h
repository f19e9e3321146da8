#pragma once
// The items of the easy tests, read from the built-in content: per item its sentence with the
// gaps written "...", its four options and which of them is right.
#include "Tests.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tests {

struct Item {
    QString name;        // the item's number or letter, as the table gives it
    QString sentence;
    QStringList options;  // in the order they are shown
    int right = -1;       // index into options; -1 when the key names no option
};

// Reads content/<file>. The option columns lie between "sentence" and the last column, the key.
// Options headed "A" to "D" take a letter as key, options headed "1" to "4" a number, others
// the right option's own text.
std::vector<Item> readItems(const QString& file);

// The items of an easy test, read once.
const std::vector<Item>& itemsOf(Test test);

// A question of the difficult tests: a gap question's stem holds a gap written "_____" and its
// key fills it; an error question's stem is a whole sentence, its options are fragments of it
// in the order they stand there, and its key is the fragment that is wrong.
struct Question {
    bool error = false;
    QString stem;
    QStringList options;  // a, b, c, d: the stored order
    int key = -1;         // index into options; -1 when the key names no option
};

// Reads content/<file>: page, kind ("gap" or "error"), stem, the options a to d, the key letter.
std::vector<Question> readQuestions(const QString& file);

// The twelve questions of test F, G or H, read once (none for the other tests).
const std::vector<Question>& questionsOf(Test test);

// What a difficult test's result window can tell about a question answered wrongly: the line
// it shows, and the rule behind it in one sentence.
struct Explanation {
    QString line;
    QString rule;
};

// The explanations of a test, one per question in order (only test H has them).
const std::vector<Explanation>& explanationsOf(Test test);

} // namespace tests
