#pragma once
// The main window: the verb lookup, the language switch, the colours, the toolbar, the
// proverb line, and the way into every other window.
#include "dictionary/VerbTable.h"
#include "ui/Program.h"

namespace app {

class Form64 : public ui::Window {
public:
    Form64(ui::Program& program, const QString& name);

    // Menus.
    ui::MenuItem file{this, "file"};
    ui::MenuItem Languages{this, "Languages", &file};
    ui::MenuItem English{this, "English", &Languages};
    ui::MenuItem Russian{this, "Russian", &Languages};
    ui::MenuItem Uzbek{this, "Uzbek", &Languages};
    ui::MenuItem Kyrgyz{this, "Kyrgyz", &Languages};
    ui::MenuItem listofIV{this, "listofIV", &file};
    ui::MenuItem sep1{this, "sep1", &file};
    ui::MenuItem Tests{this, "Tests", &file};
    ui::MenuItem easy_tests{this, "easy_tests", &Tests};
    ui::MenuItem test_a{this, "test_a", &easy_tests};
    ui::MenuItem test_b{this, "test_b", &easy_tests};
    ui::MenuItem test_c{this, "test_c", &easy_tests};
    ui::MenuItem test_d{this, "test_d", &easy_tests};
    ui::MenuItem test_e40{this, "test_e40", &easy_tests};
    ui::MenuItem difficult_tests{this, "difficult_tests", &Tests};
    ui::MenuItem test_f{this, "test_f", &difficult_tests};
    ui::MenuItem test_g{this, "test_g", &difficult_tests};
    ui::MenuItem test_h{this, "test_h", &difficult_tests};
    ui::MenuItem grammar{this, "grammar", &file};
    ui::MenuItem game{this, "game", &file};
    ui::MenuItem gamememory{this, "gamememory", &game};
    ui::MenuItem gameantonym{this, "gameantonym", &game};
    ui::MenuItem stories{this, "stories", &file};
    ui::MenuItem farmhouse{this, "farmhouse", &stories};
    ui::MenuItem annebarbara{this, "annebarbara", &stories};
    ui::MenuItem bradynewsstand{this, "bradynewsstand", &stories};
    ui::MenuItem johnnie{this, "johnnie", &stories};
    ui::MenuItem blossom{this, "blossom", &stories};
    ui::MenuItem apartment{this, "apartment", &stories};
    ui::MenuItem tour{this, "tour", &stories};
    ui::MenuItem sep2{this, "sep2", &file};
    ui::MenuItem quit{this, "quit", &file};
    ui::MenuItem view{this, "view"};
    ui::MenuItem backcolor{this, "backcolor", &view};
    ui::MenuItem pink{this, "pink", &backcolor};
    ui::MenuItem tawny{this, "tawny", &backcolor};
    ui::MenuItem palegreen{this, "palegreen", &backcolor};
    ui::MenuItem lightturquoise{this, "lightturquoise", &backcolor};
    ui::MenuItem paleblue{this, "paleblue", &backcolor};
    ui::MenuItem lilac{this, "lilac", &backcolor};
    ui::MenuItem lightyellow{this, "lightyellow", &backcolor};
    ui::MenuItem sep3{this, "sep3", &backcolor};
    ui::MenuItem res{this, "res", &backcolor};
    ui::MenuItem help{this, "help"};
    ui::MenuItem Helper{this, "Helper", &help};
    ui::MenuItem sep4{this, "sep4", &help};
    ui::MenuItem creaters{this, "creaters", &help};
    ui::MenuItem program{this, "program", &help};

    // Controls, in focus order first.
    ui::Frame CoolBar1{this, "CoolBar1"};
    ui::Toolbar tbToolBar{this, "tbToolBar"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::ComboBox Combo2{this, "Combo2"};
    ui::ComboBox Combo3{this, "Combo3"};
    ui::ComboBox Combo4{this, "Combo4"};
    ui::CommandButton Command14{this, "Command14"};
    ui::CommandButton Command15{this, "Command15"};
    ui::TextBox Text1{this, "Text1"};
    ui::TextBox Text2{this, "Text2"};
    ui::TextBox Text3{this, "Text3"};
    ui::TextBox Text4{this, "Text4"};
    ui::TextBox Text6{this, "Text6"};
    ui::TextBox Text5{this, "Text5"};
    ui::TextBox Text7{this, "Text7"};
    ui::CommandButton Command7{this, "Command7"};
    ui::CommandButton Command6{this, "Command6"};
    ui::CommandButton Command5{this, "Command5"};

    // The four language sets of labels, in the order English, Russian, Uzbek, Kyrgyz.
    ui::Label Label29{this, "Label29"}, Label30{this, "Label30"}, Label31{this, "Label31"}, Label32{this, "Label32"};
    ui::Label Label1{this, "Label1"}, Label14{this, "Label14"}, Label15{this, "Label15"}, Label22{this, "Label22"};
    ui::Label Label3{this, "Label3"}, Label9{this, "Label9"}, Label16{this, "Label16"}, Label23{this, "Label23"};
    ui::Label Label4{this, "Label4"}, Label10{this, "Label10"}, Label17{this, "Label17"}, Label24{this, "Label24"};
    ui::Label Label5{this, "Label5"}, Label11{this, "Label11"}, Label18{this, "Label18"}, Label25{this, "Label25"};
    ui::Label Label7{this, "Label7"}, Label12{this, "Label12"}, Label19{this, "Label19"}, Label26{this, "Label26"};
    ui::Label Label8{this, "Label8"}, Label13{this, "Label13"}, Label20{this, "Label20"}, Label27{this, "Label27"};
    ui::Label Label21{this, "Label21"}, Label6{this, "Label6"}, Label2{this, "Label2"}, Label28{this, "Label28"};
    ui::Label Label33{this, "Label33"};

    // The small flags, and over them the enlarged ones (later controls lie on top).
    ui::Image Image5{this, "Image5"}, Image6{this, "Image6"}, Image7{this, "Image7"}, Image8{this, "Image8"};
    ui::Image Image1{this, "Image1"}, Image2{this, "Image2"}, Image3{this, "Image3"}, Image4{this, "Image4"};

    ui::Line Line1{this, "Line1"}, Line2{this, "Line2"}, Line3{this, "Line3"}, Line4{this, "Line4"};
    ui::Line Line5{this, "Line5"}, Line6{this, "Line6"}, Line7{this, "Line7"}, Line8{this, "Line8"};
    ui::Line Line9{this, "Line9"};

    ui::Label Label35{this, "Label35"};
    ui::Label Label34{this, "Label34"};
    ui::Label Label40{this, "Label40"};
    ui::Timer Timer1{this, "Timer1"};

    // The proverb counter.
    qint16 timecount = 0;
    // How many characters of the lookup box's text the learner typed; shared by the four boxes.
    qint16 typedLength = 0;

    void showtime();
    // 1 English, 2 Russian, 3 Uzbek, 4 Kyrgyz.
    void switchLanguage(int language);

    // The colour text of the colour applied last, or read from the colour file at start-up.
    QString colorText;
    // The toolbar's step through the colours, 1 to 8.
    qint16 colorStep = 0;
    // Where the colour file lives: "Windir" + "\system32\color.txt".
    QString colorFilePath();

protected:
    void design() override;

private:
    void designMenus();
    void designHeader();
    void designResults();
    void designLanguageLabels();
    void wireEntryPoints();
    void wireLookups();
    void wireLanguages();
    void wireColors();
    void applyColor(int color);
    void paint(ui::Color value, int color);
    void restoreColor();
    void tbToolBar_ButtonClick(ui::Toolbar::Button& button);
    ui::ComboBox& lookupBox(dictionary::Language language);
    void lookupBox_KeyPress(ui::ComboBox& box, int& key);
    void lookupBox_Change(ui::ComboBox& box, dictionary::Language language);
    void lookupBox_Click(ui::ComboBox& box, dictionary::Language language);
    void display(const dictionary::Verb& verb, dictionary::Language language);

    void Form_Load();
    void Form_MouseMove();
    void Timer1_Timer();
    void Command5_Click();
    void showLargeFlag(int language);
};

} // namespace app
