// The random learner on a small program with one planted fault at a time: it finds each kind
// of fault a learner would meet, cuts the run down to the few actions that matter, and writes a
// scenario that fails on the faulty program and passes once the fault is mended. On the sound
// program it finds nothing.
#include "tools/randomuse/Driver.h"
#include "tools/randomuse/Shrink.h"
#include "tools/scenario/Runner.h"
#include "ui/Design.h"
#include "ui/Program.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Printing.h"

namespace planted {

using namespace ui;
using namespace ui::design;

// A small program of four windows is built with a single global switch that plants one fault at a
// time, and the random-use driver, shrinker and scenario runner are then pointed at it. Every
// handler reads planted::fault when it runs, so each test sets the fault before it creates a
// driver or runner. firstFailure tries seeds in order and keeps the first failing outcome. The
// cases table pairs each planted fault with the failure kind the driver must report. The last test
// replays each shrunk run as a scenario file, under the fault and then without it.
enum class Fault {
    None,
    ShowsMainBeside,   // a way out shows the main window and leaves its own window shown
    ShowsNothing,      // a way out hides its window and shows none
    Ends,              // a dialog's button ends the program
    CountsHidden,      // a hidden window's countdown goes on
    TotalTooHigh,      // a result window shows eleven right of ten
    HalfColourLine,    // the colour file is written without its line end
};
// Shared by every window's handlers and by all the tests, which reset it before each run; a later
// test inherits whatever value the previous one left.
Fault fault = Fault::None;

class Main : public Window {
    UI_FORM(Main);
    UI_CONTROL(MenuItem, view);
    UI_MENU(pink, view);
    UI_CONTROL(CommandButton, Command1);
    UI_CONTROL(CommandButton, Command2);
    UI_CONTROL(CommandButton, Command3);
protected:
    void design() override {
        *this << caption("Main") << noControlBox;
        view << caption("View");
        pink << caption("Pink");
        Command1 << caption("Dialog");
        Command2 << caption("Timed");
        Command3 << caption("Quit");
    }
private:
    // The path hangs on the Windir variable of the program's environment, so Load and pink.Click
    // write and read the same file.
    QString colourFile() {
        return *program().environment().variable(QStringLiteral("Windir")) + QStringLiteral("/system32/color.txt");
    }
};

class Dialog : public Window {
    UI_FORM(Dialog);
    UI_CONTROL(CommandButton, Command1);
    UI_CONTROL(CommandButton, Command2);
protected:
    void design() override {
        *this << caption("Dialog");
        Command1 << caption("OK") << isDefault;
        Command2 << caption("Cancel") << isCancel;
    }
};

class Timed : public Window {
    UI_FORM(Timed);
    UI_CONTROL(Label, Label1);
    UI_CONTROL(CommandButton, Command1);
    UI_CONTROL(Timer, Timer1);
    int seconds = 10;
protected:
    void design() override {
        *this << caption("Timed") << noControlBox;
        Label1 << caption("00:10");
        Command1 << caption("Close");
        Timer1 << interval(1000) << disabled;
    }
};

class Form23 : public Window {
    UI_FORM(Form23);
    UI_CONTROL(TextBox, Text11);
    UI_CONTROL(Label, Label5);
    UI_CONTROL(Label, Label4);
    UI_CONTROL(Label, Label3);
    UI_CONTROL(Label, Label2);
    UI_CONTROL(CommandButton, Command1);
protected:
    void design() override {
        *this << caption("Total") << noControlBox;
        Text11 << text("0") << locked;
        Command1 << caption("OK");
    }
};

Main::Main(Program& p) : Window(p, Name) {
    Load = [this] {
        const std::optional<QStringList> lines = program().files().readLines(colourFile());
        // The lines are joined with nothing between them, so the pink colour comes back on load
        // only when that joined text is exactly the literal.
        if (lines && lines->join(QString()) == u"&HC0C0FF") BackColor = 0xC0C0FF;
    };
    pink.Click = [this] {
        // Under HalfColourLine the same colour text is written without the CRLF that ends it in
        // the sound program.
        program().files().replace(colourFile(), fault == Fault::HalfColourLine ? "&HC0C0FF" : "&HC0C0FF\r\n");
        BackColor = 0xC0C0FF;
        pink.Checked = true;
    };
    Command1.Click = [this] {
        Hide();
        program().form<Dialog>().Show();
    };
    Command2.Click = [this] {
        Hide();
        Timed& t = program().form<Timed>();
        t.Show();
        t.Timer1.Enabled = true;
    };
    Command3.Click = [this] { program().end(); };
}

Dialog::Dialog(Program& p) : Window(p, Name) {
    // Runs whenever the dialog unloads, so any way of closing it other than its buttons still
    // brings the main window back.
    Unload = [this](int&) { program().mainWindow().Show(); };
    Command1.Click = [this] {
        Hide();
        Form23& result = program().form<Form23>();
        result.Show();
        // The sound total is 7; the planted one is 11, beyond the ten items.
        result.Text11.Text = fault == Fault::TotalTooHigh ? QStringLiteral("11") : QStringLiteral("7");
        result.Label3.BackColor = 0x80000009;
    };
    Command2.Click = [this] {
        // Each planted way-out fault takes the place of the default path; Hide must come before
        // showing the main window, so that only one window is left shown.
        switch (fault) {
        case Fault::ShowsMainBeside:
            program().mainWindow().Show();
            return;
        case Fault::ShowsNothing:
            Hide();
            return;
        case Fault::Ends:
            program().end();
            return;
        default:
            Hide();
            program().mainWindow().Show();
        }
    };
}

Timed::Timed(Program& p) : Window(p, Name) {
    Timer1.Tick = [this] {
        // In the sound program the first tick after the window is hidden stops the timer and
        // rearms the count at 10, so the next visit starts again from 00:10; under CountsHidden
        // the count keeps running while hidden.
        if (!Visible && fault != Fault::CountsHidden) {
            Timer1.Enabled = false;
            seconds = 10;
            return;
        }
        // Floors at zero. After three ticks seconds is 7 and the label reads 00:07, because arg
        // pads to two digits with '0'.
        if (seconds > 0) --seconds;
        Label1.Caption = QStringLiteral("00:%1").arg(seconds, 2, 10, QLatin1Char('0'));
    };
    Command1.Click = [this] {
        Hide();
        program().mainWindow().Show();
    };
}

Form23::Form23(Program& p) : Window(p, Name) {
    Command1.Click = [this] {
        Hide();
        program().mainWindow().Show();
    };
}

void registerWindows(Program& program) {
    program.addMain<Main>();
    program.add<Dialog>();
    program.add<Timed>();
    program.add<Form23>();
}

} // namespace planted

namespace {

using planted::Fault;
using namespace randomuse;

// Only the window registration is set; every other driver option keeps its default.
Options plantedOptions() {
    Options o;
    o.registerWindows = planted::registerWindows;
    return o;
}

// The first failure of a few seeds of random use.
Outcome firstFailure(Fault fault, int actions = 600) {
    // Seeds 1 to 6 are tried, each with a fresh driver. The first failing outcome is returned, or
    // the sixth seed's outcome if none fails.
    planted::fault = fault;
    Outcome last;
    for (quint64 seed = 1; seed <= 6; ++seed) {
        Driver driver(plantedOptions(), false);
        last = driver.generate(seed, actions);
        if (last.failure) break;
    }
    return last;
}

struct Case {
    const char* name;
    Fault fault;
    const char* kind;
};

// Each kind is compared against Outcome::failure->kind exactly, so it must match the text the
// driver reports.
const Case Cases[] = {
    {"a way out that leaves its window shown beside the main window", Fault::ShowsMainBeside, "hub"},
    {"a way out that shows no window", Fault::ShowsNothing, "no window"},
    {"a dialog that ends the program", Fault::Ends, "end"},
    {"a hidden window that counts down", Fault::CountsHidden, "countdown Timed"},
    {"a total beyond the number of items", Fault::TotalTooHigh, "total Form23"},
    {"a colour file without its line end", Fault::HalfColourLine, "colour"},
};

TEST(RandomUse, FindsNothingInASoundProgram) {
    const Outcome o = firstFailure(Fault::None, 3000);
    // gtest evaluates the streamed message only when the expectation fails, so failure is
    // dereferenced only when it holds a value.
    EXPECT_FALSE(o.failure) << o.failure->message.toStdString() << " at " << o.failedAt;
    // No failure means the whole budget of 3000 actions was performed.
    EXPECT_EQ(o.performed, 3000);
    EXPECT_GT(o.virtualMs, 0);
}

TEST(RandomUse, FindsEveryKindOfFault) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = firstFailure(c.fault);
        ASSERT_TRUE(o.failure);
        EXPECT_EQ(o.failure->kind, QString::fromLatin1(c.kind)) << o.failure->message.toStdString();
        // The run stops at the failing action, so the failure index is the last recorded action.
        EXPECT_EQ(o.failedAt, int(o.actions.size()) - 1);
    }
}

TEST(RandomUse, ASeedPlaysTheSameRunEveryTime) {
    planted::fault = Fault::None;
    Driver a(plantedOptions(), false), b(plantedOptions(), false);
    // Two separate drivers given seed 7 must produce the same action lines and the same final
    // digest.
    const Outcome one = a.generate(7, 800), two = b.generate(7, 800);
    ASSERT_EQ(one.actions.size(), two.actions.size());
    for (size_t i = 0; i < one.actions.size(); ++i) EXPECT_EQ(one.actions[i].line(), two.actions[i].line());
    EXPECT_EQ(one.digest, two.digest);
    // And its actions, replayed, end in the same state.
    Driver c(plantedOptions(), false);
    // A third driver that replays the recorded actions, rather than generating them, must reach
    // the same digest.
    EXPECT_EQ(c.replay(one.actions).digest, one.digest);
}

TEST(RandomUse, ActionsReadBackFromTheirScenarioLines) {
    Action typed;
    typed.verb = Verb::Type;
    typed.window = QStringLiteral("Form42");
    typed.control = QStringLiteral("Text1");
    // The text mixes quotes, backslashes, a tab, non-Latin and emoji characters and control
    // characters, which line() must escape and fromLine() must undo.
    typed.text = QStringLiteral("a\"b\\c\tд😀\x01\r");
    Action select = typed;
    select.verb = Verb::Select;
    select.n = 2;
    select.m = 5;
    Action wait;
    wait.verb = Verb::Wait;
    wait.n = 600000;
    // Each action must parse back from its own line and print the identical line again.
    for (const Action& a : {typed, select, wait}) {
        const std::optional<Action> back = Action::fromLine(a.line());
        ASSERT_TRUE(back) << a.line().toStdString();
        EXPECT_EQ(back->line(), a.line());
    }
    // Identical lines alone would not show that the text field itself came back unchanged, so it
    // is compared directly.
    EXPECT_EQ(Action::fromLine(typed.line())->text, typed.text);
}

// Found, cut down, written as a scenario: the scenario fails on the faulty program at its
// expectation and passes once the fault is mended.
TEST(RandomUse, AFailureShrinksToAScenarioThatFailsUntilTheFaultIsMended) {
    // One directory serves every case; planted.scn is overwritten on each pass.
    QTemporaryDir dir;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = firstFailure(c.fault);
        ASSERT_TRUE(o.failure);
        // Keeps the actions up to and including the failing one and drops anything recorded after
        // it.
        std::vector<Action> failing(o.actions.begin(), o.actions.begin() + o.failedAt + 1);
        QString log;
        QTextStream logStream(&log);
        // The oracle replays each candidate on a fresh driver and reports whether it failed, with
        // which kind and at which index. shrink is given the original kind so that it can keep to
        // that same failure.
        Shrinker shrinker(
            [](const std::vector<Action>& actions) {
                Driver d(plantedOptions(), false);
                const Outcome r = d.replay(actions);
                return Verdict{bool(r.failure), r.failure ? r.failure->kind : QString(), r.failedAt};
            },
            logStream);
        const std::vector<Action> small = shrinker.shrink(failing, o.failure->kind);
        // Every planted fault must be reachable in four actions or fewer.
        EXPECT_LE(small.size(), 4u);
        EXPECT_LE(small.size(), failing.size());

        const QString text = Driver(plantedOptions(), false).scenario(small, QStringLiteral("planted"));
        const QString file = dir.filePath(QStringLiteral("planted.scn"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        f.close();
        // The same file must record exactly one failed expectation under the fault and none once
        // the fault is mended. runFile must succeed both times, so the failure shows only in the
        // totals.
        for (const bool mended : {false, true}) {
            // Mended runs last, so planted::fault is left at None after each case.
            planted::fault = mended ? Fault::None : c.fault;
            QString out;
            QTextStream stream(&out);
            scenario::Options options;
            options.registerWindows = planted::registerWindows;
            scenario::Runner runner(options, stream);
            ASSERT_TRUE(runner.runFile(file)) << out.toStdString();
            EXPECT_EQ(runner.totals().failed, mended ? 0 : 1) << text.toStdString() << out.toStdString();
        }
    }
}

} // namespace
