/*
 * Draws the random learner's actions from what the visible windows offer, tells whether an action
 * can be performed now, and performs it on the model or, with the real widgets, on the screen.
 * drawOnce gathers offers for each kind of move, picks a move by weight among those available,
 * then picks a target and its arguments; draw wraps it to make quitting rare. text and waitMs
 * produce typed text and wait lengths. liking gives each control a fixed preference from the
 * learner's mood. perform dereferences the window it resolves without a check, so it relies on
 * applicable having accepted the action.
 */
#include "Learner.h"
#include "tools/scenario/Typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <array>

namespace randomuse {

using namespace ui;

namespace {

// What the learner types: letters of the four languages (the Kyrgyz ones in Unicode and in the
// legacy font's stand-ins), emoji (beyond the first plane, with joiners and flags), right-to-left
// text with its marks, combining accents, and words that the program knows.
const QString Latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ'-.,!?0123456789");
const QString Cyrillic = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const QString Kyrgyz = QStringLiteral("үөңҮӨҢ\\ъё");
const QStringList Others = {
    QStringLiteral("😀"), QStringLiteral("👍🏽"), QStringLiteral("🎉"), QStringLiteral("🇰🇬"),
    QStringLiteral("👩‍💻"), QStringLiteral("שלום"), QStringLiteral("مرحبا"), QStringLiteral("\u200f"),
    QStringLiteral("\u202e"), QStringLiteral("\u202c"), QStringLiteral("e\u0301\u0303"), QStringLiteral("\u00a0"),
    QStringLiteral("\ufeff"), QStringLiteral("ß"), QStringLiteral("İ"), QStringLiteral("\U0001d11e"),
};
const QStringList Words = {
    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"),
    QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral(" A"),
    QStringLiteral("go"), QStringLiteral("went"), QStringLiteral("gone"), QStringLiteral("be"),
    QStringLiteral("was"), QStringLiteral("been"), QStringLiteral("br"), QStringLiteral("abide"),
    QStringLiteral("understand"), QStringLiteral("Anna"), QStringLiteral("     "), QStringLiteral("      "),
    QStringLiteral("        "), QStringLiteral(" "), QStringLiteral("идти"), QStringLiteral("пить"),
    QStringLiteral("бар"), QStringLiteral("\\ч\\н"), QStringLiteral("bormoq"), QStringLiteral("giraffe"),
    QStringLiteral("elephant"), QStringLiteral("Rome was not built in a day"), QStringLiteral("http://"),
    QStringLiteral("about:blank"), QStringLiteral("12"), QStringLiteral("-1"), QStringLiteral("99999999999"),
};
// Pasted, and dropped by the field as a real one drops them: control characters, line breaks.
const QStringList Controls = {
    QStringLiteral("\t"), QStringLiteral("\x01"), QStringLiteral("\x1b"), QStringLiteral("\x7f"),
    QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\u2028"), QStringLiteral("\x00"),
};

// Picks one UTF-16 unit from a string pool, or one whole entry from a list pool. The string pools
// hold only first-plane characters, so a single unit is a whole character.
QString pick(Learner& l, const QString& pool) { return pool.mid(l.below(int(pool.size())), 1); }
QString pick(Learner& l, const QStringList& pool) { return pool[l.below(int(pool.size()))]; }

enum class Move {
    Click, Menu, Toolbar, Type, Paste, Backspace, Delete, Select, Caret, Pick, Step, Slide, Tab, Hover,
    Focus, Enter, Esc, Shortcut, Close, Wait, Answer
};

struct Weighted {
    Move move;
    int weight;
};

// How often the learner does each thing, where the windows offer it.
constexpr std::array<Weighted, 21> Moves{{
    {Move::Click, 30}, {Move::Menu, 10}, {Move::Toolbar, 4}, {Move::Type, 10}, {Move::Paste, 3},
    {Move::Backspace, 2}, {Move::Delete, 1}, {Move::Select, 2}, {Move::Caret, 2}, {Move::Pick, 5},
    {Move::Step, 3}, {Move::Slide, 4}, {Move::Tab, 3}, {Move::Hover, 3}, {Move::Focus, 2},
    {Move::Enter, 4}, {Move::Esc, 2}, {Move::Shortcut, 2}, {Move::Close, 2}, {Move::Wait, 10},
    {Move::Answer, 2},
}};

// A control that an action can target, together with the window it is in.
struct Offer {
    Window* window;
    Control* control;
};

bool isField(const Control* c) { return c->kind() == Kind::TextBox || c->kind() == Kind::ComboBox; }

// The item count of a list-like control. Other kinds give 0, which keeps them out of the list
// offers and makes Pick inapplicable to them.
int listCount(const Control* c) {
    if (c->kind() == Kind::ComboBox) return static_cast<const ComboBox*>(c)->ListCount();
    if (c->kind() == Kind::ListBox) return static_cast<const ListBox*>(c)->ListCount();
    return 0;
}

// The menu item a chord reaches, as the window looks it up: the first with that shortcut.
MenuItem* shortcutItem(Window& w, const QString& chord) {
    // The first item in menu order wins, compared without regard to case, so a chord shared by two
    // items reaches only the first.
    for (MenuItem* item : w.menuItems())
        if (!item->Shortcut.get().isEmpty() && item->Shortcut.get().compare(chord, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

// Weights for clicks: a command button is drawn six times as often as a label of equal liking.
int clickWeight(const Control* c) {
    switch (c->kind()) {
    case Kind::CommandButton: return 6;
    case Kind::OptionButton: return 4;
    case Kind::CheckBox: return 3;
    default: return 1;
    }
}

} // namespace

// Hashes the name, character by character, starting from mood_, then mixes the bits. The same
// mood_ and name always give the same liking. Of the five buckets, three give 1, one gives 4 and
// one gives 16, so a few controls are strongly favoured.
int Learner::liking(const QString& control) const {
    quint64 h = mood_ ^ 14695981039346656037ull;
    for (QChar c : control) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    static const int likings[] = {1, 1, 1, 4, 16};
    return likings[h % 5];
}

// kind splits 100 ways: under 35 a single character or emoji, 35 to 54 a known word, 55 to 98 a
// mixed string, and 99 ten thousand characters.
QString Learner::text(bool paste) {
    QString t;
    const int kind = below(100);
    if (kind < 35) {
        // Each of the four pools is equally likely here.
        const int pool = below(4);
        t = pool == 0 ? pick(*this, Latin) : pool == 1 ? pick(*this, Cyrillic) : pool == 2 ? pick(*this, Kyrgyz) : pick(*this, Others);
    } else if (kind < 55) {
        t = pick(*this, Words);
    } else if (kind < 99) {
        // The length is counted in UTF-16 units: 2 to 12 when kind is below 90, 13 to 312
        // otherwise. The last piece may overshoot it, since whole words and emoji are appended.
        const int length = kind < 90 ? 2 + below(11) : 13 + below(300);
        while (t.size() < length) {
            // Of twenty slots, eight are Latin, five Cyrillic, two Kyrgyz, two other characters
            // and one a word. The last two are a control character when pasting, or a backspace
            // when typing.
            const int pool = below(20);
            if (pool < 8) t += pick(*this, Latin);
            else if (pool < 13) t += pick(*this, Cyrillic);
            else if (pool < 15) t += pick(*this, Kyrgyz);
            else if (pool < 17) t += pick(*this, Others);
            else if (pool < 18) t += pick(*this, Words);
            else if (paste) t += pick(*this, Controls);
            else t += u'\b';
        }
    } else {
        // Ten thousand characters at once.
        const int pool = below(3);
        while (t.size() < 10000) t += pool == 0 ? pick(*this, Latin) : pool == 1 ? pick(*this, Cyrillic) : pick(*this, Others);
        // Trimmed to exactly 10000 units; a high surrogate left at the end is then dropped, so no
        // character is cut in half.
        t.truncate(10000);
        if (t.back().isHighSurrogate()) t.chop(1);
    }
    // A paste may end in a control character followed by a letter.
    if (paste && chance(10)) t += pick(*this, Controls) + pick(*this, Latin);
    // Enter ends what is typed, as it does on the keyboard.
    if (!paste && chance(8)) t += u'\r';
    return t;
}

// About 70% of waits last 1 to 1000 ms, 20% 1 to 10 s, 8% 10 to 100 s and 2% 100 to 700 s.
qint64 Learner::waitMs() {
    const int kind = below(100);
    if (kind < 70) return 1 + below(1000);
    if (kind < 90) return 1000 + below(9000);
    if (kind < 98) return 10000 + below(90000);
    return 100000 + below(600000);
}

Action Learner::draw(World& world) {
    // The learner seldom quits: a start of the program is no more worth than an hour's use.
    for (int attempt = 0;; ++attempt) {
        Action a = drawOnce(world);
        // A quit is a click on Command5 or on quit in the main window, or Ctrl+Q sent to the main
        // window.
        const bool quit = a.window == world.program->mainWindowName() &&
                          ((a.verb == Verb::Click && (a.control == u"Command5" || a.control == u"quit")) ||
                           (a.verb == Verb::Key && a.text.compare(QLatin1String("Ctrl+Q"), Qt::CaseInsensitive) == 0));
        // Up to eight redraws: a quit is kept only on chance(1) or on the ninth draw.
        if (!quit || attempt >= 8 || chance(1)) return a;
    }
}

Action Learner::drawOnce(World& world) {
    Program& p = *world.program;
    std::vector<Offer> clicks, menus, fields, lists, sliders, tabs, hovers, focusables, toolbars;
    std::vector<Window*> windows, closable;
    std::vector<std::pair<Window*, QString>> shortcuts;
    // Only visible windows and reachable controls offer anything.
    for (Window* w : visibleWindows(p)) {
        windows.push_back(w);
        if (w->ControlBox) closable.push_back(w);
        for (Control* c : w->controls()) {
            if (!c->reachable()) continue;
            switch (c->kind()) {
            // Timers and media controls are never the target of any move.
            case Kind::Timer:
            case Kind::MediaControl:
                continue;
            // Menu items offer only the Menu and Shortcut moves; continue keeps them out of
            // clicks, hovers and focus.
            case Kind::MenuItem: {
                auto* item = static_cast<MenuItem*>(c);
                if (item->isSeparator()) continue;
                menus.push_back({w, c});
                // A chord is offered only from the item it actually reaches, so each offered
                // shortcut fires that same item.
                if (!item->Shortcut.get().isEmpty() && shortcutItem(*w, item->Shortcut) == item)
                    shortcuts.emplace_back(w, item->Shortcut.get());
                continue;
            }
            case Kind::Toolbar:
                toolbars.push_back({w, c});
                break;
            case Kind::TextBox:
                fields.push_back({w, c});
                break;
            case Kind::ComboBox:
                fields.push_back({w, c});
                if (listCount(c) > 0) lists.push_back({w, c});
                break;
            case Kind::ListBox:
                if (listCount(c) > 0) lists.push_back({w, c});
                break;
            case Kind::Slider:
                sliders.push_back({w, c});
                break;
            case Kind::TabControl:
                if (!static_cast<TabControl*>(c)->Tabs.get().isEmpty()) tabs.push_back({w, c});
                break;
            default:
                break;
            }
            // Every other reachable control, whatever its kind, can be clicked and hovered, and
            // can be given focus if it accepts it.
            clicks.push_back({w, c});
            hovers.push_back({w, c});
            if (c->canTakeFocus()) focusables.push_back({w, c});
        }
    }
    // Wait and Answer are always available, so the total below is never zero.
    auto available = [&](Move m) -> bool {
        switch (m) {
        case Move::Click: return !clicks.empty();
        case Move::Menu: return !menus.empty();
        case Move::Toolbar: return !toolbars.empty();
        case Move::Type:
        case Move::Paste:
        case Move::Backspace:
        case Move::Delete:
        case Move::Select:
        case Move::Caret: return !fields.empty();
        case Move::Pick:
        case Move::Step: return !lists.empty();
        case Move::Slide: return !sliders.empty();
        case Move::Tab: return !tabs.empty();
        case Move::Hover:
        case Move::Enter:
        case Move::Esc: return !windows.empty();
        case Move::Focus: return !focusables.empty();
        case Move::Shortcut: return !shortcuts.empty();
        case Move::Close: return !closable.empty();
        case Move::Wait:
        case Move::Answer: return true;
        }
        return false;
    };
    int total = 0;
    for (const Weighted& w : Moves)
        if (available(w.move)) total += w.weight;
    // A weighted choice among the available moves. E.g. a window with only a control box offers
    // Hover 3, Enter 4, Esc 2, Close 2, Wait 10 and Answer 2, a total of 23. With r = 12, the walk
    // passes Hover, Enter, Esc and Close (12−3−4−2−2 = 1) and lands on Wait.
    int r = below(total);
    Move move = Move::Wait;
    for (const Weighted& w : Moves) {
        if (!available(w.move)) continue;
        if (r < w.weight) {
            move = w.move;
            break;
        }
        r -= w.weight;
    }

    Action a;
    // Sets the verb, the window and the control; the window is stored under recordedName, the form
    // that applicable and perform resolve.
    auto on = [&](const std::vector<Offer>& offers, Verb verb) -> Offer {
        Offer o = offers[size_t(below(int(offers.size())))];
        // For clicks, the uniform pick is replaced by one weighted by kind and liking: a command
        // button with liking 16 weighs 96, against 1 for a label with liking 1.
        if (&offers == &clicks) {
            // Buttons catch the eye more than labels and lines do.
            std::vector<int> weights;
            int sum = 0;
            for (const Offer& c : clicks) {
                weights.push_back(clickWeight(c.control) * liking(c.control->name()));
                sum += weights.back();
            }
            int r = below(sum);
            for (size_t k = 0; k < clicks.size(); ++k) {
                if (r < weights[k]) {
                    o = clicks[k];
                    break;
                }
                r -= weights[k];
            }
        }
        a.verb = verb;
        a.window = recordedName(p, *o.window);
        a.control = o.control->name();
        return o;
    };
    auto onWindow = [&](Window* w, Verb verb) {
        a.verb = verb;
        a.window = recordedName(p, *w);
    };
    switch (move) {
    case Move::Click: on(clicks, Verb::Click); break;
    case Move::Menu: on(menus, Verb::Click); break;
    case Move::Toolbar: {
        // A toolbar with buttons gets a ToolbarClick on one button's key; a toolbar without
        // buttons stays a plain Click on the toolbar.
        const Offer o = on(toolbars, Verb::Click);
        const auto& buttons = static_cast<Toolbar*>(o.control)->Buttons.get();
        if (!buttons.empty()) {
            a.verb = Verb::ToolbarClick;
            a.text = buttons[size_t(below(int(buttons.size())))].key;
        }
        break;
    }
    case Move::Type: on(fields, Verb::Type); a.text = text(false); break;
    case Move::Paste: on(fields, Verb::Paste); a.text = text(true); break;
    // Backspace is a Type of one to three backspace characters.
    case Move::Backspace: on(fields, Verb::Type); a.text = QString(1 + below(3), u'\b'); break;
    case Move::Delete: on(fields, Verb::Delete); break;
    case Move::Select: {
        const Offer o = on(fields, Verb::Select);
        const int size = int(static_cast<TextField*>(o.control)->Text.get().size());
        // The selection starts anywhere from 0 to size. Its length runs to the end 30% of the
        // time, and otherwise anywhere from 0 to size − start. E.g. with size 5 and start 2, the
        // length is 3, or 0 to 3.
        a.n = below(size + 1);
        a.m = chance(30) ? size - a.n : below(int(size - a.n) + 1);
        break;
    }
    case Move::Caret: {
        on(fields, Verb::CaretKey);
        static const QString keys[] = {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Home"), QStringLiteral("End")};
        a.text = keys[below(4)];
        break;
    }
    case Move::Pick: {
        const Offer o = on(lists, Verb::Pick);
        a.n = below(listCount(o.control));
        break;
    }
    case Move::Step: on(lists, Verb::Step); a.text = chance(50) ? QStringLiteral("Down") : QStringLiteral("Up"); break;
    case Move::Slide: {
        const Offer o = on(sliders, Verb::Slide);
        auto* s = static_cast<Slider*>(o.control);
        // Any value from Min to Max inclusive.
        a.n = s->Min + below(s->Max - s->Min + 1);
        break;
    }
    case Move::Tab: {
        const Offer o = on(tabs, Verb::Tab);
        a.n = below(int(static_cast<TabControl*>(o.control)->Tabs.get().size()));
        break;
    }
    case Move::Hover:
        // Half of all hovers target a control; the other half target the window itself, with no
        // control.
        if (chance(50)) on(hovers, Verb::Hover);
        else onWindow(windows[size_t(below(int(windows.size())))], Verb::Hover);
        break;
    case Move::Focus: on(focusables, Verb::Focus); break;
    case Move::Enter:
    case Move::Esc:
        onWindow(windows[size_t(below(int(windows.size())))], Verb::Key);
        a.text = move == Move::Enter ? QStringLiteral("Enter") : QStringLiteral("Esc");
        break;
    case Move::Shortcut: {
        const auto& [w, chord] = shortcuts[size_t(below(int(shortcuts.size())))];
        onWindow(w, Verb::Key);
        a.text = chord;
        break;
    }
    case Move::Close: onWindow(closable[size_t(below(int(closable.size())))], Verb::Close); break;
    // Only Wait and Answer need no window.
    case Move::Wait: a.verb = Verb::Wait; a.n = waitMs(); break;
    case Move::Answer: {
        a.verb = Verb::Answer;
        const int r2 = below(3);
        a.text = r2 == 0 ? QStringLiteral("Yes") : r2 == 1 ? QStringLiteral("No") : QStringLiteral("OK");
        break;
    }
    }
    return a;
}

// Whether a recorded action can be performed in the present state of the program.
bool applicable(World& world, const Action& a) {
    if (a.verb == Verb::Wait || a.verb == Verb::Answer) return true;
    Window* w = resolve(*world.program, a.window);
    if (!w || !w->Visible) return false;
    if (a.verb == Verb::Key) {
        // Enter and Esc always apply to a visible window. Any other chord needs the item it
        // reaches to be reachable now.
        if (a.text == u"Enter" || a.text == u"Esc") return true;
        MenuItem* item = shortcutItem(*w, a.text);
        return item && item->reachable();
    }
    if (a.verb == Verb::Close) return w->ControlBox;
    // A hover with no control targets the window and needs nothing more.
    if (a.verb == Verb::Hover && a.control.isEmpty()) return true;
    Control* c = w->control(a.control);
    if (!c || !c->reachable()) return false;
    switch (a.verb) {
    case Verb::Click: return c->kind() != Kind::Timer && c->kind() != Kind::MediaControl;
    case Verb::ToolbarClick: return c->kind() == Kind::Toolbar && static_cast<Toolbar*>(c)->button(a.text);
    case Verb::Focus: return c->canTakeFocus();
    case Verb::Type:
    case Verb::Paste:
    case Verb::Delete:
    case Verb::Select:
    case Verb::CaretKey: return isField(c);
    case Verb::Step: return c->kind() == Kind::ComboBox || c->kind() == Kind::ListBox;
    // Pick needs its index within the current list count; a control that is no list has count 0,
    // so the check fails.
    case Verb::Pick: return a.n >= 0 && a.n < listCount(c);
    case Verb::Slide: return c->kind() == Kind::Slider;
    case Verb::Tab: return c->kind() == Kind::TabControl;
    // A hover on a control, and any other verb, need only a reachable control.
    default: return true;
    }
}

namespace {

// One key on the real widgets, to the widget that has the keyboard focus in the window.
void sendKey(World& world, Window& w, int key, const QString& text) {
    // The window's own focus: under the offscreen platform no window is the active one.
    QWidget* window = world.windowWidget(w);
    // Falls back to the window widget itself when no child has the focus.
    QWidget* target = window->focusWidget();
    if (!target) target = window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    // If the press hid the window, no release is sent.
    if (!w.Visible) return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// The learner's action on the real widgets, where they take it: clicks on buttons, option
// buttons and check boxes, typing, Enter and Esc. False when it is one for the model alone.
bool performOnScreen(World& world, Window& w, Control* c, const Action& a) {
    // Without widgetOf, every action goes to the model.
    if (!world.widgetOf) return false;
    if (a.verb == Verb::Click &&
        (c->kind() == Kind::CommandButton || c->kind() == Kind::OptionButton || c->kind() == Kind::CheckBox)) {
        auto* button = qobject_cast<QAbstractButton*>(world.widgetOf(w, *c));
        // A model control that can be clicked must have a visible, enabled button on the screen;
        // otherwise a ScreenError is thrown.
        if (!button || !button->isVisible() || !button->isEnabled())
            throw ScreenError(QStringLiteral("%1.%2 can be clicked, and its button on the screen cannot")
                                  .arg(w.name(), c->name())
                                  .toStdString());
        button->click();
        return true;
    }
    if (a.verb == Verb::Key && (a.text == u"Enter" || a.text == u"Esc")) {
        sendKey(world, w, a.text == u"Enter" ? Qt::Key_Return : Qt::Key_Escape, QString());
        return true;
    }
    if (a.verb == Verb::Type) {
        auto& f = static_cast<TextField&>(*c);
        // The focus is given in the model first. The screen's focus widget must then be the
        // field's widget or lie inside it.
        if (w.focused() != &f) w.userFocus(f);
        QWidget* focus = world.windowWidget(w)->focusWidget();
        QWidget* shown = world.widgetOf(w, f);
        if (!focus || !shown || (focus != shown && !shown->isAncestorOf(focus)))
            throw ScreenError(QStringLiteral("%1.%2 has the focus, and on the screen %3 has it")
                                  .arg(w.name(), f.name(), focus ? focus->metaObject()->className() : "no widget")
                                  .toStdString());
        // Each code point becomes one key: a carriage return is sent as Return, a backspace as
        // Backspace, and anything else as text with key 0. keyDone runs after each key, and typing
        // stops once the window is hidden.
        for (char32_t ch : a.text.toUcs4()) {
            if (ch == U'\r') sendKey(world, w, Qt::Key_Return, QString());
            else if (ch == U'\b') sendKey(world, w, Qt::Key_Backspace, QString());
            else sendKey(world, w, 0, QString::fromUcs4(&ch, 1));
            if (world.keyDone) world.keyDone();
            if (!w.Visible) break;
        }
        return true;
    }
    // Other verbs, and clicks on other kinds of control, fall through to the model.
    return false;
}

} // namespace

void perform(World& world, const Action& a) {
    // A wait only moves the virtual clock forward by a.n milliseconds.
    if (a.verb == Verb::Wait) {
        world.clock->advance(a.n);
        return;
    }
    if (a.verb == Verb::Answer) {
        // A learner queues a few replies ahead, not a pile of them.
        if (world.boxes->queue.size() < 3) world.boxes->queue.push_back(replyOf(a.text));
        return;
    }
    // Used without a null check: the action must already have passed applicable.
    Window& w = *resolve(*world.program, a.window);
    Control* c = a.control.isEmpty() ? nullptr : w.control(a.control);
    // When the screen took the action, the model is not driven a second time.
    if (performOnScreen(world, w, c, a)) return;
    // Typing, pasting, deleting, selecting and caret keys go to the field after it has been
    // focused the way a user would focus it.
    auto field = [&]() -> TextField& {
        auto& f = static_cast<TextField&>(*c);
        if (w.focused() != &f) w.userFocus(f);
        return f;
    };
    switch (a.verb) {
    case Verb::Click: w.userClick(*c); break;
    case Verb::ToolbarClick: static_cast<Toolbar*>(c)->userClick(a.text); break;
    case Verb::Key:
        if (a.text == u"Enter") w.userEnter();
        else if (a.text == u"Esc") w.userEscape();
        else w.userShortcut(a.text);
        break;
    case Verb::Focus: w.userFocus(*c); break;
    case Verb::Type: {
        TextField& f = field();
        // Typing on the model, key by key through scenario::typeKey, with keyDone after each key;
        // unlike the screen path, it does not stop when the window hides.
        for (char32_t ch : a.text.toUcs4()) {
            scenario::typeKey(w, f, ch);
            if (world.keyDone) world.keyDone();
        }
        break;
    }
    case Verb::Paste: field().userPaste(a.text); break;
    case Verb::Delete: field().userDelete(); break;
    case Verb::Select: field().setSelection(int(a.n), int(a.m)); break;
    case Verb::CaretKey: {
        const CaretKey key = a.text == u"Left" ? CaretKey::Left : a.text == u"Right" ? CaretKey::Right
                             : a.text == u"Home" ? CaretKey::Home : CaretKey::End;
        field().userMoveCaret(key);
        break;
    }
    case Verb::Step:
        // Step and Pick move the focus with setFocus rather than userFocus; Pick does so only for
        // controls that can take focus.
        if (w.focused() != c) w.setFocus(c);
        // Down steps by +1 and Up by −1.
        if (c->kind() == Kind::ComboBox) static_cast<ComboBox*>(c)->userStep(a.text == u"Down" ? 1 : -1);
        else static_cast<ListBox*>(c)->userStep(a.text == u"Down" ? 1 : -1);
        break;
    case Verb::Pick:
        if (c->canTakeFocus() && w.focused() != c) w.setFocus(c);
        if (c->kind() == Kind::ComboBox) static_cast<ComboBox*>(c)->userPick(int(a.n));
        else static_cast<ListBox*>(c)->userPick(int(a.n));
        break;
    case Verb::Slide: static_cast<Slider*>(c)->userSlide(int(a.n)); break;
    case Verb::Tab: static_cast<TabControl*>(c)->userShowTab(int(a.n)); break;
    case Verb::Hover: w.userHover(c); break;
    case Verb::Close: w.userClose(); break;
    case Verb::Wait:
    case Verb::Answer: break;
    }
}

} // namespace randomuse
