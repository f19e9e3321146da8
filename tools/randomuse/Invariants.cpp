/*
 * Checks, after each learner action, the rules a learner relies on, and turns each broken rule
 * into a Failure with a kind, a message and the scenario expectation lines that a sound program
 * meets. snapshot records the colour file and the countdown captions of hidden windows before an
 * action. check then runs the colour, hub, countdown, result, held-window, silence and screen
 * checks in that order and returns the first failure. checkStart checks a fresh start, and
 * stateText renders every loaded window for comparing two runs. Only the screen check looks at Qt
 * widgets; the rest read the Program and World models.
 */
#include "Invariants.h"

#include "ui/RealServices.h"
#include "ui/qt/WindowWidget.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <set>

namespace randomuse {

using namespace ui;

namespace {

// The colours of the main window's View menu, as the colour file holds them.
struct Theme {
    // The name of the main window's menu item that selects this colour; checkColour reads its
    // Checked property.
    const char* item;
    // The whole expected contents of the colour file, without the line break; themeOfLine compares
    // it byte for byte.
    const char* text;
    // The BackColor the main window must show while this line is stored.
    Color value;
};
// The last entry maps to the ButtonFace colour rather than to a literal number.
const Theme Themes[] = {
    {"pink", "&HC0C0FF", 0xC0C0FF},     {"tawny", "&HC0E0FF", 0xC0E0FF}, {"palegreen", "&HC0FFC0", 0xC0FFC0},
    {"lightturquoise", "&HFFFFC0", 0xFFFFC0}, {"paleblue", "&HFFC0C0", 0xFFC0C0}, {"lilac", "&HFFC0FF", 0xFFC0FF},
    {"lightyellow", "&HC0FFFF", 0xC0FFFF}, {"res", "&H8000000F", ButtonFace},
};

// Matches the whole file only: one theme text followed by CRLF and nothing else. A line without
// CRLF, with trailing bytes or with different letter case returns nullptr.
const Theme* themeOfLine(const QByteArray& bytes) {
    for (const Theme& t : Themes)
        if (bytes == QByteArray(t.text) + "\r\n") return &t;
    return nullptr;
}

// Builds the scenario path WINDOW.CONTROL.PROPERTY, e.g. Form23.Text11.Text.
QString path(Window& w, const QString& control, const char* property) {
    return QStringLiteral("%1.%2.%3").arg(w.name(), control, QLatin1String(property));
}

// One expectation line of the scenario, with the value passed through quoted.
QString expectLine(const QString& path, const QString& op, const QString& value) {
    return QStringLiteral("expect %1 %2 %3").arg(path, op, quoted(value));
}

// Reads controls of a result window by name; a window of another build that lacks one of
// them is not checked.
class Reader {
public:
    // Every lookup that fails sets missing_ for good. A caller therefore reads all the controls it
    // needs first and tests missing() once; a failed read returns an empty string.
    explicit Reader(Window& w) : w_(w) {}
    QString operator()(const char* control, const char* property) {
        Control* c = w_.control(QLatin1String(control));
        QString out;
        if (!c || !c->read(QLatin1String(property), out)) missing_ = true;
        return out;
    }
    bool missing() const { return missing_; }
private:
    Window& w_;
    bool missing_ = false;
};

// A total as the result windows write it: a plain decimal number.
std::optional<int> plainNumber(const QString& s) {
    // Empty text is refused, and so is text longer than six characters, so toInt never sees a
    // value above 999999.
    if (s.isEmpty() || s.size() > 6) return std::nullopt;
    // isDigit alone also accepts digits of other scripts; the bound at '9' keeps only ASCII 0 to
    // 9, and a sign, space or point fails. E.g. "12" gives 12, while "-1" and " 3" give nullopt.
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    return s.toInt();
}

// Bands are listed in ascending upTo. Each band covers the totals above the previous band's upTo,
// up to its own.
struct Band {
    int upTo;
    const char* what;  // the band label, or the mark
};

// Returns the first band whose upTo reaches the total. E.g. 7 with Form23's bands {3, 6, 8, 10}
// gives Label3; a total above the last upTo gives nullptr.
const char* bandOf(int total, std::initializer_list<Band> bands) {
    for (const Band& b : bands)
        if (total <= b.upTo) return b.what;
    return nullptr;
}

// Colours are compared as the decimal text a property read returns. The right band must show Lit,
// and every other band must show Face.
const QString Lit = QString::number(0x80000009u);
const QString Face = QString::number(ButtonFace);

// Parses value into total, an out parameter the caller goes on using. Fails unless value is a
// plain number no greater than max; the expectation only asks that the shown text differ from what
// was shown.
std::optional<Failure> totalInRange(Window& w, const char* control, const char* property, const QString& value, int max,
                                    std::optional<int>& total) {
    total = plainNumber(value);
    if (total && *total <= max) return std::nullopt;
    return Failure{QStringLiteral("total ") + w.name(),
                   QStringLiteral("%1 shows the total \"%2\", not a number from 0 to %3")
                       .arg(path(w, QLatin1String(control), property), value)
                       .arg(max),
                   {expectLine(path(w, QLatin1String(control), property), QStringLiteral("!="), value)}};
}

// A band window: exactly the band that holds the total is lit.
std::optional<Failure> bandsLit(Window& w, int total, std::initializer_list<Band> bands) {
    // right is not null here: the callers pass a total already checked to be at most the last
    // band's upTo.
    const char* right = bandOf(total, bands);
    QStringList wrong, lines;
    for (const Band& b : bands) {
        QString colour;
        // The control is used without a null check because bandedResult has already read every
        // band through a Reader.
        w.control(QLatin1String(b.what))->read(QStringLiteral("BackColor"), colour);
        // Exactly one band must equal Lit. An expectation line is made for every band, not only
        // the wrong ones, so the scenario pins the whole row.
        const QString should = qstrcmp(b.what, right) == 0 ? Lit : Face;
        if (colour != should) wrong << QLatin1String(b.what);
        lines << expectLine(path(w, QLatin1String(b.what), "BackColor"), QStringLiteral("="), should);
    }
    if (wrong.isEmpty()) return std::nullopt;
    return Failure{QStringLiteral("band ") + w.name(),
                   QStringLiteral("%1 shows the total %2, and its bands %3 are lit wrongly (only %4 should be)")
                       .arg(w.name())
                       .arg(total)
                       .arg(wrong.join(QStringLiteral(", ")), QLatin1String(right)),
                   lines};
}

std::optional<Failure> markOf(Window& w, int total, const char* control, const char* property, const QString& mark,
                              std::initializer_list<Band> bands) {
    // Same precondition as bandsLit: the total is within range, so bandOf finds a band. E.g.
    // Form53's bands give the total 25 the mark "3" and the total 0 the mark "0".
    const QString right = QLatin1String(bandOf(total, bands));
    if (mark == right) return std::nullopt;
    return Failure{QStringLiteral("mark ") + w.name(),
                   QStringLiteral("%1 shows the mark \"%2\" for the total %3; it earns \"%4\"")
                       .arg(path(w, QLatin1String(control), property), mark)
                       .arg(total)
                       .arg(right),
                   {expectLine(path(w, QLatin1String(control), property), QStringLiteral("="), right)}};
}

// A band window: the total in CONTROL.Text within range, and exactly its band lit.
std::optional<Failure> bandedResult(Window& w, const char* control, int max, std::initializer_list<Band> bands) {
    // All reads happen before anything is judged, so a window that lacks any of these controls is
    // skipped as a whole.
    Reader r(w);
    const QString t = r(control, "Text");
    for (const Band& b : bands) r(b.what, "BackColor");
    if (r.missing()) return std::nullopt;
    std::optional<int> total;
    if (auto f = totalInRange(w, control, "Text", t, max, total)) return f;
    return bandsLit(w, *total, bands);
}

// The result windows of the tests and the games, while shown.
std::optional<Failure> checkResults(Program& p) {
    // Only windows that exist and are visible are checked.
    auto shown = [&](const char* name) -> Window* {
        Window* w = p.existing(QLatin1String(name));
        return w && w->Visible ? w : nullptr;
    };
    // Shared by the checks below; each totalInRange call overwrites it before it is read.
    std::optional<int> total;
    // Tests A and B: ten items, four bands.
    if (Window* w = shown("Form23"))
        if (auto f = bandedResult(*w, "Text11", 10, {{3, "Label5"}, {6, "Label4"}, {8, "Label3"}, {10, "Label2"}})) return f;
    // Test C: twelve items, four bands.
    if (Window* w = shown("Form37"))
        if (auto f = bandedResult(*w, "Text1", 12, {{3, "Label3"}, {6, "Label4"}, {9, "Label5"}, {12, "Label6"}})) return f;
    // Test D: twelve items, the mark as a number.
    if (Window* w = shown("Form46")) {
        // Test D keeps its total in a label caption and its mark in a text box.
        Reader r(*w);
        const QString t = r("Label4", "Caption"), mark = r("Text1", "Text");
        if (!r.missing()) {
            if (auto f = totalInRange(*w, "Label4", "Caption", t, 12, total)) return f;
            if (auto f = markOf(*w, *total, "Text1", "Text", mark, {{3, "2"}, {6, "3"}, {9, "4"}, {12, "5"}})) return f;
        }
    }
    // Test E40: forty items, right and wrong answers, the mark.
    if (Window* w = shown("Form53")) {
        Reader r(*w);
        // Besides the mark, the wrong count must be the complement of the total: 25 right requires
        // Text3 to read "15".
        const QString t = r("Text1", "Text"), wrong = r("Text3", "Text"), mark = r("Text2", "Text");
        if (!r.missing()) {
            if (auto f = totalInRange(*w, "Text1", "Text", t, 40, total)) return f;
            if (auto f = markOf(*w, *total, "Text2", "Text", mark, {{0, "0"}, {20, "2"}, {30, "3"}, {35, "4"}, {40, "5"}}))
                return f;
            const QString rest = QString::number(40 - *total);
            if (wrong != rest)
                return Failure{QStringLiteral("total Form53"),
                               QStringLiteral("Form53 shows %1 right and \"%2\" wrong of forty").arg(*total).arg(wrong),
                               {expectLine(QStringLiteral("Form53.Text3.Text"), QStringLiteral("="), rest)}};
        }
    }
    // Tests F, G and H: twelve questions, the mark, and no more wrong boxes than wrong answers.
    for (const char* name : {"Form65", "Form68", "Form71"}) {
        Window* w = shown(name);
        if (!w) continue;
        // The same Reader also collects the twelve answer boxes below, so missing() is tested
        // again after them.
        Reader r(*w);
        const QString t = r("Label2", "Caption"), mark = r("Label4", "Caption");
        if (r.missing()) continue;
        if (auto f = totalInRange(*w, "Label2", "Caption", t, 12, total)) return f;
        if (auto f = markOf(*w, *total, "Label4", "Caption", mark, {{0, "0"}, {3, "2"}, {6, "3"}, {9, "4"}, {12, "5"}}))
            return f;
        // Counts the answer boxes Text1 to Text12 whose BackColor equals 0xFFC0C0, compared as
        // decimal text.
        int painted = 0;
        for (int n = 1; n <= 12; ++n) {
            const QByteArray box = "Text" + QByteArray::number(n);
            if (r(box.constData(), "BackColor") == QString::number(0xFFC0C0)) ++painted;
        }
        // A score of 10 allows at most two painted boxes, so three would fail. Fewer painted boxes
        // than wrong answers pass.
        if (!r.missing() && painted > 12 - *total)
            return Failure{QStringLiteral("total ") + w->name(),
                           QStringLiteral("%1 shows the score %2 and %3 questions answered wrongly, of twelve")
                               .arg(w->name())
                               .arg(*total)
                               .arg(painted),
                           {expectLine(path(*w, QStringLiteral("Label2"), "Caption"), QStringLiteral("!="), t)}};
    }
    // The "Memory" game: sixteen questions, the percentage and the bar.
    if (Window* w = shown("Form41")) {
        Reader r(*w);
        const QString t = r("Label8", "Caption"), percent = r("Label9", "Caption"), bar = r("ProgressBar1", "Value");
        if (!r.missing()) {
            if (auto f = totalInRange(*w, "Label8", "Caption", t, 16, total)) return f;
            // The percentage is rounded down by integer division: 5 of 16 gives 31. The progress
            // bar's Value must equal the total text itself.
            const QString right = QString::number(100 * *total / 16);
            if (percent != right || bar != t)
                return Failure{QStringLiteral("total Form41"),
                               QStringLiteral("Form41 shows %1 right, \"%2\" per cent and the bar at %3").arg(t, percent, bar),
                               {expectLine(QStringLiteral("Form41.Label9.Caption"), QStringLiteral("="), right),
                                expectLine(QStringLiteral("Form41.ProgressBar1.Value"), QStringLiteral("="), t)}};
        }
    }
    // The "Antonym" game: 22 pairs.
    if (Window* w = shown("Form51")) {
        Reader r(*w);
        const QString t = r("Text1", "Text");
        // For the Antonym game only the range of the total is checked.
        if (!r.missing())
            if (auto f = totalInRange(*w, "Text1", "Text", t, 22, total)) return f;
    }
    return std::nullopt;
}

// old holds the file's bytes before the action, and is nullopt when the file was absent.
std::optional<Failure> checkColour(World& world, const std::optional<QByteArray>& old) {
    const ColourFile& file = world.colour;
    const std::optional<QByteArray> now = file.read();
    const QString rel = file.relativePath();
    // A temporary file left beside the colour file fails first, whether or not the contents
    // changed.
    if (QFile::exists(file.path() + RealTextFiles::TempSuffix))
        return Failure{QStringLiteral("colour"), QStringLiteral("a half-written colour file is left beside %1").arg(rel),
                       {QStringLiteral("expect no-file ") + quoted(rel + RealTextFiles::TempSuffix)}};
    // Unchanged contents pass, including a file absent both before and after; only a write made
    // during this action is judged.
    if (now == old) return std::nullopt;
    Program& p = *world.program;
    // What the main window shows, if it exists.
    Window* main = p.existing(p.mainWindowName());
    // The checked View item, if any, decides which line the scenario expects. If several items are
    // checked, the last one in Themes order wins.
    const Theme* checked = nullptr;
    if (main)
        for (const Theme& t : Themes) {
            QString c;
            if (Control* item = main->control(QLatin1String(t.item)); item && item->read(QStringLiteral("Checked"), c) &&
                                                                       c == u"True")
                checked = &t;
        }
    // With no checked item, the expectation is the old bytes, or an empty file when there was no
    // file.
    const QString expected = checked ? QStringLiteral("expect file %1 %2").arg(quoted(rel), quoted(QLatin1String(checked->text) + QStringLiteral("\r\n")))
                                     : QStringLiteral("expect file %1 %2").arg(quoted(rel), quotedBytes(old.value_or(QByteArray())));
    if (!now)
        return Failure{QStringLiteral("colour"), QStringLiteral("the colour file %1 is gone").arg(rel), {expected}};
    // A new file must be exactly one known colour line. The message percent-encodes every byte
    // except spaces and '&', so stray bytes show.
    const Theme* stored = themeOfLine(*now);
    if (!stored)
        return Failure{QStringLiteral("colour"),
                       QStringLiteral("the colour file %1 holds \"%2\", no whole line of a colour")
                           .arg(rel, QString::fromLatin1(now->toPercentEncoding(" &"))),
                       {expected}};
    // When the main window exists, its BackColor must match the stored line; without it, only the
    // form of the file is checked.
    if (main && main->BackColor != stored->value)
        return Failure{QStringLiteral("colour"),
                       QStringLiteral("the colour file %1 holds %2, and the main window shows the colour %3")
                           .arg(rel, QLatin1String(stored->text))
                           .arg(main->BackColor.get()),
                       {expectLine(p.mainWindowName() + QStringLiteral(".BackColor"), QStringLiteral("="),
                                   QString::number(stored->value))}};
    return std::nullopt;
}

QStringList names(const std::vector<Window*>& windows) {
    QStringList n;
    for (Window* w : windows) n << w->name();
    return n;
}

// The hub.
std::optional<Failure> checkWindows(World& world, const Action& action) {
    Program& p = *world.program;
    // An ended program fails unless the action was on the main window; the expectation "wait 0"
    // holds only in a program that goes on.
    if (p.ended()) {
        if (action.window == p.mainWindowName()) return std::nullopt;
        return Failure{QStringLiteral("end"),
                       QStringLiteral("the program ended on \"%1\", not by the main window's Quit\n"
                                      "(a sound program goes on: the wait after it passes)")
                           .arg(action.line()),
                       {QStringLiteral("wait 0")}};
    }
    const std::vector<Window*> shown = visibleWindows(p);
    Window& main = p.mainWindow();
    // The window the action meant to show: the one shown last, if it is still shown.
    Window* latest = nullptr;
    // Walks world.shown back from the newest entry to the first window still visible. That window
    // is the one the scenario expects; the main window is expected when there is none.
    for (auto it = world.shown.rbegin(); it != world.shown.rend() && !latest; ++it)
        if ((*it)->Visible) latest = *it;
    const QString want = latest ? recordedName(p, *latest) : p.mainWindowName();
    const QStringList found = names(shown);
    // No shown window fails, and so do two or more; exactly one passes, whichever window it is.
    if (shown.empty())
        return Failure{QStringLiteral("no window"), QStringLiteral("no window is shown"),
                       {QStringLiteral("expect visible ") + quoted(p.mainWindowName())}};
    if (shown.size() == 1) return std::nullopt;
    // The kind separates the main window shown beside others ("hub") from several other windows
    // shown together ("one window").
    const bool withMain = std::find(shown.begin(), shown.end(), &main) != shown.end();
    QStringList others = found;
    others.removeAll(main.name());
    return Failure{withMain ? QStringLiteral("hub") : QStringLiteral("one window"),
                   withMain ? QStringLiteral("the main window is shown beside %1").arg(others.join(QStringLiteral(", ")))
                            : QStringLiteral("several windows are shown at once: %1").arg(found.join(QStringLiteral(", "))),
                   {QStringLiteral("expect visible ") + quoted(want)}};
}

std::optional<Failure> checkCountdowns(World& world, const Before& before) {
    // The windows shown at any time during the action; for these, the captions recorded at the
    // start no longer bind.
    std::set<Window*> shown(world.shown.begin(), world.shown.end());
    auto unchanged = [](const CountdownCaption& c) -> std::optional<Failure> {
        // A caption may change only while its window is visible or after the window is unloaded.
        if (c.window->Visible || !c.window->loaded() || c.label->Caption.get() == c.caption) return std::nullopt;
        return Failure{QStringLiteral("countdown ") + c.window->name(),
                       QStringLiteral("the countdown %1.%2 of the hidden window went from %3 to %4")
                           .arg(c.window->name(), c.label->name(), c.caption, c.label->Caption.get()),
                       {expectLine(path(*c.window, c.label->name(), "Caption"), QStringLiteral("="), c.caption)}};
    };
    // Hidden at the start and never shown since.
    for (const CountdownCaption& c : before.countdowns)
        if (!shown.count(c.window))
            if (auto f = unchanged(c)) return f;
    // Hidden during the action.
    for (const CountdownCaption& c : world.hiddenCountdowns)
        if (auto f = unchanged(c)) return f;
    return std::nullopt;
}

// The windows on the screen are the model's shown windows.
std::optional<Failure> checkView(World& world) {
    // Both lists are sorted, so only the names count (with duplicates), not their order.
    QStringList model = names(visibleWindows(*world.program)), screen;
    // Only visible top-level WindowWidgets count; other top-level widgets are ignored.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<qt::WindowWidget*>(top); w && w->isVisible()) screen << w->model().name();
    model.sort();
    screen.sort();
    if (model == screen) return std::nullopt;
    // A screen mismatch carries no expectation lines.
    return Failure{QStringLiteral("screen"),
                   QStringLiteral("the model shows %1, the screen %2").arg(model.join(u','), screen.join(u',')), {}};
}

// A hidden window is silent: the last command its media control was given is no "PLAY".
std::optional<Failure> checkSilence(Program& p, const QString& windir) {
    for (Window* w : p.windows()) {
        // Only loaded, hidden windows are checked, and only media controls whose device is a
        // RecordingMedia with its log.
        if (!w->loaded() || w->Visible) continue;
        for (Control* c : w->controls()) {
            if (c->kind() != Kind::MediaControl) continue;
            auto* media = dynamic_cast<RecordingMedia*>(static_cast<MediaControl*>(c)->device());
            if (!media) continue;
            QString last;
            // Finds the last logged command, skipping FileName= entries. E.g. the log PLAY,
            // FileName=x counts PLAY as the last command.
            for (auto it = media->log.crbegin(); it != media->log.crend() && last.isEmpty(); ++it)
                if (!it->startsWith(QLatin1String("FileName="))) last = *it;
            if (last != u"PLAY") continue;
            // The commands as a scenario reads them, and the close that leaving should have sent.
            QStringList commands = media->log;
            // Within FileName entries the windir is replaced by $Windir and backslashes become
            // slashes, so the expectation does not depend on the temporary directory.
            for (QString& entry : commands)
                if (entry.startsWith(QLatin1String("FileName=")))
                    entry.replace(windir, QStringLiteral("$Windir")).replace(u'\\', u'/');
            commands << QStringLiteral("CLOSE");
            return Failure{QStringLiteral("sound ") + w->name(),
                           QStringLiteral("the hidden window %1 goes on playing: %2.%3 was told PLAY last")
                               .arg(w->name(), w->name(), c->name()),
                           {QStringLiteral("expect media %1.%2 %3").arg(w->name(), c->name(), quoted(commands.join(u',')))}};
        }
    }
    return std::nullopt;
}

// Windows closed for good do not pile up: the program holds its registered windows, the
// windows made anew for each opening that are open, and at most the one closed last.
std::optional<Failure> checkHeld(Program& p) {
    // Windows whose names contain '#' are the ones made anew for each opening; each one still held
    // but unloaded counts as closed.
    int closed = 0;
    for (Window* w : p.windows())
        if (w->name().contains(u'#') && !w->loaded()) ++closed;
    // One closed window is allowed; two or more fail.
    if (closed <= 1) return std::nullopt;
    return Failure{QStringLiteral("held"), QStringLiteral("the program still holds %1 closed web page windows").arg(closed),
                   {}};
}

} // namespace

// Taken before each action: the colour file's bytes, and the countdown captions of windows that
// are loaded but hidden.
Before snapshot(World& world) {
    Before b;
    b.colour = world.colour.read();
    for (Window* w : world.program->windows())
        if (w->loaded() && !w->Visible) countdownsOf(*w, b.countdowns);
    return b;
}

// Returns the first failure in a fixed order. The colour check runs first, and checkWindows also
// judges whether the program may have ended.
std::optional<Failure> check(World& world, const Before& before, const Action& action) {
    if (auto f = checkColour(world, before.colour)) return f;
    if (auto f = checkWindows(world, action)) return f;
    // After a lawful end, nothing else is checked.
    if (world.program->ended()) return std::nullopt;
    if (auto f = checkCountdowns(world, before)) return f;
    if (auto f = checkResults(*world.program)) return f;
    if (auto f = checkHeld(*world.program)) return f;
    if (auto f = checkSilence(*world.program, world.colour.windir)) return f;
    // The screen check runs only when world.view is set.
    if (world.view)
        if (auto f = checkView(world)) return f;
    return std::nullopt;
}

// Run after each start of the program.
std::optional<Failure> checkStart(World& world) {
    Program& p = *world.program;
    const std::optional<QByteArray> stored = world.colour.read();
    // A stored line that is no known colour is not judged at start; a known one must already be
    // the main window's BackColor.
    if (stored)
        if (const Theme* t = themeOfLine(*stored); t && p.mainWindow().BackColor != t->value)
            return Failure{QStringLiteral("colour"),
                           QStringLiteral("the colour file holds %1, and the main window starts in the colour %2")
                               .arg(QLatin1String(t->text))
                               .arg(p.mainWindow().BackColor.get()),
                           {expectLine(p.mainWindowName() + QStringLiteral(".BackColor"), QStringLiteral("="),
                                       QString::number(t->value))}};
    // An action naming the main window lets checkWindows apply its usual rules. An ended program
    // passes, and when no window is recorded the main window is the one expected.
    Action start;
    start.window = p.mainWindowName();
    return checkWindows(world, start);
}

// One line per loaded window: its name, then each property's text followed by '|', then each
// control as "name:" with its properties, then the focused control. Unloaded windows are left out.
QString stateText(Program& p) {
    QString s;
    for (Window* w : p.windows()) {
        if (!w->loaded()) continue;
        s += w->name();
        for (PropBase* prop : w->properties()) s += prop->text() + u'|';
        for (Control* c : w->controls()) {
            s += c->name() + u':';
            for (PropBase* prop : c->properties()) s += prop->text() + u'|';
        }
        if (w->focused()) s += QStringLiteral("focus:") + w->focused()->name();
        s += u'\n';
    }
    return s;
}

} // namespace randomuse
