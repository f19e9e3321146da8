// The Qt side on real widgets (offscreen platform): user input reaches the model in the
// toolkit's order, and model changes reach the widgets.
#include "app/Form64.h"
#include "app/Windows.h"
#include "dictionary/Form48.h"
#include "info/frmBrowser.h"
#include "tests/Difficult.h"
#include "tests/Items.h"
#include "app/pictures/Pictures.h"
#include "ui/TestServices.h"
#include "ui/qt/FontFaces.h"
#include "ui/qt/QtView.h"
#include "ui/qt/WidgetView.h"
#include "ui/qt/ComboBoxView.h"

#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QLabel>
#include <QRadioButton>
#include <QCheckBox>
#include <QSlider>
#include <QProgressBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QGroupBox>
#include <QPointer>
#include <QSet>
#include <QPushButton>
#include <QTest>
#include <QElapsedTimer>
#include <cstdio>
#include <gtest/gtest.h>

#include "Printing.h"

using namespace ui;

namespace {

class Typing : public Window {
public:
    static constexpr char Name[] = "Typing";
    explicit Typing(Program& p) : Window(p, Name) {
        Combo1.KeyPress = [this](int& key) {
            // A key beyond the first plane is one character of two UTF-16 units.
            const char32_t typed = char32_t(key);
            log << QStringLiteral("KeyPress:") + QString::fromUcs4(&typed, 1);
        };
        Combo1.Change = [this] {
            log << QStringLiteral("Change:%1@%2").arg(Combo1.Text.get()).arg(Combo1.SelStart);
            // Completes to the first item starting with the text, selecting the tail.
            const int n = Combo1.Text.get().size();
            for (const QString& item : Combo1.List())
                if (item.startsWith(Combo1.Text.get())) {
                    Combo1.Text = item;
                    Combo1.SelStart = n;
                    Combo1.SelLength = item.size();
                    break;
                }
        };
        Combo1.Click = [this] { log << QStringLiteral("Click:%1").arg(Combo1.Text.get()); };
    }
    ComboBox Combo1{this, "Combo1"};
    QStringList log;
protected:
    void design() override {
        Width = 4000;
        Height = 2000;
        Combo1.move(100, 100, 3000, 360);
        Combo1.Text = QStringLiteral("zz");
        Combo1.setItems({QStringLiteral("apple"), QStringLiteral("өрүк")});
    }
};

// The first drop-down combo box among a window's widgets.
qt::DropDownCombo* dropDown(QWidget* window) { return window->findChild<qt::DropDownCombo*>(); }

// One control of each kind the later windows use, in a frame and on the pages of a tab control.
class Kinds : public Window {
public:
    static constexpr char Name[] = "Kinds";
    explicit Kinds(Program& p) : Window(p, Name) {
        Option1.Click = [this] { log << QStringLiteral("Option1"); };
        Check1.Click = [this] { log << QStringLiteral("Check1"); };
        Slider1.Change = [this] { log << QStringLiteral("Slider1:%1").arg(Slider1.Value); };
        Tabs.Change = [this] { log << QStringLiteral("Tab:%1").arg(Tabs.Tab); };
        Frame1.MouseMove = [this] { log << QStringLiteral("Frame1Move"); };
        InFrame1.MouseMove = [this] { log << QStringLiteral("InFrame1Move"); };
        MouseMove = [this] { log << QStringLiteral("FormMove"); };
    }
    Frame Frame1{this, "Frame1"};
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    Label InFrame1{this, "InFrame1"};
    CheckBox Check1{this, "Check1"};
    TabControl Tabs{this, "Tabs"};
    Label OnPage1{this, "OnPage1"};
    Slider Slider1{this, "Slider1"};
    ProgressBar Bar1{this, "Bar1"};
    ListBox List1{this, "List1"};
    QStringList log;
protected:
    void design() override {
        Width = 6000;
        Height = 5000;
        Frame1.move(100, 100, 2500, 1500);
        Frame1.Caption = QStringLiteral("Choose");
        Option1.placeIn(&Frame1);
        Option2.placeIn(&Frame1);
        Option1.move(120, 300, 2000, 300);
        Option1.Caption = QStringLiteral("one");
        Option2.move(120, 700, 2000, 300);
        Option2.Caption = QStringLiteral("two");
        InFrame1.placeIn(&Frame1);
        InFrame1.move(120, 1100, 2000, 255);
        InFrame1.Caption = QStringLiteral("a label");
        Check1.move(2800, 100, 2000, 300);
        Check1.Caption = QStringLiteral("tick");
        Tabs.move(100, 1800, 5000, 2000);
        Tabs.Tabs = QStringList{QStringLiteral("First"), QStringLiteral("Second")};
        OnPage1.placeIn(&Tabs, 1);
        OnPage1.move(300, 900, 2000, 300);
        OnPage1.Caption = QStringLiteral("on the second page");
        Slider1.move(2800, 600, 2000, 400);
        Bar1.move(2800, 1100, 2000, 300);
        Bar1.Value = 40;
        List1.move(100, 3900, 3000, 900);
        List1.TabStops = std::vector<int>{40};
        List1.setItems({QStringLiteral("1\tabide"), QStringLiteral("2\tarise")});
    }
};

// One button whose handler closes a window by its close box and shows it again, before the
// event loop has run.
class Reopener : public Window {
public:
    static constexpr char Name[] = "Reopener";
    explicit Reopener(Program& p) : Window(p, Name) {
        Command1.Click = [this] {
            target->userClose();
            target->Show();
        };
    }
    Window* target = nullptr;
    CommandButton Command1{this, "Command1"};
protected:
    void design() override {
        Command1.move(100, 100, 1500, 400);
        Command1.Caption = QStringLiteral("Reopen");
    }
};

struct QtSide : ::testing::Test {
    QtSide() {
        TestRig rig = makeTestServices();
        clock_ = rig.clock;
        program = std::make_unique<Program>(std::move(rig.services));
        app::registerWindows(*program);
        program->add<Typing>();
        program->add<Kinds>();
        program->add<Reopener>();
        view = std::make_unique<qt::QtView>(*program, app::picture);
        view->closeRequested = [](Window& w) { w.userClose(); };
    }
    ~QtSide() override {
        view.reset();
        program.reset();
    }
    app::Form64& main() {
        auto& w = program->form<app::Form64>();
        w.Show();
        return w;
    }
    template <class W>
    W* find(Window& window, const QString& text) {
        for (W* w : view->widget(window)->findChildren<W*>()) {
            if constexpr (std::is_same_v<W, QPushButton>) { if (w->text() == text) return w; }
            else if constexpr (std::is_same_v<W, QLabel>) { if (w->text() == text) return w; }
        }
        return nullptr;
    }
    VirtualClock* clock_;
    std::unique_ptr<Program> program;
    std::unique_ptr<qt::QtView> view;
};

TEST_F(QtSide, AClickOnTheRealButtonReachesItsHandler) {
    app::Form64& w = main();
    QPushButton* quit = find<QPushButton>(w, QStringLiteral("Quit"));
    ASSERT_NE(quit, nullptr);
    QTest::mouseClick(quit, Qt::LeftButton);
    EXPECT_TRUE(program->ended());
}

TEST_F(QtSide, AMenuShortcutFires) {
    app::Form64& w = main();
    QWidget* window = view->widget(w);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Q,
                    Qt::ControlModifier);
    EXPECT_TRUE(program->ended());
}

TEST_F(QtSide, ATimerTickUpdatesTheRealLabel) {
    main();
    clock_->advance(50 * 50);
    auto* w = find<QLabel>(program->mainWindow(), QStringLiteral("Better to do well than to say well"));
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(w && w->isVisible());
}

TEST_F(QtSide, TypingIntoTheRealComboRaisesKeyPressThenChangeWithTheSelection) {
    auto& t = program->form<Typing>();
    t.Show();
    auto* combo = dropDown(view->widget(t));
    ASSERT_NE(combo, nullptr);
    combo->edit()->selectAll();
    QTest::keyClick(combo, Qt::Key_A);
    EXPECT_EQ(t.log, QStringList({"KeyPress:a", "Change:a@1", "Change:apple@0"}));
    EXPECT_EQ(combo->edit()->text(), "apple");
    EXPECT_EQ(combo->edit()->selectedText(), "pple");
    EXPECT_EQ(t.Combo1.SelStart, 1);
    // A Cyrillic letter sent as text, the way a Kyrgyz layout delivers it.
    t.log.clear();
    combo->edit()->selectAll();
    QTest::sendKeyEvent(QTest::Press, combo, Qt::Key_unknown, QStringLiteral("ө"), Qt::NoModifier);
    EXPECT_EQ(t.log.value(0), "KeyPress:ө");
    EXPECT_EQ(t.Combo1.Text.get(), "өрүк");
    EXPECT_EQ(combo->edit()->selectedText(), "рүк");
}

TEST_F(QtSide, APickFromTheRealListRaisesClickWithoutChange) {
    auto& t = program->form<Typing>();
    t.Show();
    auto* combo = dropDown(view->widget(t));
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    auto* list = combo->findChild<QListView*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(t.log, QStringList({"Click:өрүк"}));
    EXPECT_EQ(combo->edit()->text(), "өрүк");
    // The arrow keys pick too, the list closed.
    t.log.clear();
    QTest::keyClick(combo->edit(), Qt::Key_Up);
    EXPECT_EQ(t.log, QStringList({"Click:apple"}));
    EXPECT_EQ(t.Combo1.ListIndex, 0);
}

TEST_F(QtSide, APasteReachesTheModelAndTabStillMovesTheFocus) {
    app::Form64& w = main();
    QWidget* window = view->widget(w);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit* edit = nullptr;
    for (auto* box : window->findChildren<qt::DropDownCombo*>())
        if (box->isVisible()) edit = box->edit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("sing"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Combo1.Text.get(), "sing");
    EXPECT_EQ(w.Text1.Text.get(), "sang");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), edit);
    EXPECT_NE(w.focused(), &w.Combo1);
}

// A paste longer than a field holds, into the main window's lookup box on the real widgets:
// it is cut at 32 767 characters and ends as typing those characters one by one ends. The
// time it takes is printed (it once grew with the square of the length).
TEST_F(QtSide, ALongPasteEndsAsTypingItAndIsCutWhereTheFieldIsFull) {
    constexpr int FieldHolds = 32767;
    QString text = QStringLiteral("sing");
    while (text.size() < 40000) text += QStringLiteral(", sang, sung; пел, ъ\\ ");
    // Typed on the model alone: the state to reach.
    auto typedProgram = std::make_unique<Program>(makeTestServices().services);
    app::registerWindows(*typedProgram);
    auto& typed = typedProgram->form<app::Form64>();
    typed.Show();
    typed.Combo1.setSelection(0, int(typed.Combo1.Text.get().size()));
    for (QChar ch : text.left(FieldHolds)) typed.Combo1.userType(ch);

    app::Form64& w = main();
    QWidget* window = view->widget(w);
    QApplication::setActiveWindow(window);
    QLineEdit* edit = dropDown(window)->edit();
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("[ time     ] a paste of %d characters into Form64.Combo1: %.3f s\n", int(text.size()), seconds);

    EXPECT_EQ(w.Combo1.Text.get().size(), FieldHolds);
    // Compared without printing 32 767 characters.
    EXPECT_TRUE(w.Combo1.Text.get() == typed.Combo1.Text.get());
    EXPECT_EQ(w.Combo1.SelStart, typed.Combo1.SelStart);
    EXPECT_EQ(w.Combo1.SelLength, typed.Combo1.SelLength);
    EXPECT_EQ(w.typedLength, typed.typedLength);
    TextBox* boxes[] = {&w.Text1, &w.Text2, &w.Text3, &w.Text4, &w.Text5, &w.Text6, &w.Text7};
    TextBox* typedBoxes[] = {&typed.Text1, &typed.Text2, &typed.Text3, &typed.Text4, &typed.Text5, &typed.Text6, &typed.Text7};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(boxes[i]->Text.get(), typedBoxes[i]->Text.get()) << boxes[i]->name().toStdString();
    EXPECT_EQ(w.Text1.Text.get(), "sang");
    // The real field shows the model's end state.
    EXPECT_TRUE(edit->text() == w.Combo1.Text.get());
    EXPECT_EQ(edit->cursorPosition(), w.Combo1.SelStart + w.Combo1.SelLength);
}

// Counts the warnings Qt prints while it lives.
class WarningCounter {
public:
    WarningCounter() : previous_(qInstallMessageHandler(&WarningCounter::handle)) { count_ = 0; }
    ~WarningCounter() { qInstallMessageHandler(previous_); }
    int count() const { return count_; }
private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtWarningMsg) return;
        ++count_;
        std::fprintf(stderr, "warning: %s\n", qPrintable(message));
    }
    inline static int count_ = 0;
    QtMessageHandler previous_;
};

// In the main window the typed length may run past the text ("be", select all, "b": three
// typed, one left); the selection asked of the real field stays within its text.
TEST_F(QtSide, ASelectionBeyondTheTextNeverReachesTheRealField) {
    app::Form64& w = main();
    QLineEdit* edit = dropDown(view->widget(w))->edit();
    WarningCounter warnings;
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("be"));
    EXPECT_EQ(w.Text1.Text.get(), "was, were");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("b"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("re"));
    EXPECT_EQ(warnings.count(), 0);
    EXPECT_EQ(edit->text(), w.Combo1.Text.get());
    EXPECT_EQ(edit->cursorPosition(), w.Combo1.SelStart + w.Combo1.SelLength);
}

// The real one-line field of a text box, found by its model control.
QLineEdit* fieldOf(QWidget* window, const TextBox& box) {
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->isVisible() && e->text() == box.Text.get()) return e;
    return nullptr;
}

// The pixels of a field's column at its caret that are darker than its ground.
int caretPixels(QLineEdit* edit) {
    const QImage image = edit->grab().toImage();
    const int x = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    int dark = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        if (x >= 0 && x < image.width() && qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
}

// The result boxes are locked: the learner can reach them, move the caret, scroll, select
// and copy, and cannot change them.
TEST_F(QtSide, ALockedResultBoxLetsTheLearnerReadSelectAndCopyButNotEdit) {
    app::Form64& w = main();
    QWidget* window = view->widget(w);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString translation = QStringLiteral("a translation much longer than the box is wide, word after word after word");
    w.Text4.Text = translation;
    QLineEdit* edit = fieldOf(window, w.Text4);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(w.Text4.Locked);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(w.focused(), &w.Text4);

    // The caret moves, shows, and the box scrolls to it.
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(w.Text4.SelStart, translation.size());
    EXPECT_GT(caretPixels(edit), 0);
    const int endX = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    EXPECT_GE(endX, 0);
    EXPECT_LT(endX, edit->width());
    QTest::keyClick(edit, Qt::Key_Home);
    EXPECT_EQ(w.Text4.SelStart, 0);
    edit->grab();
    EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(), 10);

    // Selecting towards the start keeps growing, with the caret at the start.
    QTest::keyClick(edit, Qt::Key_End);
    for (int i = 0; i < 4; ++i) QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), "word");
    EXPECT_EQ(edit->cursorPosition(), translation.size() - 4);
    EXPECT_EQ(w.Text4.SelStart, translation.size() - 4);
    EXPECT_EQ(w.Text4.SelLength, 4);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), translation);
    edit->grab();
    EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(), 10);

    // So does a drag with the mouse from right to left.
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(150, edit->height() / 2));
    const int from = edit->cursorPosition();
    QTest::mouseMove(edit, QPoint(40, edit->height() / 2));
    QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(40, edit->height() / 2));
    EXPECT_LT(edit->cursorPosition(), from);
    EXPECT_EQ(edit->selectionStart(), edit->cursorPosition());
    EXPECT_EQ(edit->selectionStart() + edit->selectedText().size(), from);
    EXPECT_EQ(w.Text4.SelText(), edit->selectedText());

    // The selection is copied.
    QApplication::clipboard()->clear();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), edit->selectedText());

    // Edits are refused.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(edit, QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Text4.Text.get(), translation);
    EXPECT_EQ(edit->text(), translation);

    // Tab goes on in the focus order (Text6 is hidden).
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(w.focused(), &w.Text5);
}

TEST_F(QtSide, EveryResultBoxOfBothWindowsTakesTheFocusAndMovesItsCaret) {
    app::Form64& main = this->main();
    auto& list = program->form<dictionary::Form48>();
    list.Show();
    const std::pair<Window*, std::vector<TextBox*>> windows[] = {
        {&main, {&main.Text1, &main.Text2, &main.Text3, &main.Text4, &main.Text5, &main.Text7}},
        {&list, {&list.Text1, &list.Text2, &list.Text3, &list.Text4, &list.Text5, &list.Text7}},
    };
    for (const auto& [window, boxes] : windows) {
        QWidget* real = view->widget(*window);
        real->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(real));
        for (TextBox* box : boxes) {
            SCOPED_TRACE((window->name() + u'.' + box->name()).toStdString());
            EXPECT_TRUE(box->Locked);
            box->Text = QStringLiteral("the box ") + box->name();
            QLineEdit* edit = fieldOf(real, *box);
            ASSERT_NE(edit, nullptr);
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
            EXPECT_TRUE(edit->hasFocus());
            EXPECT_EQ(window->focused(), box);
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
            EXPECT_EQ(box->SelText(), box->name().right(1));
            QTest::keyClicks(edit, QStringLiteral("x"));
            EXPECT_EQ(box->Text.get(), QStringLiteral("the box ") + box->name());
        }
    }
}

TEST_F(QtSide, LeavingTheFieldOfTheRealComboIsNoPick) {
    auto& t = program->form<Typing>();
    t.Show();
    auto* combo = dropDown(view->widget(t));
    ASSERT_NE(combo, nullptr);
    t.Combo1.Text = QStringLiteral("apple");  // the text of an item, not picked
    t.log.clear();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo->edit(), &out);
    QTest::keyClick(combo, Qt::Key_Return);  // no default button: the field gets the key
    EXPECT_EQ(t.log, QStringList({QStringLiteral("KeyPress:\r")}));
    EXPECT_EQ(t.Combo1.ListIndex, -1);
}

TEST_F(QtSide, KyrgyzTextsShowTheKyrgyzLetters) {
    app::Form64& w = main();
    w.Text7.Text = QStringLiteral("ж\\рг\\з\\\\, тоёуу, ъс\\\\");
    auto edits = view->widget(w)->findChildren<QLineEdit*>();
    bool shown = false;
    for (QLineEdit* e : edits)
        if (e->text() == QStringLiteral("жүргүзүү, тоңуу, өсүү")) shown = true;
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.Text7.FontName.get(), "A97_Oktom_Arial");
}

// The Kyrgyz caption "Мааниси  (өзбекче)" is a caption with a gap and the letter ө laid
// over it by a second label: the letter sits in the gap after "(" whatever the face, size
// and alignment of the caption beneath.
TEST_F(QtSide, TheKyrgyzLetterSitsInTheGapOfTheCaptionBeneath) {
    app::Form64& w = main();
    w.switchLanguage(4);
    QWidget* real = view->widget(w);
    struct Case { const char* face; double size; int alignment; };
    const Case cases[] = {{"Verdana", 8.25, AlignLeft}, {"Liberation Serif", 11, AlignLeft},
                          {"DejaVu Sans Mono", 9, AlignLeft}, {"Verdana", 8.25, AlignCenter},
                          {"Verdana", 9, AlignRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) + " " + std::to_string(c.alignment));
        w.Label28.FontName = QString::fromLatin1(c.face);
        w.Label28.FontSize = c.size;
        w.Label28.Alignment = c.alignment;
        auto* beneath = find<QLabel>(w, QStringLiteral("Мааниси  (  збекче)"));
        auto* letter = find<QLabel>(w, QStringLiteral("ө"));
        ASSERT_NE(beneath, nullptr);
        ASSERT_NE(letter, nullptr);
        ASSERT_TRUE(letter->isVisible());
        // Where "(" ends and "з" begins, in the window's pixels.
        const QString text = beneath->text();
        const QFontMetrics metrics(beneath->font());
        const int inside = beneath->contentsRect().width();
        const int textWidth = metrics.horizontalAdvance(text);
        const int start = c.alignment == AlignCenter ? (inside - textWidth) / 2
                          : c.alignment == AlignRight ? inside - textWidth : 0;
        const int x0 = beneath->mapTo(real, beneath->contentsRect().topLeft()).x() + start;
        const int open = x0 + metrics.horizontalAdvance(text.left(text.indexOf(u'(') + 1));
        const int next = x0 + metrics.horizontalAdvance(text.left(text.indexOf(u'з')));
        const int glyph = QFontMetrics(letter->font()).horizontalAdvance(QStringLiteral("ө"));
        const int drawnAt = letter->mapTo(real, letter->contentsRect().topLeft()).x();
        EXPECT_GE(drawnAt, open - 2);
        EXPECT_LE(drawnAt + glyph, next + 2);
    }
}

// The pointer over a control raises its own MouseMove only: not the frame's it lies in, nor
// the window's.
TEST_F(QtSide, AMoveOverAControlInAFrameIsNoMoveOverTheFrame) {
    auto& k = program->form<Kinds>();
    k.Show();
    QWidget* real = view->widget(k);
    auto* label = find<QLabel>(k, QStringLiteral("a label"));
    ASSERT_NE(label, nullptr);
    QWidget* frame = label->parentWidget();
    struct Case { QWidget* target; QPoint at; const char* expected; };
    const Case cases[] = {
        {label, QPoint(5, 5), "InFrame1Move"},
        {frame, QPoint(frame->width() - 5, frame->height() - 5), "Frame1Move"},
        {real, QPoint(real->width() - 5, real->height() - 5), "FormMove"},
    };
    for (const Case& c : cases) {
        k.log.clear();
        QMouseEvent move(QEvent::MouseMove, QPointF(c.at), c.target->mapToGlobal(QPointF(c.at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c.target->childAt(c.at) ? c.target->childAt(c.at) : c.target, &move);
        EXPECT_EQ(k.log, QStringList({QString::fromLatin1(c.expected)})) << c.expected;
    }
}

// A lit band of a result window (the system colour of title-bar text) stands out from the
// bands in the button-face colour, as a text box's ground and a highlight do.
TEST(SystemColours, ColoursThatMarkSomethingStandOutFromTheButtonFace) {
    const QPalette& palette = QApplication::palette();
    for (Color c : {Color(0x80000009), WindowBackground, Color(0x8000000D), WindowText})
        EXPECT_NE(qt::colorOf(c, palette), qt::colorOf(ButtonFace, palette)) << std::hex << c;
    EXPECT_EQ(qt::colorOf(0x80000009, palette), palette.color(QPalette::HighlightedText));
}

TEST_F(QtSide, TheWindowColourLeavesControlsTheirOwnColours) {
    app::Form64& w = main();
    w.BackColor = 0xFFC0FF;  // lilac, the window alone
    w.Label35.BackColor = 0xFFC0FF;
    const QColor lilac(0xFF, 0xC0, 0xFF);
    auto* proverb = find<QLabel>(w, QStringLiteral("LIVE AND LEARN"));
    ASSERT_NE(proverb, nullptr);
    EXPECT_EQ(proverb->palette().color(QPalette::Window), lilac);
    QFrame* band = nullptr;
    for (QFrame* f : view->widget(w)->findChildren<QFrame*>())
        if (QString::fromLatin1(f->metaObject()->className()) == u"QFrame" && f->width() > 500) band = f;
    ASSERT_NE(band, nullptr);
    EXPECT_NE(band->palette().color(QPalette::Window), lilac);
    auto* heading = find<QLabel>(w, QStringLiteral("Languages"));
    ASSERT_NE(heading, nullptr);
    EXPECT_NE(heading->palette().color(QPalette::Window), lilac);
}

TEST_F(QtSide, ThePointerOverASmallFlagShowsItsEnlargedFlagOnTop) {
    app::Form64& w = main();
    QWidget* window = view->widget(w);
    QWidget* smallRussian = window->childAt(QPoint(970 / 15 + 5, 900 / 15 + 5) + window->findChild<QMenuBar*>()->geometry().bottomLeft());
    ASSERT_NE(smallRussian, nullptr);
    // Delivered as the desktop delivers it: to the flag, then on to the window around it.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), smallRussian->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(smallRussian, &move);
    QMouseEvent moveUp(QEvent::MouseMove, smallRussian->mapToParent(QPointF(5, 5)),
                       smallRussian->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(smallRussian->parentWidget(), &moveUp);
    EXPECT_TRUE(w.Image2.Visible);
    EXPECT_FALSE(w.Image1.Visible);
    // What the learner sees at that place is now the enlarged flag.
    QWidget* top = window->childAt(QPoint(915 / 15 + 15, 840 / 15 + 11) + window->findChild<QMenuBar*>()->geometry().bottomLeft());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->size(), QSize(30, 22));
}

TEST_F(QtSide, TheListWindowPicksByArrowKeysAndItsCloseBoxBringsBackTheMainWindow) {
    main();
    auto& list = program->form<dictionary::Form48>();
    list.Show();
    QWidget* window = view->widget(list);
    QListWidget* items = nullptr;
    for (QListWidget* l : window->findChildren<QListWidget*>())
        if (l->isVisible()) items = l;
    ASSERT_NE(items, nullptr);
    QLineEdit* field = nullptr;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->parentWidget() == items->parentWidget()) field = e;  // the field above the list
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(list.Combo1.Text.get(), "abide");
    EXPECT_EQ(list.Text1.Text.get(), "abode; abided");
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(list.Text1.Text.get(), "arose");
    QCloseEvent close;
    QApplication::sendEvent(window, &close);
    EXPECT_FALSE(list.Visible);
    EXPECT_TRUE(program->mainWindow().Visible);
    EXPECT_EQ(list.Text1.Text.get(), "");  // made anew as designed
}

// In the list window the always-open list follows what is typed above it, without a pick,
// and the arrow keys go on from the entry it reached.
TEST_F(QtSide, TheListWindowsListFollowsTheTypingAndTheArrowsGoOnFromThere) {
    main();
    auto& list = program->form<dictionary::Form48>();
    list.Show();
    auto* simple = view->widget(list)->findChild<qt::SimpleComboWidget*>();
    ASSERT_NE(simple, nullptr);
    int clicks = 0;
    list.Combo1.Click = [&clicks, lookup = list.Combo1.Click] {
        ++clicks;
        lookup();
    };
    QTest::keyClicks(simple->edit, QStringLiteral("may"));
    EXPECT_EQ(list.Combo1.Text.get(), "may");
    QListWidgetItem* current = simple->list->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(), "may");
    EXPECT_TRUE(simple->list->viewport()->rect().intersects(simple->list->visualItemRect(current)));
    EXPECT_EQ(list.Combo1.ListIndex, -1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.Text1.Text.get(), "");
    QTest::keyClick(simple->edit, Qt::Key_Down);
    EXPECT_EQ(list.Combo1.Text.get(), "mean");
    EXPECT_EQ(list.Text1.Text.get(), "meant");
    EXPECT_EQ(simple->list->currentItem()->text(), "mean");
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtSide, AWindowClosedAndShownAgainInOneHandlerKeepsShowingChanges) {
    main();
    auto& list = program->form<dictionary::Form48>();
    auto& kinds = program->form<Kinds>();
    // A window with a frame, and one with controls on the pages of a tab control.
    struct Case { Window* window; Label* label; };
    const Case cases[] = {{&list, &list.Label1}, {&kinds, &kinds.OnPage1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->name().toStdString());
        c.window->Show();
        if (c.window == &kinds) kinds.Tabs.Tab = 1;
        QWidget* before = view->widget(*c.window);
        auto& reopener = program->form<Reopener>();
        reopener.target = c.window;
        reopener.Show();
        QPushButton* reopen = find<QPushButton>(reopener, QStringLiteral("Reopen"));
        ASSERT_NE(reopen, nullptr);
        QTest::mouseClick(reopen, Qt::LeftButton);
        ASSERT_TRUE(c.window->Visible);
        if (c.window == &kinds) kinds.Tabs.Tab = 1;
        c.label->Caption = QStringLiteral("Changed before the old widgets went");
        // The closed window's widgets are deleted once the event loop runs.
        QPointer<QWidget> old = before;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(old.isNull());
        c.label->Caption = QStringLiteral("Changed after reopening");
        QLabel* label = find<QLabel>(*c.window, QStringLiteral("Changed after reopening"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
    }
}

// A hidden window keeps its widgets but gives back its platform window and the image behind
// it; shown again, it is drawn anew with what changed meanwhile, and its input still works.
TEST_F(QtSide, AHiddenWindowGivesBackItsImageAndComesBackWhole) {
    main();
    auto& k = program->form<Kinds>();
    k.Show();
    QWidget* window = view->widget(k);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_NE(window->backingStore(), nullptr);
    const int widgets = int(window->findChildren<QWidget*>().size());
    QPointer<QLabel> label = find<QLabel>(k, QStringLiteral("a label"));
    ASSERT_NE(label, nullptr);

    k.Hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->widget(k), window);
    EXPECT_EQ(window->windowHandle(), nullptr);
    EXPECT_EQ(window->backingStore(), nullptr);
    EXPECT_EQ(int(window->findChildren<QWidget*>().size()), widgets);
    k.InFrame1.Caption = QStringLiteral("changed while hidden");

    k.Show();
    EXPECT_EQ(view->widget(k), window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_NE(window->backingStore(), nullptr);
    ASSERT_FALSE(label.isNull());
    EXPECT_EQ(label->text(), QStringLiteral("changed while hidden"));
    EXPECT_TRUE(label->isVisible());
    QCheckBox* check = window->findChild<QCheckBox*>();
    ASSERT_NE(check, nullptr);
    k.log.clear();
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(k.log, QStringList{QStringLiteral("Check1")});
}

// A web page window closed and another opened in one handler: the closed window is deleted
// with the opening, before its widgets are; they go later without reaching back into it.
TEST_F(QtSide, AClosedWebPageWindowDeletedBeforeItsWidgetsLeavesThemNothingToReach) {
    main();
    auto& first = info::frmBrowser::open(*program, QStringLiteral("about:one"));
    QPointer<QWidget> old = view->widget(first);
    first.userClose();
    auto& second = info::frmBrowser::open(*program, QStringLiteral("about:two"));
    EXPECT_FALSE(program->knows(QStringLiteral("frmBrowser#1")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(second.Visible);
    EXPECT_TRUE(view->widget(second)->isVisible());
}

TEST_F(QtSide, OptionsChecksSlidersAndTabsTakeInputOnTheRealWidgets) {
    auto& k = program->form<Kinds>();
    k.Show();
    QWidget* window = view->widget(k);
    QRadioButton* two = nullptr;
    for (QRadioButton* r : window->findChildren<QRadioButton*>())
        if (r->text() == u"two") two = r;
    ASSERT_NE(two, nullptr);
    // The focus went to the first option at Show and selected it.
    EXPECT_TRUE(k.Option1.Value);
    k.log.clear();
    // A click to the right of the caption, still inside the control.
    QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(two->width() - 4, two->height() / 2));
    EXPECT_TRUE(k.Option2.Value);
    EXPECT_FALSE(k.Option1.Value);
    QCheckBox* tick = window->findChild<QCheckBox*>();
    ASSERT_NE(tick, nullptr);
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(tick->width() - 4, tick->height() / 2));
    EXPECT_EQ(k.Check1.Value, 1);
    k.Check1.Value = 2;
    EXPECT_EQ(tick->checkState(), Qt::PartiallyChecked);
    window->findChild<QSlider*>()->setValue(30);
    EXPECT_EQ(k.Slider1.Value, 30);
    EXPECT_EQ(window->findChild<QProgressBar*>()->value(), 40);
    auto* tabs = window->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(k.Tabs.Tab, 1);
    EXPECT_TRUE(k.OnPage1.reachable());
    EXPECT_EQ(k.log, QStringList({"Check1", "Slider1:30", "Tab:1"}));
    EXPECT_EQ(window->findChild<QListWidget*>()->count(), 2);
}

TEST_F(QtSide, TheArrowKeysOnTheRealListBoxStepThroughItAsPicks) {
    auto& k = program->form<Kinds>();
    k.Show();
    auto* list = view->widget(k)->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    struct Step { Qt::Key key; int row; };
    const Step steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0}};
    for (const Step& s : steps) {
        QTest::keyClick(list, s.key);
        EXPECT_EQ(k.List1.ListIndex, s.row);
        EXPECT_EQ(list->currentRow(), s.row);
    }
}

// The colours of a frame's ground (the points of its inside that no control covers) and of
// each label's ground (its bottom right corner, which its text does not reach), as drawn.
struct FrameColours {
    QSet<QRgb> frame;
    std::map<QString, QRgb> labels;
};
FrameColours frameColours(QWidget* frame) {
    const QImage image = frame->grab().toImage();
    FrameColours colours;
    QRegion covered;
    for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible()) covered += child->geometry().adjusted(-2, -2, 2, 2);
    const QRect inside = frame->rect().adjusted(8, frame->fontMetrics().height() + 8, -8, -8);
    for (int y = inside.top(); y < inside.bottom(); y += 3)
        for (int x = inside.left(); x < inside.right(); x += 3)
            if (!covered.contains(QPoint(x, y))) colours.frame.insert(image.pixel(x, y));
    for (QLabel* label : frame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->isVisible())
            colours.labels[label->text()] = image.pixel(label->geometry().bottomRight() - QPoint(1, 1));
    return colours;
}

TEST_F(QtSide, AFrameAndTheLabelsOnItShareTheButtonFaceExactly) {
    main();
    auto& list = program->form<dictionary::Form48>();
    list.Show();
    auto& kinds = program->form<Kinds>();
    kinds.Show();
    const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
    for (Window* window : std::initializer_list<Window*>{&list, &kinds}) {
        SCOPED_TRACE(window->name().toStdString());
        QWidget* frame = nullptr;
        for (QGroupBox* box : view->widget(*window)->findChildren<QGroupBox*>()) frame = box;
        ASSERT_NE(frame, nullptr);
        const FrameColours colours = frameColours(frame);
        EXPECT_EQ(colours.frame, QSet<QRgb>({face})) << "the frame's ground";
        for (const auto& [caption, colour] : colours.labels)
            EXPECT_EQ(QColor(colour).name(), QColor(face).name()) << caption.toStdString();
    }
    // The list window's frame has labels to compare.
    EXPECT_GE(frameColours(view->widget(list)->findChild<QGroupBox*>()).labels.size(), 7u);
}

TEST_F(QtSide, ControlsSitAtTheirTwipsPositions) {
    app::Form64& w = main();
    QPushButton* quit = find<QPushButton>(w, QStringLiteral("Quit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->geometry(), QRect(6840 / 15, 5400 / 15, 1215 / 15, 495 / 15));
}

// Test H's explanations lie beyond the result window's right edge by design: out of view until
// ">>>" widens the window to them, and out of view again when "<<<" narrows it.
TEST_F(QtSide, APanelDesignedBeyondTheRightEdgeShowsOnlyWhenTheWindowWidens) {
    main();
    auto& result = program->form(tests::Form71);
    result.present(QStringLiteral("11"));
    QWidget* window = view->widget(result);
    const int designed = (5340 - 90) / 15;
    EXPECT_LE(window->width(), designed + 2);
    QLabel* more = find<QLabel>(result, QStringLiteral(">>>"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->font().underline());
    QLabel* line = find<QLabel>(result, tests::explanationsOf(tests::Test::H).at(4).line);
    ASSERT_NE(line, nullptr);

    result.Text5.BackColor = tests::DifficultResult::Wrong;
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_EQ(result.Width.get(), 11160);
    EXPECT_GE(window->width(), (11160 - 90) / 15 - 2);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(window->rect().contains(line->mapTo(window, line->rect().bottomRight())));

    QLabel* back = find<QLabel>(result, QStringLiteral("<<<"));
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(result.Width.get(), 5430);
    EXPECT_LE(window->width(), (5430 - 90) / 15 + 2);
    EXPECT_FALSE(window->rect().contains(line->mapTo(window, QPoint(0, 0))));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::qt::installFontSubstitutes();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
