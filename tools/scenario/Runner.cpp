/*
 * Reads a scenario script, checks every line against a scratch program, then runs each scenario
 * section in a fresh Session and counts passes and failures. Executor carries out one Command by
 * its verb. In checking mode it only validates names and argument counts and returns before
 * acting. In running mode it acts as the learner would and throws on the first mismatch. Session
 * owns the Program, its test services and a temporary directory used as "Windir". It also lists
 * the live web views so that a redirect added at any time reaches them. A failing command ends
 * only its own section: runFile catches the exception, records it and goes on with the next
 * scenario.
 */
#include "Runner.h"
#include "Typing.h"

#include "ui/TestServices.h"
#include "ui/qt/QtView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

namespace scenario {

using namespace ui;

namespace {

// runFile catches std::exception, not only Failure, so any exception thrown while a command runs
// ends that scenario with its what() text.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message travels as UTF-8 through toStdString, and runFile turns it back with fromUtf8.
[[noreturn]] void fail(const QString& message) { throw Failure(message.toStdString()); }

// A fake web view that follows the scenario's redirects, those given after it was made too.
// It is listed while it lives: a web page window's close box destroys it.
class ScenarioWebEngine : public FakeWebEngine {
public:
    // The engine adds itself to the session's list here and removes itself in the destructor, so
    // the list holds only engines still alive, and addRedirect can walk it safely.
    ScenarioWebEngine(Clock& clock, std::vector<ScenarioWebEngine*>& all) : FakeWebEngine(clock), all_(all) {
        all_.push_back(this);
    }
    // Erase-remove takes out every entry equal to this pointer.
    ~ScenarioWebEngine() override { all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end()); }
private:
    std::vector<ScenarioWebEngine*>& all_;
};

// One program instance with its own test services and its own "Windir".
class Session {
public:
    // The clock, message boxes and environment pointers are taken from the rig before its services
    // are moved into the Program below; makeWebEngine must also be set before that move, or the
    // Program would get the default factory.
    explicit Session(const Options& options) {
        TestRig rig = makeTestServices();
        clock_ = rig.clock;
        boxes_ = rig.boxes;
        env_ = rig.environment;
        // Every scenario gets its own Windir, the temporary directory; an "unset-windir" command
        // erases this entry again.
        env_->values[QStringLiteral("Windir")] = windir();
        // Without "Windir" the program keeps its files in its data directory: a scenario's
        // own, here.
        env_->dataDir = windir() + QStringLiteral("/.data-home/tensario");
        // Web views that follow the scenario's redirects.
        rig.services.makeWebEngine = [this] {
            // Each new engine starts with a copy of the redirects known so far; redirects added
            // later reach it through addRedirect, because the engine lists itself in engines_.
            auto engine = std::make_unique<ScenarioWebEngine>(*clock_, engines_);
            engine->redirects = redirects;
            return engine;
        };
        program_ = std::make_unique<Program>(std::move(rig.services));
        options.registerWindows(*program_);
    }
    // The view is made from the program (see runFile), so it is dropped first. The program is
    // reset here while engines_ still exists, so any ScenarioWebEngine destroyed with it can still
    // take itself off the list. dir_, the first member, is destroyed last.
    ~Session() {
        view.reset();
        program_.reset();
    }
    Program& program() { return *program_; }
    VirtualClock& clock() { return *clock_; }
    ScriptedMessageBoxes& boxes() { return *boxes_; }
    MapEnvironment& env() { return *env_; }
    QString windir() const { return dir_.path(); }
    // A redirect goes into the map that engines made later copy, and into every engine alive now.
    void addRedirect(const QString& from, const QString& to) {
        redirects[from] = to;
        for (ScenarioWebEngine* e : engines_) e->redirects[from] = to;
    }
    std::unique_ptr<qt::QtView> view;
    bool started = false;

private:
    // QTemporaryDir deletes this directory, and every file a scenario wrote into it, when the
    // Session goes.
    QTemporaryDir dir_;
    std::unique_ptr<Program> program_;
    VirtualClock* clock_;
    ScriptedMessageBoxes* boxes_;
    MapEnvironment* env_;
    std::map<QString, QString> redirects;
    std::vector<ScenarioWebEngine*> engines_;
};

// For an expectation on a window property (W.P), splitPath first puts P in control; expect moves
// it to property.
struct Path { QString window, control, property; };

// W, W.C or W.C.P.
Path splitPath(const QString& text, int parts) {
    // The text must have exactly the given number of dot-separated parts, none empty. With parts
    // 3, "Main.Name.Text" gives window Main, control Name, property Text, while "Main.Name" or
    // "Main..Text" fails.
    const QStringList p = text.split(u'.');
    if (p.size() != parts || p.contains(QString()))
        fail(QStringLiteral("\"%1\" is not a window%2").arg(text, parts == 2 ? ".control" : parts == 3 ? ".control.property" : ""));
    Path path;
    path.window = p[0];
    if (parts > 1) path.control = p[1];
    if (parts > 2) path.property = p[2];
    return path;
}

// Only the expected side is normalized: "&HFF" becomes "255" and so matches a property read as
// "255". If the digits after "&H" do not parse as hex, the text is compared as written.
QString normalizeExpected(const QString& expected) {
    if (expected.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qulonglong v = expected.mid(2).toULongLong(&ok, 16);
        if (ok) return QString::number(v);
    }
    return expected;
}

class Executor {
public:
    Executor(const Options& options, Session& session, bool checking)
        : options_(options), s_(session), checking_(checking) {}

    void run(const Command& c);

private:
    // A name the program knows is returned as is. Otherwise, in checking mode only, a name whose
    // base before '#' is fresh is opened in the scratch program, so that later lines may refer to
    // it. In running mode an unknown name always fails.
    Window& window(const QString& name) {
        Program& p = s_.program();
        if (p.knows(name)) return p.window(name);
        // For "Page#2" the base is "Page"; a name without '#' is its own base.
        const int hash = name.indexOf(u'#');
        const QString base = hash < 0 ? name : name.left(hash);
        if (checking_ && p.isFresh(base)) return p.openFresh(base);
        fail(QStringLiteral("there is no window \"%1\"").arg(name));
    }
    Control& control(Window& w, const QString& name) {
        Control* c = w.control(name);
        if (!c) fail(QStringLiteral("window %1 has no control \"%2\"").arg(w.name(), name));
        return *c;
    }
    // The kind is checked before the static_cast, so the cast only ever reaches a control of the
    // matching kind.
    template <class C>
    C& control(Window& w, const QString& name, Kind kind, const char* what) {
        Control& c = control(w, name);
        if (c.kind() != kind) fail(QStringLiteral("%1.%2 is not a %3").arg(w.name(), name, QLatin1String(what)));
        return static_cast<C&>(c);
    }
    // Text boxes and combo boxes both count as text fields; any other kind fails.
    TextField& field(Window& w, const QString& name) {
        Control& c = control(w, name);
        if (c.kind() != Kind::TextBox && c.kind() != Kind::ComboBox)
            fail(QStringLiteral("%1.%2 is not a text field").arg(w.name(), name));
        return static_cast<TextField&>(c);
    }
    QString read(const Path& path) {
        Window& w = window(path.window);
        QString out;
        // An empty control means a window property, as expect builds it for W.P.
        if (path.control.isEmpty()) {
            if (!w.read(path.property, out))
                fail(QStringLiteral("windows have no property \"%1\"").arg(path.property));
        } else if (!control(w, path.control).read(path.property, out)) {
            fail(QStringLiteral("%1.%2 has no property \"%3\"").arg(path.window, path.control, path.property));
        }
        return out;
    }
    // The scratch program never carries out the actions, so its hidden and disabled states are not
    // the run's; reachability is judged only when running.
    void reachable(Control& c) {
        if (checking_) return;
        if (!c.reachable())
            fail(QStringLiteral("%1.%2 cannot be used: it is hidden or disabled").arg(c.window().name(), c.name()));
    }
    // The counts must match exactly; a command with more words or texts than its verb takes fails
    // as one with fewer.
    void needArgs(const Command& c, int words, int texts) {
        if (c.words.size() != words || int(c.texts.size()) != texts)
            fail(QStringLiteral("\"%1\" takes %2 word(s) and %3 text(s)").arg(c.verb).arg(words).arg(texts));
    }
    void typeInto(Window& w, TextField& f, const QString& text);
    void expect(const Command& c);
    void key(Window& w, const QString& chord);
    void controlKey(const Path& p, const QString& key);

    const Options& options_;
    Session& s_;
    bool checking_;
};

// The focus moves only when the field does not already have it. The text is then typed one code
// point at a time, so a character outside the BMP goes as one key, not two surrogates.
void Executor::typeInto(Window& w, TextField& f, const QString& text) {
    if (w.focused() != &f) w.userFocus(f);
    for (char32_t ch : text.toUcs4()) typeKey(w, f, ch);
}

// Enter and Esc go to the window itself. Any other chord must equal a menu item's shortcut,
// ignoring case, and this is checked in checking mode too; when running, userShortcut reporting
// false means the item is hidden or disabled.
void Executor::key(Window& w, const QString& chord) {
    if (chord == u"Enter") w.userEnter();
    else if (chord == u"Esc") w.userEscape();
    else {
        bool known = false;
        for (MenuItem* item : w.menuItems())
            if (item->Shortcut.get().compare(chord, Qt::CaseInsensitive) == 0) known = true;
        if (!known) fail(QStringLiteral("window %1 has no key \"%2\"").arg(w.name(), chord));
        if (!checking_ && !w.userShortcut(chord))
            fail(QStringLiteral("the key \"%1\" reaches a hidden or disabled menu item").arg(chord));
    }
}

// Up and Down step through the list of a combo box or list box; Left, Right, Home and End
// move the caret of a field.
void Executor::controlKey(const Path& p, const QString& key) {
    Window& w = window(p.window);
    if (key == u"Up" || key == u"Down") {
        Control& ctl = control(w, p.control);
        if (ctl.kind() != Kind::ComboBox && ctl.kind() != Kind::ListBox)
            fail(QStringLiteral("%1.%2 has no list to step through").arg(p.window, p.control));
        reachable(ctl);
        // In checking mode only the control's kind has been checked; reachable did nothing.
        if (checking_) return;
        if (w.focused() != &ctl) w.setFocus(&ctl);
        const int delta = key == u"Down" ? 1 : -1;
        if (ctl.kind() == Kind::ComboBox) static_cast<ComboBox&>(ctl).userStep(delta);
        else static_cast<ListBox&>(ctl).userStep(delta);
        return;
    }
    // Built once. A key that is not one of the four caret keys here, and not Up or Down above,
    // fails with the full list of six.
    static const std::map<QString, CaretKey> carets{{QStringLiteral("Left"), CaretKey::Left},
                                                    {QStringLiteral("Right"), CaretKey::Right},
                                                    {QStringLiteral("Home"), CaretKey::Home},
                                                    {QStringLiteral("End"), CaretKey::End}};
    const auto caret = carets.find(key);
    if (caret == carets.end())
        fail(QStringLiteral("unknown key \"%1\": Up, Down, Left, Right, Home or End").arg(key));
    TextField& f = field(w, p.control);
    reachable(f);
    if (checking_) return;
    if (w.focused() != &f) w.userFocus(f);
    f.userMoveCaret(caret->second);
}

// Each verb first validates its arguments and names, which runs in both modes. Then, in checking
// mode, it returns before doing anything.
void Executor::run(const Command& c) {
    const QString& v = c.verb;
    // Once the program has ended, only expect lines may follow in running mode; any other verb
    // fails.
    if (!checking_ && s_.program().ended() && v != u"expect")
        fail(QStringLiteral("the program has ended"));
    if (v == u"file") {
        needArgs(c, 0, 2);
        if (checking_) return;
        // The first text is a path under Windir and the second holds the bytes. Missing parent
        // directories are made, and a short write counts as a failure.
        const QString path = s_.windir() + u'/' + c.text(0);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(c.texts[1]) != c.texts[1].size())
            fail(QStringLiteral("cannot write %1").arg(path));
    } else if (v == u"unset-windir") {
        needArgs(c, 0, 0);
        // This also runs in checking mode, on the scratch session's environment.
        s_.env().values.erase(QStringLiteral("Windir"));
    } else if (v == u"start") {
        needArgs(c, 0, 0);
        // A second start fails only when running; in checking mode the scratch main window is
        // shown too.
        if (!checking_ && s_.started) fail(QStringLiteral("the program has already started"));
        s_.started = true;
        s_.program().mainWindow().Show();
    } else if (v == u"click") {
        if (c.words.size() != 1 || c.texts.size() > 1) fail(QStringLiteral("click W.C, click W.C \"KEY\" or click W \"CAPTION\""));
        // A plain window name with one text clicks by caption. "W.C" with one text clicks a
        // toolbar key, and "W.C" alone clicks the control.
        const bool byCaption = !c.words[0].contains(u'.') && c.texts.size() == 1;
        if (byCaption) {
            Window& w = window(c.words[0]);
            if (checking_) return;
            std::vector<Control*> matches;
            // Menu items are skipped, and only reachable controls count. Exactly one must match:
            // none or two both fail, naming the count.
            for (Control* ctl : w.controls())
                if (ctl->kind() != Kind::MenuItem && ctl->Caption.get() == c.text(0) && ctl->reachable())
                    matches.push_back(ctl);
            if (matches.size() != 1)
                fail(QStringLiteral("%1 visible, enabled controls of %2 have the caption \"%3\"")
                         .arg(matches.size()).arg(w.name(), c.text(0)));
            w.userClick(*matches[0]);
            return;
        }
        const Path p = splitPath(c.words[0], 2);
        Window& w = window(p.window);
        Control& ctl = control(w, p.control);
        if (c.texts.size() == 1) {
            if (ctl.kind() != Kind::Toolbar) fail(QStringLiteral("%1 is not a toolbar").arg(c.words[0]));
            auto& bar = static_cast<Toolbar&>(ctl);
            // Whether the toolbar has the key is known only in the running program, so checking
            // mode checks only that the control is a toolbar.
            if (!checking_ && !bar.button(c.text(0))) fail(QStringLiteral("the toolbar has no key \"%1\"").arg(c.text(0)));
            reachable(ctl);
            if (!checking_) bar.userClick(c.text(0));
            return;
        }
        reachable(ctl);
        if (!checking_) w.userClick(ctl);
    } else if (v == u"key") {
        needArgs(c, 1, 1);
        // A dotted word names a control and takes the control keys; a plain window name takes
        // Enter, Esc or a menu shortcut.
        if (c.words[0].contains(u'.')) controlKey(splitPath(c.words[0], 2), c.text(0));
        else key(window(c.words[0]), c.text(0));
    } else if (v == u"focus") {
        needArgs(c, 1, 0);
        const Path p = splitPath(c.words[0], 2);
        Window& w = window(p.window);
        Control& ctl = control(w, p.control);
        // Whether the control can take the focus is checked in both modes; only reachability waits
        // for the run.
        if (!ctl.canTakeFocus()) fail(QStringLiteral("%1 cannot take the focus").arg(c.words[0]));
        reachable(ctl);
        if (!checking_) w.userFocus(ctl);
    } else if (v == u"type" || v == u"paste" || v == u"delete") {
        // "delete" takes no text; "type" and "paste" take the text to enter.
        needArgs(c, 1, v == u"delete" ? 0 : 1);
        const Path p = splitPath(c.words[0], 2);
        Window& w = window(p.window);
        TextField& f = field(w, p.control);
        reachable(f);
        if (checking_) return;
        if (v == u"type") typeInto(w, f, c.text(0));
        else if (v == u"paste") {
            if (w.focused() != &f) w.userFocus(f);
            f.userPaste(c.text(0));
        } else {
            if (w.focused() != &f) w.userFocus(f);
            f.userDelete();
        }
    } else if (v == u"select") {
        const Path p = splitPath(c.words.value(0), 2);
        Window& w = window(p.window);
        TextField& f = field(w, p.control);
        // "select Main.Name 2 3" selects 3 characters from position 2, and "select Main.Name all"
        // selects from 0 to the text's length. With "all", ok1 and ok2 start true, so the parse
        // check passes without numbers.
        const bool all = c.words.size() == 2 && c.words[1] == u"all";
        bool ok1 = all, ok2 = all;
        const int start = all ? 0 : c.words.value(1).toInt(&ok1);
        const int length = all ? 0 : c.words.value(2).toInt(&ok2);
        if (!c.texts.empty() || !ok1 || !ok2 || (!all && c.words.size() != 3))
            fail(QStringLiteral("select W.C START LENGTH or select W.C all"));
        reachable(f);
        if (checking_) return;
        if (w.focused() != &f) w.userFocus(f);
        if (all) f.setSelection(0, f.Text.get().size());
        else f.setSelection(start, length);
    } else if (v == u"pick") {
        const Path p = splitPath(c.words.value(0), 2);
        Window& w = window(p.window);
        Control& ctl = control(w, p.control);
        if (ctl.kind() != Kind::ComboBox && ctl.kind() != Kind::ListBox)
            fail(QStringLiteral("%1 has no list").arg(c.words[0]));
        // "pick Main.List #0" picks the first item by index. "pick Main.List \"Red\"" looks the
        // text up with indexOf, which gives -1 when it is absent and so fails below.
        const bool byIndex = c.words.size() == 2 && c.words[1].startsWith(u'#') && c.texts.empty();
        if (!byIndex && !(c.words.size() == 1 && c.texts.size() == 1))
            fail(QStringLiteral("pick W.C \"ITEM\" or pick W.C #N"));
        bool ok = true;
        const int n = byIndex ? c.words[1].mid(1).toInt(&ok) : -1;
        if (!ok) fail(QStringLiteral("%1 is not an index").arg(c.words[1]));
        reachable(ctl);
        if (checking_) return;
        const QStringList& list = ctl.kind() == Kind::ComboBox ? static_cast<ComboBox&>(ctl).List()
                                                                : static_cast<ListBox&>(ctl).List();
        const int index = byIndex ? n : int(list.indexOf(c.text(0)));
        if (index < 0 || index >= list.size())
            fail(QStringLiteral("%1 has no item %2").arg(c.words[0], byIndex ? c.words[1] : u'"' + c.text(0) + u'"'));
        // The focus is moved only to a list that can take it; the pick happens either way.
        if (ctl.canTakeFocus() && w.focused() != &ctl) w.setFocus(&ctl);
        if (ctl.kind() == Kind::ComboBox) static_cast<ComboBox&>(ctl).userPick(index);
        else static_cast<ListBox&>(ctl).userPick(index);
    } else if (v == u"slide" || v == u"tab") {
        // Both take W.C and a whole number: the slider's value or the tab's index.
        needArgs(c, 2, 0);
        const Path p = splitPath(c.words[0], 2);
        Window& w = window(p.window);
        bool ok = false;
        const int n = c.words[1].toInt(&ok);
        if (!ok) fail(QStringLiteral("%1 is not a number").arg(c.words[1]));
        if (v == u"slide") {
            auto& slider = control<Slider>(w, p.control, Kind::Slider, "slider");
            reachable(slider);
            if (!checking_) slider.userSlide(n);
        } else {
            auto& tabs = control<TabControl>(w, p.control, Kind::TabControl, "tab control");
            reachable(tabs);
            if (!checking_) tabs.userShowTab(n);
        }
    } else if (v == u"hover") {
        needArgs(c, 1, 0);
        // Hovering a control moves the pointer onto it; a plain window name passes nullptr,
        // hovering no control. Hover checks neither visibility nor enabled state.
        if (c.words[0].contains(u'.')) {
            const Path p = splitPath(c.words[0], 2);
            Window& w = window(p.window);
            Control& ctl = control(w, p.control);
            if (!checking_) w.userHover(&ctl);
        } else {
            Window& w = window(c.words[0]);
            if (!checking_) w.userHover(nullptr);
        }
    } else if (v == u"close") {
        needArgs(c, 1, 0);
        Window& w = window(c.words[0]);
        if (checking_) return;
        // A window can be closed only when it has a close box and is shown, as a learner could
        // only click a visible box.
        if (!w.ControlBox) fail(QStringLiteral("window %1 has no close box").arg(w.name()));
        if (!w.Visible) fail(QStringLiteral("window %1 is not shown").arg(w.name()));
        w.userClose();
    } else if (v == u"wait") {
        needArgs(c, 1, 0);
        bool ok = false;
        const qint64 ms = c.words[0].toLongLong(&ok);
        // Waiting advances the virtual clock, not real time; a negative or non-numeric value
        // fails.
        if (!ok || ms < 0) fail(QStringLiteral("%1 is not a time in milliseconds").arg(c.words[0]));
        if (!checking_) s_.clock().advance(ms);
    } else if (v == u"answer") {
        needArgs(c, 0, 1);
        const QString a = c.text(0);
        // The value 0 marks a reply that is none of the three words; a valid reply is appended to
        // the message boxes' answers.
        const MsgResult r = a == u"OK" ? MsgResult::OK : a == u"Yes" ? MsgResult::Yes : a == u"No" ? MsgResult::No
                                                                                                    : MsgResult(0);
        if (int(r) == 0) fail(QStringLiteral("the reply must be \"OK\", \"Yes\" or \"No\""));
        if (!checking_) s_.boxes().answers.push_back(r);
    } else if (v == u"web-redirect") {
        needArgs(c, 0, 2);
        if (!checking_) s_.addRedirect(c.text(0), c.text(1));
    } else if (v == u"shot") {
        needArgs(c, 1, 1);
        Window& w = window(c.words[0]);
        // Without a shots directory or a view, "shot" checks its window name and then does
        // nothing.
        if (checking_ || options_.shotsDir.isEmpty() || !s_.view) return;
        const QString path = options_.shotsDir + u'/' + c.text(0);
        if (!s_.view->render(w).save(path)) fail(QStringLiteral("cannot write %1").arg(path));
    } else if (v == u"expect") {
        expect(c);
    } else {
        fail(QStringLiteral("unknown command \"%1\"").arg(v));
    }
    // A failure recorded by the scripted message boxes is cleared before it is thrown, so it is
    // reported once, at the command that caused it.
    if (!checking_ && !s_.boxes().failure.isEmpty()) {
        const QString f = s_.boxes().failure;
        s_.boxes().failure.clear();
        fail(f);
    }
}

void Executor::expect(const Command& c) {
    const QString first = c.words.value(0);
    // With equal true the two must match; with equal false they must differ. The expected value
    // passes through normalizeExpected first.
    auto compare = [](const QString& expected, const QString& found, bool equal) {
        const bool same = normalizeExpected(expected) == found;
        if (same != equal)
            fail(QStringLiteral("expected %1\"%2\", found \"%3\"").arg(equal ? "" : "not ", expected, found));
    };
    if (first == u"msgbox") {
        needArgs(c, 1, 1);
        if (checking_) return;
        // Each "expect msgbox" takes the oldest box still listed and removes it, so consecutive
        // expectations match the boxes in the order they were shown.
        auto& shown = s_.boxes().shown;
        if (shown.empty()) fail(QStringLiteral("expected the message box \"%1\", found none").arg(c.text(0)));
        const QString text = shown.front().text;
        shown.pop_front();
        if (text != c.text(0)) fail(QStringLiteral("expected the message box \"%1\", found \"%2\"").arg(c.text(0), text));
    } else if (first == u"no-msgbox") {
        needArgs(c, 1, 0);
        // Unlike "msgbox", this leaves the list untouched.
        if (!checking_ && !s_.boxes().shown.empty())
            fail(QStringLiteral("expected no message box, found \"%1\"").arg(s_.boxes().shown.front().text));
    } else if (first == u"absent") {
        needArgs(c, 2, 0);
        const Path p = splitPath(c.words[1], 2);
        Window& w = window(p.window);
        // This check runs in checking mode as well, against the scratch program.
        if (w.control(p.control)) fail(QStringLiteral("window %1 has a control %2").arg(p.window, p.control));
    } else if (first == u"media") {
        needArgs(c, 2, 1);
        const Path p = splitPath(c.words[1], 2);
        auto& media = control<MediaControl>(window(p.window), p.control, Kind::MediaControl, "media control");
        if (checking_) return;
        QStringList log;
        // Only a RecordingMedia device has a log; it is taken and cleared, so each expectation
        // sees what happened since the previous one. Any other device gives an empty log.
        if (auto* device = dynamic_cast<RecordingMedia*>(media.device())) {
            log = device->log;
            device->log.clear();
        }
        // "FileName=" entries lose the temporary path: "FileName=<windir>/a.wav" becomes
        // "FileName=$Windir/a.wav", and backslashes become slashes.
        for (QString& entry : log)
            if (entry.startsWith(QLatin1String("FileName=")))
                entry.replace(s_.windir(), QStringLiteral("$Windir")).replace(u'\\', u'/');
        compare(c.text(0), log.join(u','), true);
    } else if (first == u"file" || first == u"no-file") {
        needArgs(c, 1, first == u"file" ? 2 : 1);
        if (checking_) return;
        QFile f(s_.windir() + u'/' + c.text(0));
        if (first == u"no-file") {
            if (f.exists()) fail(QStringLiteral("expected no file %1, found one").arg(c.text(0)));
            return;
        }
        if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("expected the file %1, found none").arg(c.text(0)));
        const QByteArray bytes = f.readAll();
        // The bytes must match exactly. The message shows both sides percent-encoded, leaving
        // space, '&' and ';' as they are.
        if (bytes != c.texts[1])
            fail(QStringLiteral("expected the file %1 to hold \"%2\", found \"%3\"")
                     .arg(c.text(0), QString::fromLatin1(c.texts[1].toPercentEncoding(" &;")),
                          QString::fromLatin1(bytes.toPercentEncoding(" &;"))));
    } else if (first == u"visible") {
        needArgs(c, 1, 1);
        // Names are split on commas, empty ones skipped, and trimmed; each must name a window,
        // which in checking mode may open a fresh one.
        QStringList expected = c.text(0).split(u',', Qt::SkipEmptyParts);
        for (QString& name : expected) name = name.trimmed();
        for (const QString& name : expected) window(name);
        if (checking_) return;
        QStringList found;
        for (Window* w : s_.program().windows())
            if (w->Visible) found.append(w->name());
        // A window made anew for each opening may be named by its plain name when it is the newest.
        for (QString& name : expected) name = window(name).name();
        // After each name is resolved to its window's own name, both lists are sorted and must be
        // equal, so an extra shown window fails as a missing one does.
        expected.sort();
        found.sort();
        if (expected != found)
            fail(QStringLiteral("expected the windows \"%1\" shown, found \"%2\"").arg(expected.join(u','), found.join(u',')));
    } else if (first == u"ended") {
        needArgs(c, 1, 0);
        if (!checking_ && !s_.program().ended()) fail(QStringLiteral("expected the program to have ended; it runs"));
    } else {
        // expect W.C.P = "V", != "V", same-as W2.C2.P2; or expect W.P = "V".
        const int parts = int(first.count(u'.')) + 1;
        // Parts count dots plus one: "Main.Caption" gives 2 and "Main.Name.Text" gives 3.
        if (parts != 2 && parts != 3) fail(QStringLiteral("unknown expectation \"%1\"").arg(first));
        const Path p = splitPath(first, parts);
        // For W.P, the second part was stored as a control; it moves to property with an empty
        // control, so read asks the window.
        const Path path = parts == 2 ? Path{p.window, QString(), p.control} : p;
        const QString op = c.words.value(1);
        if (op == u"same-as") {
            needArgs(c, 3, 0);
            const Path other = splitPath(c.words[2], 3);
            // Both paths are read in checking mode too, so each must exist and have that property
            // even before the run.
            const QString a = read(path), b = read(other);
            if (!checking_ && a != b)
                fail(QStringLiteral("expected %1 (\"%2\") to equal %3 (\"%4\")").arg(first, a, c.words[2], b));
        } else if (op == u"=" || op == u"!=") {
            needArgs(c, 2, 1);
            const QString found = read(path);
            if (!checking_) compare(c.text(0), found, op == u"=");
        } else {
            fail(QStringLiteral("expected \"=\", \"!=\" or \"same-as\" after %1").arg(first));
        }
    }
}

} // namespace

Runner::Runner(Options options, QTextStream& out) : options_(std::move(options)), out_(out) {}

// Returns false only when the file itself is wrong: a parse error, a bad line, or no scenario line
// first. A scenario that fails while running still returns true and is counted in totals_.
bool Runner::runFile(const QString& path) {
    std::vector<Command> commands;
    try {
        commands = readScript(path);
    } catch (const ParseError& e) {
        out_ << e.what() << Qt::endl;
        return false;
    }
    // Check every line against a scratch program first: names and arguments.
    {
        // The scratch session is separate and is destroyed at the end of this block, before any
        // scenario runs.
        Session scratch(options_);
        for (const Command& c : commands) {
            if (c.verb == u"scenario") {
                if (c.texts.size() != 1 || !c.words.isEmpty()) {
                    out_ << path << ':' << c.line << ": scenario \"NAME\"" << Qt::endl;
                    return false;
                }
                continue;
            }
            try {
                Executor(options_, scratch, true).run(c);
            } catch (const std::exception& e) {
                out_ << path << ':' << c.line << ": " << e.what() << Qt::endl;
                return false;
            }
        }
        // This check comes after the loop, so an error in an earlier line is reported before a
        // missing first scenario line.
        if (commands.empty() || commands.front().verb != u"scenario") {
            out_ << path << ": the file must start with a scenario line" << Qt::endl;
            return false;
        }
    }
    size_t i = 0;
    // Each section, from one scenario line up to the next, runs in a fresh Session. "scenario A,
    // start, scenario B, start" gives two sessions, each started once.
    while (i < commands.size()) {
        const QString name = commands[i].text(0);
        size_t end = i + 1;
        while (end < commands.size() && commands[end].verb != u"scenario") ++end;
        auto session = std::make_unique<Session>(options_);
        // A view is made only when shots are wanted and a factory is given; only then are shots
        // taken and deferred deletes flushed.
        if (!options_.shotsDir.isEmpty() && options_.makeView) session->view = options_.makeView(session->program());
        QString failure;
        // A section stops at its first failing command; the sections after it still run.
        for (size_t k = i + 1; k < end && failure.isEmpty(); ++k) {
            try {
                Executor(options_, *session, false).run(commands[k]);
                // The real windows of closed windows go, as the event loop would let them
                // go before the learner's next action.
                if (session->view) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } catch (const std::exception& e) {
                failure = QStringLiteral("%1:%2: %3").arg(path).arg(commands[k].line).arg(QString::fromUtf8(e.what()));
            }
        }
        if (failure.isEmpty()) {
            ++totals_.passed;
            out_ << name << ": ok" << Qt::endl;
        } else {
            ++totals_.failed;
            out_ << name << ": FAILED " << failure << Qt::endl;
        }
        i = end;
    }
    return true;
}

} // namespace scenario
