#pragma once
// One action of the random learner, written and read as a line of a scenario file, so that a
// run can be replayed, cut down and handed over as a scenario.
#include <QString>
#include <optional>

namespace randomuse {

enum class Verb {
    Click,         // click W.C
    ToolbarClick,  // click W.C "KEY"
    Key,           // key W "Enter" | "Esc" | a menu chord
    Focus,         // focus W.C
    Type,          // type W.C "TEXT"
    Paste,         // paste W.C "TEXT"
    Delete,        // delete W.C
    Select,        // select W.C START LENGTH
    CaretKey,      // key W.C "Left" | "Right" | "Home" | "End"
    Step,          // key W.C "Up" | "Down"
    Pick,          // pick W.C #N
    Slide,         // slide W.C N
    Tab,           // tab W.C N
    Hover,         // hover W | hover W.C
    Close,         // close W
    Wait,          // wait MS
    Answer,        // answer "OK" | "Yes" | "No": queued for the next message box
};

struct Action {
    Verb verb = Verb::Wait;
    QString window;   // empty for Wait and Answer
    QString control;  // empty for a window's own key, hover or close box
    QString text;     // the typed or pasted text, the key, the toolbar key, the answer
    qint64 n = 0;     // the index, position, tab, start or milliseconds
    qint64 m = 0;     // the selection's length

    // The scenario line that performs it.
    QString line() const;
    // The action of a scenario line, or nothing when the line is no action of the learner.
    static std::optional<Action> fromLine(const QString& line);
};

// A text as a quoted scenario argument: control characters and quotes escaped.
QString quoted(const QString& text);
QString quotedBytes(const QByteArray& bytes);

} // namespace randomuse
