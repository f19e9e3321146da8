#pragma once
// The alphabetic list: every verb always listed, a pick shows its forms and translations, and
// a second view numbers the whole list beside a banner.
#include "ui/Program.h"

namespace dictionary {

class Form48 : public ui::Window {
public:
    Form48(ui::Program& program, const QString& name);

    ui::Frame Frame1{this, "Frame1"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::ListBox List1{this, "List1"};
    ui::TextBox Text1{this, "Text1"};
    ui::TextBox Text2{this, "Text2"};
    ui::TextBox Text3{this, "Text3"};
    ui::TextBox Text4{this, "Text4"};
    ui::TextBox Text5{this, "Text5"};
    ui::TextBox Text7{this, "Text7"};
    ui::CommandButton Command2{this, "Command2"};
    ui::CommandButton Command3{this, "Command3"};
    ui::CommandButton Command1{this, "Command1"};
    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label6{this, "Label6"};
    ui::Label Label7{this, "Label7"};
    ui::Line Line1{this, "Line1"};
    ui::Line Line2{this, "Line2"};
    ui::Line Line3{this, "Line3"};
    ui::Image Image1{this, "Image1"};

protected:
    void design() override;

private:
    void Combo1_Click();
    void showList(bool list);
    void backToMain();
};

} // namespace dictionary
