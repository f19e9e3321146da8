#pragma once
// What the random learner and the checks see of one start of the program.
#include "ui/Program.h"
#include "ui/TestServices.h"

#include <QByteArray>
#include <stdexcept>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace randomuse {

// The learner's replies to message boxes, queued ahead ("answer"), as a learner who does not
// read the screen decides them. A box takes the first queued reply when it has that button and
// drops it otherwise; with none that fits it gets "OK", or "No" from a Yes/No box: the answer
// that changes nothing. Every box and its reply is kept for the scenario file.
class LearnerBoxes : public ui::MessageBoxes {
public:
    struct Shown {
        QString text;
        ui::MsgButtons buttons;
        ui::MsgResult reply;
    };
    ui::MsgResult show(const QString& text, ui::MsgButtons buttons, const QString& caption) override;
    std::deque<ui::MsgResult> queue;
    std::vector<Shown> shown;  // during the current action
    std::function<void(const Shown&)> onShow;
};

QString replyText(ui::MsgResult reply);
ui::MsgResult replyOf(const QString& text);

// The colour file of the program's "Windir" (or of its data directory when "Windir" is unset).
struct ColourFile {
    QString windir;
    bool unsetWindir = false;
    // The path under the scenario's Windir, as a scenario's "file" command names it.
    QString relativePath() const;
    QString path() const { return windir + u'/' + relativePath(); }
    std::optional<QByteArray> read() const;
};

// A countdown label of a window, and its caption when the window was (or went) hidden.
struct CountdownCaption {
    ui::Window* window;
    ui::Label* label;
    QString caption;
};
// "12:34": a countdown as the timed test windows show it.
bool isCountdown(const QString& text);
// The countdown labels of a window, as they read now.
void countdownsOf(ui::Window& window, std::vector<CountdownCaption>& out);

struct World {
    ui::Program* program = nullptr;
    LearnerBoxes* boxes = nullptr;
    ui::VirtualClock* clock = nullptr;
    bool view = false;  // the real widgets draw the windows
    ColourFile colour;
    std::vector<ui::Window*> shown;  // windows shown during the current action, in order
    // The countdowns of the windows hidden during the current action (and not shown again).
    std::vector<CountdownCaption> hiddenCountdowns;
    // Told after each key of an action of many keys: the program answered that key.
    std::function<void()> keyDone;
    // With the real widgets: the real window of a window, and the widget of a control (null
    // when it has none). The learner's clicks on buttons and keys then go through them.
    std::function<QWidget*(ui::Window&)> windowWidget;
    std::function<QWidget*(ui::Window&, ui::Control&)> widgetOf;
};

// The real widgets do not offer what the model offers (a reachable control without a usable
// widget, a field without the keyboard focus).
struct ScreenError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The visible windows, by name.
std::vector<ui::Window*> visibleWindows(ui::Program& program);
// The window an action names: a window made anew for each opening by its plain name is the
// newest one. Null when it does not exist or is closed.
ui::Window* resolve(ui::Program& program, const QString& name);
// The name an action gives the window: the plain name for the newest of a family made anew
// for each opening, as a scenario names it.
QString recordedName(ui::Program& program, ui::Window& window);

} // namespace randomuse
