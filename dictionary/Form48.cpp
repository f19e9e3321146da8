#include "Form48.h"

#include "EnglishLookup.h"
#include "VerbTable.h"
#include "ui/KyrgyzFont.h"

namespace dictionary {

using namespace ui;

Form48::Form48(Program& program, const QString& name) : Window(program, name) {
    Combo1.Click = [this] { Combo1_Click(); };
    Command2.Click = [this] { showList(true); };
    Command3.Click = [this] { showList(false); };
    Command1.Click = [this] {
        backToMain();
        Hide();
    };
    Unload = [this](int&) { backToMain(); };
}

void Form48::design() {
    Caption = QStringLiteral("An Alphabetic List of Tensario");
    Width = 7725;
    Height = 7170;
    BorderStyle = Border::FixedDialog;
    ControlBox = true;
    MinButton = false;
    MaxButton = false;
    FontName = QStringLiteral("Verdana");
    FontSize = 9.75;
    icon = QStringLiteral("icon");

    Frame1.move(120, 120, 7455, 6855);
    Frame1.Caption = QStringLiteral("ZQ");
    Frame1.font(QStringLiteral("Verdana"), 9);
    for (Control* c : controls())
        if (c != &Frame1) c->placeIn(&Frame1);

    Label1.move(240, 360, 2055, 255);
    Label1.Caption = QStringLiteral("Input an irregular verb");
    Combo1.move(240, 600, 3135, 5940);
    Combo1.Style = ComboBox::SimpleCombo;
    Combo1.Sorted = true;
    Combo1.MousePointer = HandPointer;
    Combo1.font(QStringLiteral("Verdana"), 9.75);
    Combo1.setItems(VerbTable::builtIn().sortedKeys(Language::English));

    struct Row { Label& label; TextBox& box; int top; const char* caption; };
    const Row rows[] = {{Label2, Text1, 360, "Past Form"},
                        {Label3, Text2, 1200, "Participle"},
                        {Label4, Text3, 2040, "Present"},
                        {Label5, Text4, 3480, "Translation (russian)"},
                        {Label6, Text5, 4320, "Translation (uzbek)"},
                        {Label7, Text7, 5160, "Translation (kyrgyz)"}};
    for (const Row& r : rows) {
        r.label.move(3840, r.top, 3255, 255);
        r.label.Caption = QString::fromLatin1(r.caption);
        r.box.move(3840, r.top + 240, 3255, 375);
        r.box.Locked = true;
    }
    for (Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7})
        l->font(QStringLiteral("Verdana"), 8.25);
    Text7.font(KyrgyzFont, 9.75);
    Line1.set(3840, 3120, 6960, 3120);
    Line2.set(4320, 3000, 6480, 3000);
    Line3.set(4320, 3240, 6480, 3240);

    struct Button { CommandButton& button; int left; const char* caption; };
    const Button buttons[] = {{Command2, 3840, "List"}, {Command3, 4560, "Back"}, {Command1, 6000, "OK"}};
    for (const Button& b : buttons) {
        b.button.move(b.left, 6120, 1095, 375);
        b.button.Caption = QString::fromLatin1(b.caption);
        b.button.font(QStringLiteral("MS Reference Sans Serif"), 8.25);
    }

    List1.move(240, 600, 3495, 5820);
    List1.tabStops = {44};
    QStringList numbered;
    const QStringList& keys = VerbTable::builtIn().sortedKeys(Language::English);
    for (int i = 0; i < keys.size(); ++i) numbered.append(QString::number(i + 1) + u'\t' + keys[i]);
    List1.setItems(numbered);
    Image1.move(4680, 600, 2460, 4710);
    Image1.Picture = QStringLiteral("banner");
    for (Control* c : std::initializer_list<Control*>{&Command3, &Image1, &List1}) c->Visible = false;
}

void Form48::Combo1_Click() {
    const Verb* verb = VerbTable::builtIn().lookup(Language::English, Combo1.Text);
    if (verb) showEnglishLookup(*verb, Text1, Text2, Text3, Text4, Text5, Text7);
}

void Form48::showList(bool list) {
    Control* lookupView[] = {&Combo1, &Text1, &Text2, &Text3, &Text4, &Text5, &Text7,
                             &Label2, &Label3, &Label4, &Label5, &Label6, &Label7,
                             &Line1, &Line2, &Line3, &Command2};
    for (Control* c : lookupView) c->Visible = !list;
    Label1.Caption = list ? QStringLiteral("Tensario") : QStringLiteral("Input an irregular verb");
    for (Control* c : std::initializer_list<Control*>{&Command3, &Image1, &List1}) c->Visible = list;
}

void Form48::backToMain() { program().window(QStringLiteral("Form64")).Show(); }

} // namespace dictionary
