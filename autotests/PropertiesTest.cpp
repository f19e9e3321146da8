// Every property of every control kind and of the window: its design value, a change at run
// time, the value after the close box (as designed again), and its reading by name.
#include "ui/Design.h"
#include "ui/Program.h"
#include "ui/TestServices.h"

#include <gtest/gtest.h>

#include "Printing.h"

#include <map>

using namespace ui;
using namespace ui::design;

namespace {

// One control of each kind, every property designed to something else than its default, or,
// plain, every property left at its default.
class EveryKind : public Window {
    UI_FORM(EveryKind);
    inline static bool plain = false;
    UI_CONTROL(Frame, Frame1);
    UI_CONTROL(Label, Label1);
    UI_CONTROL(TextBox, Text1);
    UI_CONTROL(ComboBox, Combo1);
    UI_CONTROL(ListBox, List1);
    UI_CONTROL(CommandButton, Command1);
    UI_CONTROL(OptionButton, Option1);
    UI_CONTROL(CheckBox, Check1);
    UI_CONTROL(Timer, Timer1);
    UI_CONTROL(MenuItem, menu1);
    UI_CONTROL(Image, Image1);
    UI_CONTROL(Line, Line1);
    UI_CONTROL(ProgressBar, ProgressBar1);
    UI_CONTROL(Slider, Slider1);
    UI_CONTROL(Toolbar, Toolbar1);
    UI_CONTROL(TabControl, SSTab1);
    UI_CONTROL(MediaControl, MMControl1);
    UI_CONTROL(WebView, brwWebBrowser);

protected:
    void design() override {
        if (plain) return;
        *this << caption("Every kind") << size(9000, 7000) << back(0xC0C0FF) << font("Verdana", 9.75)
              << border(Border::FixedDialog) << noControlBox << minButton << notCentred << icon("icon");
        MaxButton = true;
        int place = 0;
        for (Control* c : controls()) {
            ++place;
            *c << at(100 * place, 50 * place, 300, 200) << caption("designed") << back(0x00FF00)
               << fore(0x0000FF) << font("Arial", 10, true) << underline << tip(" tip ") << tag("tag")
               << pointer(HandPointer) << tabIndex(100 - place) << disabled << hidden;
        }
        Label1 << align(AlignCenter) << border(1);
        Text1 << text("designed text") << align(AlignRight) << locked << multiLine;
        Text1.setSelection(3, 2);
        Combo1 << style(ComboBox::DropDownList) << sorted << items({"a", "b", "c"}) << text("abcdef") << locked;
        Combo1.ListIndex = 0;
        Combo1.setSelection(3, 2);
        List1 << items({"1\tx", "2\ty", "3\tz"}) << tabStops({40});
        List1.ListIndex = 0;
        Command1 << isDefault << isCancel << picture("icon");
        Option1 << value(true);
        Check1 << value(2);
        Timer1 << interval(250);
        menu1 << checked << shortcut("Ctrl+M");
        Image1 << picture("banner") << stretch;
        Line1 << line(1, 2, 3, 4) << dotted;
        ProgressBar1 << range(5, 50) << value(10) << vertical;
        Slider1 << range(1, 11) << value(3) << vertical;
        Slider1.SelStart = 2;
        Toolbar1.addButton(QStringLiteral("Run"), QStringLiteral(" Run "), QStringLiteral("tool-Run"));
        SSTab1 << tabs({"one", "two"});
        SSTab1.Tab = 1;
        MMControl1.FileName = QStringLiteral("/designed.mp3");
    }
};

EveryKind::EveryKind(Program& program) : Window(program, Name) {}

// A different value of the same type: what a handler might set at run time.
void change(PropBase& p, const QString& where) {
    if (auto* v = dynamic_cast<Prop<int>*>(&p)) *v = *v + 1;
    else if (auto* v = dynamic_cast<Prop<bool>*>(&p)) *v = !*v;
    else if (auto* v = dynamic_cast<Prop<Color>*>(&p)) *v = *v ^ 0x010101u;
    else if (auto* v = dynamic_cast<Prop<double>*>(&p)) *v = *v + 1;
    else if (auto* v = dynamic_cast<Prop<QString>*>(&p)) *v = v->get() + QStringLiteral("xyz");
    else if (auto* v = dynamic_cast<Prop<QStringList>*>(&p)) v->modify([](QStringList& l) { l.append(QStringLiteral("x")); });
    else if (auto* v = dynamic_cast<Prop<std::vector<int>>*>(&p)) v->modify([](std::vector<int>& l) { l.push_back(7); });
    else if (auto* v = dynamic_cast<Prop<Border>*>(&p)) *v = v->get() == Border::None ? Border::Sizable : Border::None;
    else if (auto* v = dynamic_cast<Prop<std::vector<Toolbar::Button>>*>(&p))
        v->modify([](std::vector<Toolbar::Button>& l) { l.push_back({QStringLiteral("Extra"), {}, {}, 1}); });
    else ADD_FAILURE() << "this test cannot change " << where.toStdString() << ": teach it the new type";
}

// Every property as text, by "Control.Property" ("Property" for the window's own).
std::map<QString, QString> texts(const Window& w) {
    std::map<QString, QString> all;
    for (PropBase* p : w.properties()) all[p->name().toString()] = p->text();
    for (Control* c : w.controls())
        for (PropBase* p : c->properties()) all[c->name() + u'.' + p->name().toString()] = p->text();
    return all;
}

std::vector<std::pair<QString, PropBase*>> everyProperty(Window& w) {
    std::vector<std::pair<QString, PropBase*>> all;
    for (PropBase* p : w.properties()) all.emplace_back(p->name().toString(), p);
    for (Control* c : w.controls())
        for (PropBase* p : c->properties()) all.emplace_back(c->name() + u'.' + p->name().toString(), p);
    return all;
}

TEST(Properties, DesignedChangedAndDesignedAgainAfterTheCloseBox) {
  for (bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "every property at its default" : "every property designed");
    EveryKind::plain = plain;
    TestRig rig = makeTestServices();
    Program program(std::move(rig.services));
    program.add<EveryKind>();
    EveryKind& w = program.form<EveryKind>();

    // The design sets every property; a new property needs a design value here. (State with
    // no name, such as the row a list highlights, is no design value.)
    for (auto& [where, p] : everyProperty(w)) {
        if (where == u"Visible" || where.endsWith(u'.')) continue;  // a window is shown by the program
        EXPECT_EQ(p->isDefault(), plain) << where.toStdString() << " reads " << p->text().toStdString();
    }
    const auto designed = texts(w);

    for (auto& [where, p] : everyProperty(w)) change(*p, where);
    const auto changed = texts(w);
    for (const auto& [where, text] : designed)
        EXPECT_NE(changed.at(where), text) << where.toStdString() << " did not change";

    w.unload();  // the close box, whether or not the changed window still has one
    EXPECT_EQ(program.existing(QStringLiteral("EveryKind")), nullptr);
    EveryKind& again = program.form<EveryKind>();
    ASSERT_EQ(&again, &w);
    const auto after = texts(w);
    for (const auto& [where, text] : designed)
        EXPECT_EQ(after.at(where), text) << where.toStdString() << " after the close box";
  }
  EveryKind::plain = false;
}

TEST(Properties, EveryPropertyReadsByItsName) {
    TestRig rig = makeTestServices();
    Program program(std::move(rig.services));
    program.add<EveryKind>();
    EveryKind& w = program.form<EveryKind>();
    for (PropBase* p : w.properties()) {
        QString out;
        EXPECT_TRUE(w.read(p->name().toString(), out)) << p->name().latin1();
        EXPECT_EQ(out, p->text());
    }
    for (Control* c : w.controls())
        for (PropBase* p : c->properties()) {
            QString out = QStringLiteral("unread");
            if (p->name().isEmpty()) continue;  // state that is reset but not read by name
            EXPECT_TRUE(c->read(p->name().toString(), out)) << c->name().toStdString() << "." << p->name().latin1();
            EXPECT_EQ(out, p->text());
        }
    // How a few read: the toolkit's own way of writing values.
    struct Case { Control* control; const char* property; const char* text; };
    const Case cases[] = {
        {&w.Option1, "Value", "-1"},     {&w.Check1, "Value", "2"},
        {&w.Text1, "Locked", "True"},    {&w.Text1, "SelText", "ig"},
        {&w.Label1, "BackColor", "65280"}, {&w.Combo1, "ListCount", "3"},
        {&w.Combo1, "List(2)", "c"},     {&w.List1, "Text", "1\tx"},
        {&w.Toolbar1, "Buttons", "Run:0"}, {&w.Toolbar1, "Buttons(Run).Value", "0"},
        {&w.Text1, "FontSize", "10"},
    };
    for (const Case& c : cases) {
        QString out;
        EXPECT_TRUE(c.control->read(QString::fromLatin1(c.property), out)) << c.property;
        EXPECT_EQ(out, QString::fromUtf8(c.text)) << c.control->name().toStdString() << "." << c.property;
    }
    QString out;
    EXPECT_FALSE(w.Label1.read(QStringLiteral("Interval"), out));
    EXPECT_FALSE(w.read(QStringLiteral("Text"), out));
}

} // namespace
