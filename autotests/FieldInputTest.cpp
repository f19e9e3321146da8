// The learner's input that reaches a field or a list beyond single keystrokes: a paste, the
// caret keys, and the arrow keys stepping through a list.
#include "ui/Program.h"
#include "ui/TestServices.h"

#include <gtest/gtest.h>

#include "Printing.h"

using namespace ui;

namespace {

class Fields : public Window {
public:
    static constexpr char Name[] = "Fields";
    explicit Fields(Program& p) : Window(p, Name) {
        Text1.KeyPress = [this](int& key) {
            // A key beyond the first plane is one character of two UTF-16 units.
            const char32_t typed = char32_t(key);
            log << QStringLiteral("KeyPress:") + QString::fromUcs4(&typed, 1);
        };
        Text1.Change = [this] { log << QStringLiteral("Change:") + Text1.Text.get(); };
        Combo1.Click = [this] { log << QStringLiteral("Click:") + Combo1.Text.get(); };
        Combo1.Change = [this] { log << QStringLiteral("ComboChange"); };
        List1.Click = [this] { log << QStringLiteral("ListClick:") + List1.Text(); };
    }
    TextBox Text1{this, "Text1"};
    ComboBox Combo1{this, "Combo1"};
    ListBox List1{this, "List1"};
    QStringList log;

protected:
    void design() override {
        Text1.Text = QStringLiteral("ab");
        Combo1.setItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        List1.setItems({QStringLiteral("x"), QStringLiteral("y")});
    }
};

struct FieldInput : ::testing::Test {
    static std::unique_ptr<Program> withFields() {
        auto program = std::make_unique<Program>(makeTestServices().services);
        program->add<Fields>();
        return program;
    }
    FieldInput() {
        w.Show();
        w.log.clear();
    }
    std::unique_ptr<Program> program = withFields();
    Fields& w = program->form<Fields>();
};

TEST_F(FieldInput, APasteIsTypedCharacterByCharacter) {
    struct Case {
        const char* name;
        QString pasted;
        QString text;  // the field held "ab" with the caret after "a"
        QStringList log;
    };
    const Case cases[] = {
        {"each character a KeyPress and a Change", QStringLiteral("xy"), QStringLiteral("axyb"),
         {"KeyPress:x", "Change:axb", "KeyPress:y", "Change:axyb"}},
        {"a line break ends it", QStringLiteral("x\ny"), QStringLiteral("axb"), {"KeyPress:x", "Change:axb"}},
        {"a carriage return too", QStringLiteral("x\r\ny"), QStringLiteral("axb"), {"KeyPress:x", "Change:axb"}},
        {"no printable character: a tab is left out", QStringLiteral("\tx"), QStringLiteral("axb"),
         {"KeyPress:x", "Change:axb"}},
        {"Cyrillic and Kyrgyz letters", QStringLiteral("өң"), QStringLiteral("aөңb"),
         {"KeyPress:ө", "Change:aөb", "KeyPress:ң", "Change:aөңb"}},
        {"nothing", QString(), QStringLiteral("ab"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Text1.Text = QStringLiteral("ab");
        w.Text1.setSelection(1, 0);
        w.log.clear();
        w.Text1.userPaste(c.pasted);
        EXPECT_EQ(w.Text1.Text.get(), c.text);
        EXPECT_EQ(w.log, c.log);
    }
}

TEST_F(FieldInput, APasteReplacesTheSelectionWithItsFirstCharacter) {
    w.Text1.Text = QStringLiteral("abcd");
    w.Text1.setSelection(1, 2);
    w.Text1.userPaste(QStringLiteral("xy"));
    EXPECT_EQ(w.Text1.Text.get(), "axyd");
    EXPECT_EQ(w.Text1.SelStart, 3);
    EXPECT_EQ(w.Text1.SelLength, 0);
}

TEST_F(FieldInput, ALockedFieldOrADropDownListTakesNoPaste) {
    w.Text1.Locked = true;
    w.Text1.userPaste(QStringLiteral("xy"));
    EXPECT_EQ(w.Text1.Text.get(), "ab");
    w.Combo1.Style = ComboBox::DropDownList;
    w.Combo1.userPaste(QStringLiteral("xy"));
    EXPECT_EQ(w.Combo1.Text.get(), "");
    EXPECT_EQ(w.log, QStringList());
}

// The changes a view is told of, and the text it finds at each.
struct RecordingView : ControlView {
    explicit RecordingView(TextField& f) : field(f) { field.view = this; }
    ~RecordingView() override { field.view = nullptr; }
    void sync(PropId id) override {
        ids.push_back(id);
        texts << field.Text.get();
    }
    TextField& field;
    std::vector<PropId> ids;
    QStringList texts;
};

TEST_F(FieldInput, APasteRaisesEveryEventButTheViewLearnsOnlyItsEndState) {
    w.Text1.setSelection(2, 0);
    RecordingView view(w.Text1);
    w.Text1.userPaste(QStringLiteral("cde"));
    EXPECT_EQ(w.log, QStringList({"KeyPress:c", "Change:abc", "KeyPress:d", "Change:abcd", "KeyPress:e", "Change:abcde"}));
    EXPECT_EQ(view.ids, std::vector<PropId>({PropId::Text, PropId::Selection}));
    EXPECT_EQ(view.texts, QStringList({"abcde", "abcde"}));
    // A typed character reaches the view at once.
    view.texts.clear();
    w.Text1.userType(u'f');
    EXPECT_EQ(view.texts.value(0), "abcdef");
}

// What the program and the learner may do to the selection, and the view never finding it
// beyond the text.
TEST_F(FieldInput, TheViewNeverFindsASelectionBeyondTheText) {
    struct BoundsView : ControlView {
        explicit BoundsView(TextField& f) : field(f) { field.view = this; }
        ~BoundsView() override { field.view = nullptr; }
        void sync(PropId) override {
            const int size = int(field.Text.get().size());
            if (field.SelStart < 0 || field.SelLength < 0 || field.SelStart + field.SelLength > size) ++beyond;
        }
        TextField& field;
        int beyond = 0;
    };
    struct Case {
        const char* name;
        std::function<void(TextBox&)> act;
        int start, length;
    };
    const Case cases[] = {
        {"a start past the end", [](TextBox& t) { t.SelStart = 9; }, 4, 0},
        {"a length past the end", [](TextBox& t) { t.SelStart = 1; t.SelLength = 9; }, 1, 3},
        {"a start and a length past the end", [](TextBox& t) { t.SelLength = 2; t.SelStart = 3; }, 3, 1},
        {"a shorter text", [](TextBox& t) { t.setSelection(4, 0); t.Text = QStringLiteral("ab"); }, 0, 0},
        {"a Backspace at the end", [](TextBox& t) { t.setSelection(4, 0); t.userBackspace(); }, 3, 0},
        {"a shorter text typed over everything", [](TextBox& t) { t.setSelection(0, 4); t.userType(u'x'); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Text1.Text = QStringLiteral("abcd");
        w.Text1.setSelection(0, 0);
        BoundsView view(w.Text1);
        c.act(w.Text1);
        EXPECT_EQ(view.beyond, 0);
        EXPECT_EQ(w.Text1.SelStart, c.start);
        EXPECT_EQ(w.Text1.SelLength, c.length);
    }
}

TEST_F(FieldInput, AOneLineFieldHoldsAtMost32767Characters) {
    constexpr int Max = TextField::MaxLength;
    const QString full(Max, u'a');
    struct Case {
        const char* name;
        std::function<void(TextBox&)> act;
        int size;
        QString tail;
    };
    const Case cases[] = {
        {"a character typed into the full field is refused",
         [&](TextBox& t) { t.Text = full; t.setSelection(Max, 0); t.userType(u'x'); }, Max, "a"},
        {"one typed over a selection is not",
         [&](TextBox& t) { t.Text = full; t.setSelection(Max - 1, 1); t.userType(u'x'); }, Max, "x"},
        {"a paste is cut where the field is full",
         [&](TextBox& t) { t.Text = full.left(Max - 2); t.setSelection(Max - 2, 0); t.userPaste(QStringLiteral("xyz")); },
         Max, "axy"},
        {"an edit that is no keystroke is cut",
         [&](TextBox& t) { t.userReplace(full + QStringLiteral("xyz"), Max + 3); }, Max, "a"},
        {"a text set by the program is cut",
         [&](TextBox& t) { t.Text = full + QStringLiteral("xyz"); }, Max, "a"},
        {"a box of several lines holds more",
         [&](TextBox& t) { t.MultiLine = true; t.Text = full + QStringLiteral("xyz"); }, Max + 3, "xyz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Text1.MultiLine = false;
        w.Text1.Text = QString();
        c.act(w.Text1);
        EXPECT_EQ(w.Text1.Text.get().size(), c.size);
        EXPECT_TRUE(w.Text1.Text.get().endsWith(c.tail));
        EXPECT_LE(w.Text1.SelStart + w.Text1.SelLength, w.Text1.Text.get().size());
    }
}

TEST_F(FieldInput, AKeyRefusedByTheFullFieldIsStillAKeyPress) {
    w.Text1.Text = QString(TextField::MaxLength, u'a');
    w.Text1.setSelection(0, 0);
    w.log.clear();
    w.Text1.userType(u'x');
    EXPECT_EQ(w.log, QStringList({"KeyPress:x"}));
}

TEST_F(FieldInput, TheCaretKeysMoveTheCaretAndRaiseNothing) {
    struct Case {
        const char* name;
        int start, length;
        CaretKey key;
        int caret;
    };
    // The text is "abcd".
    const Case cases[] = {
        {"Left", 2, 0, CaretKey::Left, 1},
        {"Left at the start", 0, 0, CaretKey::Left, 0},
        {"Left from a selection goes to its start", 1, 2, CaretKey::Left, 1},
        {"Right", 2, 0, CaretKey::Right, 3},
        {"Right at the end", 4, 0, CaretKey::Right, 4},
        {"Right from a selection goes to its end", 1, 2, CaretKey::Right, 3},
        {"Home", 3, 1, CaretKey::Home, 0},
        {"End", 0, 2, CaretKey::End, 4},
    };
    w.Text1.Text = QStringLiteral("abcd");
    w.Text1.Locked = true;  // moving in a locked field is no edit
    w.log.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Text1.setSelection(c.start, c.length);
        w.Text1.userMoveCaret(c.key);
        EXPECT_EQ(w.Text1.SelStart, c.caret);
        EXPECT_EQ(w.Text1.SelLength, 0);
    }
    EXPECT_EQ(w.Text1.Text.get(), "abcd");
    EXPECT_EQ(w.log, QStringList());
}

TEST_F(FieldInput, TheArrowKeysStepThroughAComboBoxAsPicks) {
    struct Case {
        const char* name;
        int from, delta;
        int to;
        QStringList log;
    };
    const Case cases[] = {
        {"Down from nothing picks the first", -1, 1, 0, {"Click:one"}},
        {"Down", 0, 1, 1, {"Click:two"}},
        {"Up", 2, -1, 1, {"Click:two"}},
        {"Down at the end: nothing", 2, 1, 2, {}},
        {"Up at the top: nothing", 0, -1, 0, {}},
        {"Up from nothing: nothing", -1, -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Combo1.setItems(w.Combo1.List());  // no item chosen
        if (c.from >= 0) w.Combo1.userPick(c.from);
        const QString before = w.Combo1.Text;
        w.log.clear();
        w.Combo1.userStep(c.delta);
        EXPECT_EQ(w.Combo1.ListIndex, c.to);
        EXPECT_EQ(w.Combo1.Text.get(), c.to == c.from ? before : w.Combo1.List()[c.to]);
        EXPECT_EQ(w.log, c.log);  // a pick raises no Change
    }
}

// In a combo box whose list is always open, the list follows the typing to the first item
// that starts with the text; the arrow keys go on from there.
TEST_F(FieldInput, AnAlwaysOpenListFollowsTheTypingAndTheArrowsGoOnFromThere) {
    struct Case {
        const char* name;
        int style;
        QString typed;
        int highlight;     // the row the list shows after the typing
        QString afterDown;  // the text after Down ("": no pick)
    };
    // The items are one, two, three.
    const Case cases[] = {
        {"a beginning", ComboBox::SimpleCombo, "t", 1, "three"},
        {"the whole item", ComboBox::SimpleCombo, "three", 2, ""},
        {"in capitals", ComboBox::SimpleCombo, "ON", 0, "two"},
        {"no item begins so: the list stays", ComboBox::SimpleCombo, "tx", 1, "three"},
        {"an emptied field: from the top", ComboBox::SimpleCombo, "t\b", -1, "one"},
        {"a drop-down list does not follow", ComboBox::DropDownCombo, "t", -1, "one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Combo1.Style = c.style;
        w.Combo1.setItems(w.Combo1.List());
        w.Combo1.Text = QString();
        w.log.clear();
        for (QChar ch : c.typed) w.Combo1.userType(ch);
        EXPECT_EQ(w.Combo1.Highlight, c.highlight);
        EXPECT_EQ(w.Combo1.ListIndex, -1);
        EXPECT_FALSE(w.log.join(u' ').contains(u"Click"));
        const QString typed = w.Combo1.Text;
        w.Combo1.userStep(1);
        EXPECT_EQ(w.Combo1.Text.get(), c.afterDown.isEmpty() ? typed : c.afterDown);
    }
}

TEST_F(FieldInput, APickOrAListIndexSetMovesTheHighlightOfAnAlwaysOpenList) {
    w.Combo1.Style = ComboBox::SimpleCombo;
    w.Combo1.userType(u't');
    EXPECT_EQ(w.Combo1.Highlight, 1);
    w.Combo1.userPick(0);
    EXPECT_EQ(w.Combo1.Highlight, 0);
    w.Combo1.ListIndex = 2;
    EXPECT_EQ(w.Combo1.Highlight, 2);
    w.Combo1.userStep(-1);
    EXPECT_EQ(w.Combo1.Text.get(), "two");
    w.Combo1.setItems({QStringLiteral("four")});
    EXPECT_EQ(w.Combo1.Highlight, -1);
}

TEST_F(FieldInput, TheArrowKeysStepThroughAListBoxAsPicks) {
    w.List1.userStep(1);
    w.List1.userStep(1);
    w.List1.userStep(1);
    EXPECT_EQ(w.List1.ListIndex, 1);
    w.List1.userStep(-1);
    w.List1.userStep(-1);
    EXPECT_EQ(w.List1.ListIndex, 0);
    EXPECT_EQ(w.log, QStringList({"ListClick:x", "ListClick:y", "ListClick:x"}));
}

} // namespace

namespace {

// A character beyond the first plane (an emoji) and a format character (a right-to-left mark)
// are typed and pasted whole, and Backspace and Delete take them whole: a field never holds
// half a character.
TEST_F(FieldInput, CharactersBeyondTheFirstPlaneAreOneKeyEach) {
    const QString smile = QStringLiteral("\U0001F600");
    w.Text1.setSelection(1, 0);
    w.Text1.userType(char32_t(0x1F600));
    EXPECT_TRUE(w.log.contains(QStringLiteral("KeyPress:") + smile)) << w.log.join(u' ').toStdString();
    EXPECT_EQ(w.Text1.Text.get(), QStringLiteral("a") + smile + QStringLiteral("b"));
    EXPECT_EQ(w.Text1.SelStart, 3);
    w.Text1.userBackspace();
    EXPECT_EQ(w.Text1.Text.get(), QStringLiteral("ab"));
    w.Text1.setSelection(1, 0);
    w.Text1.userPaste(smile + QStringLiteral("\u200F\u0007x"));
    EXPECT_EQ(w.Text1.Text.get(), QStringLiteral("a") + smile + QStringLiteral("\u200Fxb"));
    w.Text1.setSelection(1, 0);
    w.Text1.userDelete();
    EXPECT_EQ(w.Text1.Text.get(), QStringLiteral("a\u200Fxb"));
    // The KeyPress of an emoji carries its code point.
    int seen = 0;
    w.Text1.KeyPress = [&seen](int& key) { seen = key; };
    w.Text1.userType(char32_t(0x1F600));
    EXPECT_EQ(seen, 0x1F600);
}

} // namespace
