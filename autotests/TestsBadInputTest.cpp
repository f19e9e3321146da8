// Hostile input in the tests, on the real widgets: a name of 10 000 characters, right-to-left text,
// combining marks and emoji in the name boxes, and answer boxes filled far beyond their width.
// Nothing crashes or hangs, every total is the one the answers give, and the result windows
// show the name whole without their controls moving.
#include "app/Windows.h"
#include "app/pictures/Pictures.h"
#include "tests/Form23.h"
#include "tests/Preparation.h"
#include "tests/TestB.h"
#include "tests/TestC.h"
#include "tests/TestE40.h"
#include "ui/TestServices.h"
#include "ui/qt/PlatformNotes.h"
#include "ui/qt/QtView.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

#include "Printing.h"

namespace {

using namespace ui;

QStringList warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (qt::isPlatformNote(message)) return;
    // The real field is told the model's old caret before its emptied text; it refuses the
    // caret and keeps its own (the toolkit's order of updates, harmless here).
    if (message.startsWith(u"QLineEdit::setSelection: Invalid start position")) return;
    if (type != QtDebugMsg && type != QtInfoMsg) warnings.append(message);
}

QString longName() {
    QString name;
    for (int i = 0; i < 1000; ++i) name += QStringLiteral("Abdulla%1 ").arg(i % 10);
    return name;  // 10 000 characters
}

struct Name {
    QString text;
    // Whether the real field takes it from the keyboard or a paste: it drops format characters
    // and characters beyond the first plane, so those names are typed into the model instead,
    // as an input method would deliver them.
    bool pastable;
};
const Name Hostile[] = {
    {longName(), true},
    {QStringLiteral("مريم عبدالله"), true},                          // right to left
    {QStringLiteral("Zoe\u0301\u0308\u0323 Nu\u0303n\u0303ez"), true}, // combining marks
    {QStringLiteral("\u202EAziza\u202C Karimova"), false},           // a right-to-left override
    {QStringLiteral("Ali 🙂👩‍🎓🇺🇿"), false},                            // emoji, a joined sequence, a flag
};
constexpr int RightToLeft = 1, EmojiName = 4;

struct TestsBadInput : ::testing::Test {
    TestsBadInput() {
        TestRig rig = makeTestServices();
        clock = rig.clock;
        program = std::make_unique<Program>(std::move(rig.services));
        app::registerWindows(*program);
        view = std::make_unique<qt::QtView>(*program, app::picture);
        program->mainWindow().Show();
        warnings.clear();
        previous = qInstallMessageHandler(collect);
    }
    ~TestsBadInput() override {
        qInstallMessageHandler(previous);
        view.reset();
        program.reset();
    }
    void click(Window& w, const QString& control) {
        Control* c = w.control(control);
        ASSERT_NE(c, nullptr) << control.toStdString();
        ASSERT_TRUE(c->reachable()) << w.name().toStdString() << '.' << control.toStdString();
        w.userClick(*c);
    }
    static QRect designed(const Control& c) {
        return QRect(qRound(c.Left / 15.0), qRound(c.Top / 15.0), qRound(c.Width / 15.0), qRound(c.Height / 15.0));
    }
    // The real widget of a control, found by the place the design gives it.
    template <class W>
    W* widgetOf(Window& w, const Control& c) {
        for (W* child : view->widget(w)->findChildren<W*>())
            if (child->geometry() == designed(c)) return child;
        return nullptr;
    }
    // The window's size and the place of every widget in it.
    std::map<QWidget*, QRect> layout(Window& w) {
        QWidget* window = view->widget(w);
        std::map<QWidget*, QRect> places{{window, QRect(QPoint(), window->size())}};
        for (QWidget* child : window->findChildren<QWidget*>()) places[child] = child->geometry();
        return places;
    }
    // A paste into the real field: the learner's Ctrl+V.
    void paste(QLineEdit* edit, const QString& text) {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    // The field of a drop-down combo box, found by the box's place.
    QLineEdit* fieldOf(Window& w, const Control& box) {
        for (QWidget* child : view->widget(w)->findChildren<QWidget*>())
            if (child->geometry() == designed(box))
                if (QLineEdit* edit = child->findChild<QLineEdit*>()) return edit;
        return nullptr;
    }
    VirtualClock* clock;
    std::unique_ptr<Program> program;
    std::unique_ptr<qt::QtView> view;
    QtMessageHandler previous;
};

TEST_F(TestsBadInput, HostileNamesReachTheResultWindowWholeAndTheTotalStands) {
    const char right[] = "CADBDACBAD";
    std::map<QWidget*, QRect> designedLayout;
    // A plain name first, then each hostile one.
    std::vector<Name> names{{QStringLiteral("Ann"), true}};
    names.insert(names.end(), std::begin(Hostile), std::end(Hostile));
    for (const auto& [name, pastable] : names) {
        SCOPED_TRACE(name.left(20).toStdString());
        click(program->mainWindow(), QStringLiteral("test_b"));
        auto& prep = program->form(tests::Form43);
        if (pastable) paste(widgetOf<QLineEdit>(prep, prep.Text1), name);
        else
            for (QChar ch : name) prep.Text1.userType(ch);
        EXPECT_EQ(prep.Text1.Text.get(), name);
        ASSERT_TRUE(prep.Command2.Enabled);
        click(prep, QStringLiteral("Command2"));
        // Seven right, three wrong.
        for (int page = 0; page < 10; ++page) {
            const int letter = right[page] - 'A';
            const int answer = page < 7 ? letter : (letter + 1) % 4;
            click(program->form(tests::BPages[page]), QStringLiteral("Command%1").arg(answer + 1));
        }
        auto& result = program->form<tests::Form23>();
        ASSERT_TRUE(result.Visible);
        EXPECT_EQ(result.Text11.Text.get(), QStringLiteral("7"));
        EXPECT_EQ(result.Label8.Caption.get(), name);
        EXPECT_EQ(result.Label3.BackColor.get(), tests::BandLit);
        const QImage image = view->render(result);
        EXPECT_EQ(image.width(), qRound(result.ScaleWidth() / 15.0));
        QLabel* shown = widgetOf<QLabel>(result, result.Label8);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), name);
        if (designedLayout.empty()) designedLayout = layout(result);
        else EXPECT_EQ(layout(result), designedLayout);
        click(result, QStringLiteral("Command1"));
    }
    EXPECT_EQ(warnings, QStringList());
}

TEST_F(TestsBadInput, AnswerBoxesFilledFarBeyondTheirWidthScoreZeroAndLeaveTheTotalsSound) {
    const QString flood = QStringLiteral("C") + QString(1999, u' ') + QStringLiteral("مريم Zoe\u0301");
    // Test C: the first window's six boxes flooded, the second window's six answered right.
    click(program->mainWindow(), QStringLiteral("test_c"));
    auto& prepC = program->form(tests::Form44);
    for (QChar ch : Hostile[EmojiName].text) prepC.Text1.userType(ch);
    click(prepC, QStringLiteral("Command2"));
    auto& first = program->form(tests::Form35);
    const auto firstLayout = layout(first);
    for (ComboBox* box : {&first.Combo1, &first.Combo2, &first.Combo3, &first.Combo4, &first.Combo5, &first.Combo6}) {
        paste(fieldOf(first, *box), flood);
        EXPECT_EQ(box->Text.get(), flood);
    }
    // Typed text marks no item as answered.
    EXPECT_EQ(first.Label33.BackColor.get(), ButtonFace);
    EXPECT_EQ(layout(first), firstLayout);
    click(first, QStringLiteral("Command2"));
    auto& second = program->form(tests::Form36);
    const char rightC[] = "BDACDB";
    ComboBox* boxes[] = {&second.Combo1, &second.Combo2, &second.Combo3, &second.Combo4, &second.Combo5, &second.Combo6};
    for (int i = 0; i < 6; ++i) boxes[i]->userPick(rightC[i] - 'A');
    click(second, QStringLiteral("Command2"));
    auto& resultC = program->form<tests::Form37>();
    EXPECT_EQ(first.Text1.Text.get(), QStringLiteral("0"));
    EXPECT_EQ(resultC.Text1.Text.get(), QStringLiteral("6"));
    EXPECT_EQ(resultC.Label7.Caption.get(), Hostile[EmojiName].text);
    click(resultC, QStringLiteral("Command1"));

    // Test E40 (its name box copies every change to the result window): one flooded box on
    // page 1, every other answer right.
    click(program->mainWindow(), QStringLiteral("test_e40"));
    auto& prepE = program->form(tests::Form54);
    paste(widgetOf<QLineEdit>(prepE, prepE.Text1), Hostile[RightToLeft].text);
    click(prepE, QStringLiteral("Command2"));
    auto& e40 = program->form<tests::Form52>();
    const auto e40Layout = layout(e40);
    const char keys[] = "CBABDCAD" "ACBDBCDA" "CDBCABDA" "CADCABBD" "DBACCADB";
    ComboBox* places[] = {&e40.Combo1, &e40.Combo2, &e40.Combo3, &e40.Combo4,
                          &e40.Combo5, &e40.Combo6, &e40.Combo7, &e40.Combo8};
    const char* pageButtons[] = {"Command1", "Command2", "Command3", "Command4", "Command6"};
    for (int page = 0; page < 5; ++page) {
        for (int place = 0; place < 8; ++place) places[place]->userPick(keys[page * 8 + place] - 'A');
        if (page == 0) {
            paste(fieldOf(e40, e40.Combo1), flood);
            EXPECT_EQ(e40.Combo1.Text.get(), flood);
            EXPECT_EQ(layout(e40), e40Layout);
        }
        click(e40, QString::fromLatin1(pageButtons[page]));
    }
    auto& resultE = program->form<tests::Form53>();
    ASSERT_TRUE(resultE.Visible);
    EXPECT_EQ(resultE.Text1.Text.get(), QStringLiteral("39"));
    EXPECT_EQ(resultE.Text3.Text.get(), QStringLiteral("1"));
    EXPECT_EQ(resultE.Text2.Text.get(), QStringLiteral("5"));
    EXPECT_EQ(resultE.Label1.Caption.get(), Hostile[RightToLeft].text);
    QLabel* shown = widgetOf<QLabel>(resultE, resultE.Label1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), Hostile[RightToLeft].text);
    EXPECT_EQ(warnings, QStringList());
}

} // namespace

namespace {

// A name that looks like markup is a name like any other: shown as typed, never read as rich
// text (no heading, no picture loaded from a file).
TEST_F(TestsBadInput, ANameThatLooksLikeMarkupIsShownAsTyped) {
    const QString name = QStringLiteral("<h1>Big</h1><img src=\"/etc/hostname\">");
    click(program->mainWindow(), QStringLiteral("test_b"));
    auto& prep = program->form(tests::Form43);
    paste(widgetOf<QLineEdit>(prep, prep.Text1), name);
    click(prep, QStringLiteral("Command2"));
    for (const auto page : tests::BPages) click(program->form(page), QStringLiteral("Command1"));
    auto& result = program->form<tests::Form23>();
    QLabel* shown = widgetOf<QLabel>(result, result.Label8);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    EXPECT_EQ(shown->text(), name);
}

} // namespace
