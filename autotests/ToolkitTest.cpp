// The toolkit's semantics that window logic relies on.
#include "ui/Collation.h"
#include "ui/Program.h"
#include "ui/RealServices.h"
#include "ui/TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Printing.h"

using namespace ui;

namespace {

// A small window with one of each control the cases need, and a log of its events.
class Sample : public Window {
public:
    static constexpr char Name[] = "Sample";
    explicit Sample(Program& p) : Window(p, Name) {
        Load = [this] { log << "Load"; ++loads; };
        Text1.Change = [this] {
            log << "Change:" + Text1.Text.get() + "@" + QString::number(Text1.SelStart) + "+" +
                       QString::number(Text1.SelLength);
            if (onChange) onChange();
        };
        Text1.KeyPress = [this](int& key) {
            log << "KeyPress:" + QString::number(key);
            if (key == 'x') key = 0;  // the handler may swallow a key
        };
        Text1.KeyUp = [this](int key) { log << "KeyUp:" + QString::number(key); };
        Combo1.Change = [this] { log << "ComboChange"; };
        Combo1.Click = [this] { log << "ComboClick:" + Combo1.Text.get(); };
        Option1.Click = [this] { log << "Option1Click"; };
        Option2.Click = [this] { log << "Option2Click"; };
        Option3.Click = [this] { log << "Option3Click"; };
        Check1.Click = [this] { log << "Check1Click"; };
        Slider1.Change = [this] { log << "SliderChange:" + QString::number(Slider1.Value); };
        Command1.Click = [this] { log << "Command1Click"; };
        Command2.Click = [this] { log << "Command2Click"; };
        Timer1.Tick = [this] { log << "Tick@" + QString::number(program().clock().nowMs()); };
        Label1.Change = [this] { log << "LabelChange"; };
        Unload = [this](int& cancel) { log << "Unload"; cancel = refuseUnload; };
    }
    TextBox Text1{this, "Text1"};
    ComboBox Combo1{this, "Combo1"};
    Frame Frame1{this, "Frame1"};
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    OptionButton Option3{this, "Option3"};  // in the window, not the frame
    CheckBox Check1{this, "Check1"};
    Slider Slider1{this, "Slider1"};
    CommandButton Command1{this, "Command1"};
    CommandButton Command2{this, "Command2"};
    Label Label1{this, "Label1"};
    Timer Timer1{this, "Timer1"};
    // Option buttons on two pages of a tab control.
    TabControl Tabs1{this, "Tabs1"};
    OptionButton Option4{this, "Option4"};
    OptionButton Option5{this, "Option5"};
    OptionButton Option6{this, "Option6"};

    QStringList log;
    int loads = 0;       // a window variable: survives the close box
    int refuseUnload = 0;
    std::function<void()> onChange;

protected:
    void design() override {
        Caption = QStringLiteral("Sample");
        Text1.Text = QStringLiteral("abc");
        Combo1.setItems({QStringLiteral("one"), QStringLiteral("two")});
        Option1.placeIn(&Frame1);
        Option2.placeIn(&Frame1);
        Command2.Default = true;
        Label1.Caption = QStringLiteral("design");
        Timer1.Interval = 100;
        Timer1.Enabled = false;
        Tabs1.Tabs = QStringList{QStringLiteral("first"), QStringLiteral("second")};
        Option4.placeIn(&Tabs1, 0);
        Option5.placeIn(&Tabs1, 0);
        Option6.placeIn(&Tabs1, 1);
    }
};

struct Fixture : ::testing::Test {
    Fixture() {
        TestRig rig = makeTestServices();
        clockPtr = rig.clock;
        boxesPtr = rig.boxes;
        program = std::make_unique<Program>(std::move(rig.services));
        program->add<Sample>();
    }
    Sample& w() { return program->form<Sample>(); }
    VirtualClock* clockPtr;
    ScriptedMessageBoxes* boxesPtr;
    std::unique_ptr<Program> program;
};

TEST_F(Fixture, WindowIsCreatedHiddenOnFirstReferenceAndLoadsOnce) {
    EXPECT_FALSE(program->existing(QStringLiteral("Sample")));
    Sample& s = w();
    EXPECT_FALSE(s.Visible);
    EXPECT_EQ(s.loads, 1);
    w();
    EXPECT_EQ(s.loads, 1);
    // The design's own text set raised no event before Load, and Load came last.
    EXPECT_EQ(s.log.last(), "Load");
}

TEST_F(Fixture, ChangeIsRaisedForDifferentTextsOnlyAndNestsInsideChange) {
    Sample& s = w();
    s.log.clear();
    s.Text1.Text = QStringLiteral("abc");  // the same text
    EXPECT_TRUE(s.log.isEmpty());
    int depth = 0;
    s.onChange = [&] {
        if (++depth == 1) s.Text1.Text = QStringLiteral("nested");
    };
    s.Text1.Text = QStringLiteral("first");
    EXPECT_EQ(s.log, QStringList({"Change:first@0+0", "Change:nested@0+0"}));
    EXPECT_EQ(depth, 2);
}

TEST_F(Fixture, TypingRaisesKeyPressThenTheEditThenChangeThenKeyUp) {
    struct Case { QString start; int selStart, selLength; QString typed; QString text; int caret; QStringList log; };
    const std::vector<Case> cases = {
        {"abc", 3, 0, "d", "abcd", 4, {"KeyPress:100", "Change:abcd@4+0", "KeyUp:100"}},
        {"abc", 1, 2, "Z", "aZ", 2, {"KeyPress:90", "Change:aZ@2+0", "KeyUp:90"}},
        {"abc", 3, 0, "\b", "ab", 2, {"KeyPress:8", "Change:ab@2+0", "KeyUp:8"}},
        {"abc", 0, 3, "\b", "", 0, {"KeyPress:8", "Change:@0+0", "KeyUp:8"}},
        {"abc", 0, 0, "\b", "abc", 0, {"KeyPress:8", "KeyUp:8"}},
        {"abc", 3, 0, "x", "abc", 3, {"KeyPress:120", "KeyUp:0"}},
        {"abc", 3, 0, "\r", "abc", 3, {"KeyPress:13", "KeyUp:13"}},
        {"", 0, 0, "ө", "ө", 1, {"KeyPress:1257", "Change:ө@1+0", "KeyUp:1257"}},
    };
    for (const Case& c : cases) {
        Sample& s = w();
        s.Text1.Text = c.start;
        s.Text1.setSelection(c.selStart, c.selLength);
        s.log.clear();
        for (QChar ch : c.typed) s.Text1.userType(ch);
        EXPECT_EQ(s.Text1.Text.get(), c.text) << c.typed.toStdString();
        EXPECT_EQ(s.Text1.SelStart, c.caret) << c.typed.toStdString();
        EXPECT_EQ(s.log, c.log) << c.typed.toStdString();
    }
}

TEST_F(Fixture, DeleteRemovesTheSelectionOrTheNextCharacterWithoutKeyPress) {
    Sample& s = w();
    s.Text1.Text = QStringLiteral("abc");
    s.Text1.setSelection(1, 0);
    s.log.clear();
    s.Text1.userDelete();
    EXPECT_EQ(s.Text1.Text.get(), "ac");
    EXPECT_EQ(s.log, QStringList({"Change:ac@1+0", "KeyUp:46"}));
}

TEST_F(Fixture, ATextSetByTheProgramPutsTheSelectionAtTheStart) {
    Sample& s = w();
    for (TextField* field : std::initializer_list<TextField*>{&s.Text1, &s.Combo1}) {
        field->Text = QStringLiteral("abcdef");
        field->setSelection(2, 3);
        field->Text = QStringLiteral("ghijkl");
        EXPECT_EQ(field->SelStart, 0) << field->name().toStdString();
        EXPECT_EQ(field->SelLength, 0) << field->name().toStdString();
    }
    // Already so when Change runs.
    s.Text1.setSelection(1, 1);
    s.log.clear();
    s.Text1.Text = QStringLiteral("xyz");
    EXPECT_EQ(s.log, QStringList({"Change:xyz@0+0"}));
}

TEST_F(Fixture, SelectionIsClampedToTheText) {
    Sample& s = w();
    s.Text1.Text = QStringLiteral("abcd");
    s.Text1.SelStart = 2;
    s.Text1.SelLength = 100;
    EXPECT_EQ(s.Text1.SelLength, 2);
    s.Text1.SelStart = 10;
    EXPECT_EQ(s.Text1.SelStart, 4);
    EXPECT_EQ(s.Text1.SelLength, 0);
}

TEST_F(Fixture, ComboClickComesFromAPickOrAListIndexSetWithoutChange) {
    Sample& s = w();
    s.log.clear();
    s.Combo1.userPick(1);
    s.Combo1.ListIndex = 0;
    EXPECT_EQ(s.log, QStringList({"ComboClick:two", "ComboClick:one"}));
    EXPECT_EQ(s.Combo1.Text.get(), "one");
    s.log.clear();
    s.Combo1.Text = QStringLiteral("typed");
    EXPECT_EQ(s.log, QStringList({"ComboChange"}));
}

TEST_F(Fixture, OptionButtonsExcludeEachOtherWithinTheirContainerOnly) {
    Sample& s = w();
    s.log.clear();
    s.Option1.Value = true;   // from code: no Click
    s.Option3.Value = true;   // another container
    EXPECT_TRUE(s.log.isEmpty());
    EXPECT_TRUE(s.Option1.Value);
    s.userClick(s.Option2);
    EXPECT_FALSE(s.Option1.Value);
    EXPECT_TRUE(s.Option2.Value);
    EXPECT_TRUE(s.Option3.Value);
    EXPECT_EQ(s.log, QStringList({"Option2Click"}));
}

TEST_F(Fixture, OptionButtonsExcludeEachOtherPerTabPage) {
    Sample& s = w();
    s.Option4.Value = true;
    s.Option6.Value = true;   // another page
    EXPECT_TRUE(s.Option4.Value);
    s.Option5.Value = true;   // the same page
    EXPECT_FALSE(s.Option4.Value);
    EXPECT_TRUE(s.Option6.Value);
}

TEST_F(Fixture, CheckBoxClicksToggleAndCodeRaisesNothing) {
    Sample& s = w();
    s.log.clear();
    s.Check1.Value = 2;
    EXPECT_TRUE(s.log.isEmpty());
    s.userClick(s.Check1);
    EXPECT_EQ(s.Check1.Value, 0);
    s.userClick(s.Check1);
    EXPECT_EQ(s.Check1.Value, 1);
    EXPECT_EQ(s.log, QStringList({"Check1Click", "Check1Click"}));
}

TEST_F(Fixture, SliderValueFromCodeRaisesChange) {
    Sample& s = w();
    s.log.clear();
    s.Slider1.Value = 30;
    s.Slider1.userSlide(500);  // clamped to Max
    EXPECT_EQ(s.log, QStringList({"SliderChange:30", "SliderChange:100"}));
}

TEST_F(Fixture, FocusStartsOnTheFirstControlAndFocusSelectsAnOption) {
    Sample& s = w();
    s.Show();
    EXPECT_EQ(s.focused(), &s.Text1);
    s.log.clear();
    s.userFocus(s.Option2);
    EXPECT_TRUE(s.Option2.Value);
    EXPECT_EQ(s.log, QStringList({"Option2Click"}));
}

TEST_F(Fixture, EnterPressesTheFocusedButtonElseTheDefaultOne) {
    Sample& s = w();
    s.Show();
    s.log.clear();
    s.userEnter();                // focus on the text box: the default button
    s.userFocus(s.Command1);
    s.userEnter();                // the focused button
    s.Command1.Default = true;    // only one default button
    EXPECT_FALSE(s.Command2.Default);
    s.Command1.Enabled = false;
    s.userFocus(s.Text1);
    s.userEnter();                // the default button is disabled: the field gets Enter
    EXPECT_EQ(s.log, QStringList({"Command2Click", "Command1Click", "KeyPress:13", "KeyUp:13"}));
}

TEST_F(Fixture, HiddenOrDisabledControlsCannotBeClicked) {
    Sample& s = w();
    s.log.clear();
    s.Command1.Visible = false;
    EXPECT_FALSE(s.userClick(s.Command1));
    s.Command1.Visible = true;
    s.Frame1.Enabled = false;
    EXPECT_FALSE(s.userClick(s.Option1));
    EXPECT_TRUE(s.log.isEmpty());
}

TEST_F(Fixture, TimersFireWhileHiddenAndRestartWhenReEnabled) {
    Sample& s = w();
    s.log.clear();
    s.Timer1.Enabled = true;        // at 0: ticks at 100, 200
    clockPtr->advance(250);
    s.Timer1.Enabled = false;       // at 250
    s.Timer1.Enabled = true;        // restarts: next tick at 350, not 300
    clockPtr->advance(110);
    s.Timer1.Interval = 50;         // at 360: restarts at the new interval
    clockPtr->advance(50);
    EXPECT_FALSE(s.Visible);
    EXPECT_EQ(s.log, QStringList({"Tick@100", "Tick@200", "Tick@350", "Tick@410"}));
}

TEST_F(Fixture, VirtualClockFiresTicksOfSeveralTimersInTimeOrder) {
    QStringList order;
    const int a = clockPtr->start(30, [&] { order << "a" + QString::number(clockPtr->nowMs()); });
    clockPtr->start(50, [&] { order << "b" + QString::number(clockPtr->nowMs()); });
    clockPtr->advance(100);
    clockPtr->stop(a);
    clockPtr->advance(50);
    EXPECT_EQ(order, QStringList({"a30", "b50", "a60", "a90", "b100", "b150"}));
    EXPECT_EQ(clockPtr->nowMs(), 150);
}

TEST_F(Fixture, CloseBoxRecreatesControlsAsDesignedAndKeepsWindowVariables) {
    Sample& s = w();
    s.Show();
    s.Text1.Text = QStringLiteral("changed");
    s.Combo1.AddItem(QStringLiteral("three"));
    s.Timer1.Enabled = true;
    s.userClose();
    EXPECT_FALSE(s.Visible);
    EXPECT_FALSE(s.Timer1.running());
    EXPECT_FALSE(program->existing(QStringLiteral("Sample")));
    Sample& again = w();  // the next reference
    EXPECT_EQ(&again, &s);
    EXPECT_EQ(s.Text1.Text.get(), "abc");
    EXPECT_EQ(s.Combo1.ListCount(), 2);
    EXPECT_FALSE(s.Timer1.Enabled);
    EXPECT_EQ(s.loads, 2);
}

TEST_F(Fixture, UnloadCanBeCancelled) {
    Sample& s = w();
    s.Show();
    s.refuseUnload = 1;
    s.userClose();
    EXPECT_TRUE(s.Visible);
    EXPECT_TRUE(program->existing(QStringLiteral("Sample")));
}

TEST_F(Fixture, MessageBoxesTakeQueuedRepliesAndRecordEveryBox) {
    boxesPtr->answers.push_back(MsgResult::No);
    EXPECT_EQ(program->msgBox(QStringLiteral("Sure?"), MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(program->msgBox(QStringLiteral("Done")), MsgResult::OK);
    ASSERT_EQ(boxesPtr->shown.size(), 2u);
    EXPECT_EQ(boxesPtr->shown[0].caption, "Tensario 7.0");
    EXPECT_TRUE(boxesPtr->failure.isEmpty());
    program->msgBox(QStringLiteral("Unanswered"), MsgButtons::YesNo);
    EXPECT_FALSE(boxesPtr->failure.isEmpty());
}

TEST_F(Fixture, EndingTheProgramHidesEveryWindowAndStopsItsTimers) {
    Sample& s = w();
    s.Show();
    s.Timer1.Enabled = true;
    program->end();
    EXPECT_TRUE(program->ended());
    EXPECT_FALSE(s.Visible);
    EXPECT_EQ(clockPtr->running(), 0);
}

TEST_F(Fixture, FakeWebViewCompletesNavigationAfter100Ms) {
    FakeWebEngine web(*clockPtr);
    QStringList events;
    web.navigateComplete = [&] { events << "nav:" + web.locationUrl(); };
    web.downloadComplete = [&] { events << "done"; };
    web.redirects[QStringLiteral("http://a")] = QStringLiteral("http://a/");
    web.navigate(QStringLiteral("http://a"));
    EXPECT_TRUE(web.busy());
    clockPtr->advance(99);
    EXPECT_TRUE(events.isEmpty());
    clockPtr->advance(1);
    web.navigate(QStringLiteral("http://b"));
    clockPtr->advance(100);
    web.goBack();
    clockPtr->advance(100);
    EXPECT_EQ(web.locationName(), "Page http://a/");
    web.refresh();
    web.stop();
    clockPtr->advance(200);
    EXPECT_FALSE(web.busy());
    EXPECT_EQ(events, QStringList({"nav:http://a/", "done", "nav:http://b", "done", "nav:http://a/", "done"}));
}

TEST(Collation, SortsCaseInsensitivelyIgnoringApostrophesWithYoAsYe) {
    struct Case { const char* before; const char* after; };
    const Case cases[] = {
        {"bog'lamoq", "bo'lmoq"},
        {"тоёуу", "токуу"},
        {"abide", "Arise"},
        {"(по)сеять", "бросать"},
        {"бросать", "бросать 2"},
        {"\\йлъъ", "алып кел\\\\"},
        {"zarhallamoq", "абажур"},
        {"be", "bear"},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.before), b = QString::fromUtf8(c.after);
        EXPECT_TRUE(listTextLess(a, b)) << c.before << " < " << c.after;
        EXPECT_FALSE(listTextLess(b, a)) << c.after << " !< " << c.before;
    }
}

// Sorting a list orders it as comparing every pair in full would, including texts that agree
// on their first letters, end early, begin with apostrophes or differ only in case or ё.
TEST(Collation, SortingAListAgreesWithComparingInFull) {
    const QStringList letters = QString::fromUtf8("a A b ' \u2019 1 е ё Ё ж ү ( \\").split(u' ')
                                << QStringLiteral(" ") << QString(QChar(0));
    QStringList texts = QString::fromUtf8(",a,a',Ё,'a,aaa,aaab,aaaa,aab").split(u',');
    quint32 seed = 7;
    for (int i = 0; i < 600; ++i) {
        QString t;
        seed = seed * 1103515245u + 12345u;
        for (int n = int(seed >> 16) % 7; n > 0; --n) {
            seed = seed * 1103515245u + 12345u;
            t += letters[qsizetype((seed >> 16) % quint32(letters.size()))];
        }
        texts.append(t);
    }
    QStringList expected = texts;
    std::stable_sort(expected.begin(), expected.end(), listTextLess);
    sortListTexts(texts);
    EXPECT_EQ(texts, expected);
}

// ---- The colour file's reading and writing ---------------------------------------------------

struct Files : ::testing::Test {
    QTemporaryDir dir;
    RealTextFiles files;
    QString path(const char* name) const { return dir.path() + u'/' + QLatin1String(name); }
    void put(const char* name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(Files, ReadsLinesWithAnyLineEnd) {
    put("a.txt", "&HC0C0FF\r\nsecond\nthird\rlast");
    EXPECT_EQ(files.readLines(path("a.txt")).value(),
              QStringList({"&HC0C0FF", "second", "third", "last"}));
}

TEST_F(Files, DamagedOrMissingFilesReadAsNothingOrAsBytes) {
    put("binary.txt", QByteArray("\x00\xff\xfe&H", 5));
    EXPECT_EQ(files.readLines(path("binary.txt")).value().join(QString()).size(), 5);
    put("huge.txt", QByteArray(RealTextFiles::MaxBytes + 1, 'x'));
    EXPECT_FALSE(files.readLines(path("huge.txt")).has_value());
    QDir(dir.path()).mkdir(QStringLiteral("folder.txt"));
    EXPECT_FALSE(files.readLines(path("folder.txt")).has_value());
    EXPECT_FALSE(files.readLines(path("missing.txt")).has_value());
}

TEST_F(Files, ReplaceWritesExactBytesAndMakesTheDirectoryOnlyWhenAsked) {
    for (bool makeDirectory : {true, false}) {
        const QString folder = dir.path() + (makeDirectory ? QStringLiteral("/own") : QStringLiteral("/named"));
        const QString target = folder + QStringLiteral("/system32/color.txt");
        EXPECT_EQ(files.replace(target, "&HFFC0FF\r\n", makeDirectory), makeDirectory);
        EXPECT_EQ(QFileInfo::exists(folder), makeDirectory);
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/system32")));
        ASSERT_TRUE(files.replace(target, "&HC0C0FF\r\n", makeDirectory));
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("&HC0C0FF\r\n"));
    }
}

TEST_F(Files, AFailedReplaceLeavesTheOldFileWhole) {
    put("color.txt", "&HC0C0FF\r\n");
    // The temporary file's name is taken by a directory: the write cannot start.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("color.txt") + RealTextFiles::TempSuffix));
    EXPECT_FALSE(files.replace(path("color.txt"), "&HFFC0FF\r\n"));
    // A path below a plain file cannot be written either.
    EXPECT_FALSE(files.replace(path("color.txt") + QStringLiteral("/inner.txt"), "&HFFC0FF\r\n"));
    QFile f(path("color.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("&HC0C0FF\r\n"));
}

} // namespace
