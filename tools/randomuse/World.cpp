/*
 * Gives the random learner its view of the model: message boxes answered from a queue, where the
 * colour file sits, countdown labels, the visible windows, and the mapping between numbered
 * windows of a family (NAME#1, NAME#2) and the plain names that actions use.
 */
#include "World.h"

#include <QFile>

namespace randomuse {

using namespace ui;

MsgResult LearnerBoxes::show(const QString& text, MsgButtons buttons, const QString&) {
    // The reply when no queued one fits: OK for an OK box, No for any other box.
    MsgResult reply = buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::No;
    if (!queue.empty()) {
        const MsgResult queued = queue.front();
        // The front reply is used up even when it does not fit, so it is dropped rather than kept
        // for a later box.
        queue.pop_front();
        const bool fits = buttons == MsgButtons::OK ? queued == MsgResult::OK
                                                    : queued == MsgResult::Yes || queued == MsgResult::No;
        if (fits) reply = queued;
    }
    shown.push_back({text, buttons, reply});
    if (onShow) onShow(shown.back());
    return reply;
}

QString replyText(MsgResult reply) {
    switch (reply) {
    case MsgResult::OK: return QStringLiteral("OK");
    case MsgResult::Yes: return QStringLiteral("Yes");
    case MsgResult::No: return QStringLiteral("No");
    }
    return QString();
}

MsgResult replyOf(const QString& text) {
    // Any text other than "Yes" or "No" reads as OK.
    return text == u"Yes" ? MsgResult::Yes : text == u"No" ? MsgResult::No : MsgResult::OK;
}

QString ColourFile::relativePath() const {
    return unsetWindir ? QStringLiteral(".data-home/tensario/system32/color.txt") : QStringLiteral("system32/color.txt");
}

std::optional<QByteArray> ColourFile::read() const {
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

bool isCountdown(const QString& s) {
    // Exactly two digits, a colon, then two digits: "12:34" matches, but "1:23" and "123:45" do
    // not.
    return s.size() == 5 && s[0].isDigit() && s[1].isDigit() && s[2] == u':' && s[3].isDigit() && s[4].isDigit();
}

void countdownsOf(Window& w, std::vector<CountdownCaption>& out) {
    for (Control* c : w.controls())
        if (c->kind() == Kind::Label && isCountdown(c->Caption)) out.push_back({&w, static_cast<Label*>(c), c->Caption});
}

std::vector<Window*> visibleWindows(Program& program) {
    std::vector<Window*> shown;
    for (Window* w : program.windows())
        if (w->loaded() && w->Visible) shown.push_back(w);
    return shown;
}

namespace {
// The newest window of a family made anew for each opening (NAME#1, NAME#2, ...).
Window* newest(Program& program, const QString& base) {
    Window* best = nullptr;
    int bestNumber = 0;
    const QString prefix = base + u'#';
    for (Window* w : program.windows())
        if (w->name().startsWith(prefix)) {
            // A suffix that is not a number reads as 0 and never wins, since only numbers above 0
            // replace best.
            const int number = w->name().mid(prefix.size()).toInt();
            if (number > bestNumber) {
                bestNumber = number;
                best = w;
            }
        }
    return best;
}
} // namespace

Window* resolve(Program& program, const QString& name) {
    if (program.isFresh(name)) {
        Window* w = newest(program, name);
        // If the newest window of the family is not loaded, the result is null even when an older
        // one is loaded.
        return w && w->loaded() ? w : nullptr;
    }
    return program.existing(name);
}

QString recordedName(Program& program, Window& window) {
    const int hash = int(window.name().indexOf(u'#'));
    if (hash < 0) return window.name();
    const QString base = window.name().left(hash);
    // An older member of a family keeps its numbered name, because the plain name would resolve to
    // the newest.
    return newest(program, base) == &window ? base : window.name();
}

} // namespace randomuse
