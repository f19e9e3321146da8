#include "Form64.h"

#include "content/Tsv.h"
#include "ui/KyrgyzFont.h"

#include <map>

namespace app {

using namespace ui;

namespace {

// Proverb captions by the counter value at which they appear.
const std::map<int, QString>& proverbs() {
    static const std::map<int, QString> table = [] {
        std::map<int, QString> t;
        const content::Table tsv = content::readTable(QStringLiteral("proverbs.tsv"));
        for (const QStringList& row : tsv.rows) t[row[0].toInt()] = row[1];
        return t;
    }();
    return table;
}

constexpr int ProverbCycle = 700;

} // namespace

Form64::Form64(Program& program, const QString& name) : Window(program, name) {
    Load = [this] { Form_Load(); };
    MouseMove = [this] { Form_MouseMove(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Command5.Click = [this] { Command5_Click(); };
    quit.Click = [this] { Command5_Click(); };

    Image5.MouseMove = [this] { showLargeFlag(1); };
    Image6.MouseMove = [this] { showLargeFlag(2); };
    Image7.MouseMove = [this] { showLargeFlag(3); };
    Image8.MouseMove = [this] { showLargeFlag(4); };
    wireEntryPoints();
    wireLookups();
    wireLanguages();
    wireColors();
    tbToolBar.ButtonClick = [this](Toolbar::Button& b) { tbToolBar_ButtonClick(b); };
}

void Form64::design() {
    Caption = AppCaption;
    Width = 8565;
    Height = 6165;
    BorderStyle = Border::FixedSingle;
    ControlBox = false;
    centred = true;
    FontName = QStringLiteral("Verdana");
    FontSize = 9.75;
    BackColor = ButtonFace;
    icon = QStringLiteral("icon");
    designMenus();
    designHeader();
    designResults();
    designLanguageLabels();
}

void Form64::designMenus() {
    struct Item { MenuItem& item; const char* caption; const char* shortcut; };
    const Item items[] = {
        {file, "&File", ""}, {Languages, "Languages", ""},
        {English, "English", "Ctrl+E"}, {Russian, "Russian", "Ctrl+R"},
        {Uzbek, "Uzbek", "Ctrl+U"}, {Kyrgyz, "Kyrgyz", "Ctrl+K"},
        {listofIV, "Alphabet", "Ctrl+A"}, {sep1, "-", ""},
        {Tests, "Tests", ""}, {easy_tests, "Easy Tests", ""},
        {test_a, "Test (A)", ""}, {test_b, "Test (B)", ""}, {test_c, "Test (C)", ""},
        {test_d, "Test (D)", ""}, {test_e40, "Test (E40)", ""},
        {difficult_tests, "Difficult Tests", ""},
        {test_f, "Test (F)", ""}, {test_g, "Test (G)", ""}, {test_h, "Test (H)", ""},
        {grammar, "Grammar", ""}, {game, "Games", ""},
        {gamememory, "\"Memory\"", ""}, {gameantonym, "\"Antonym\"", "F1"},
        {stories, "Stories", ""},
        {farmhouse, "The Farmhouse", ""}, {annebarbara, "Anne and Barbara", ""},
        {bradynewsstand, "Brady's Newsstand", ""}, {johnnie, "Johnnie Wilson", ""},
        {blossom, "Johnnie and Blossom", ""}, {apartment, "The apartment", ""},
        {tour, "The tour", ""}, {sep2, "-", ""}, {quit, "Quit", "Ctrl+Q"},
        {view, "&View", ""}, {backcolor, "Back Color", ""},
        {pink, "Pink", ""}, {tawny, "Tawny", ""}, {palegreen, "Pale Green", ""},
        {lightturquoise, "Light Turquoise", ""}, {paleblue, "Pale Blue", ""},
        {lilac, "Lilac", ""}, {lightyellow, "Light Yellow", ""}, {sep3, "-", ""},
        {res, "Default", ""},
        {help, "&Help", ""}, {Helper, "Help", ""}, {sep4, "-", ""},
        {creaters, "About the creators", ""}, {program, "About this program", ""},
    };
    for (const Item& i : items) {
        i.item.Caption = QString::fromUtf8(i.caption);
        i.item.Shortcut = QString::fromLatin1(i.shortcut);
    }
    English.Checked = true;
}

void Form64::designHeader() {
    CoolBar1.move(0, 0, Width - 90, 390);
    tbToolBar.placeIn(&CoolBar1);
    tbToolBar.move(0, 30, 8505, 330);
    struct Tool { const char* key; const char* picture; };
    const Tool tools[] = {{"Alphabet", "Alphabet"}, {"Run", "Run"}, {"Pause", "Pause"},
                          {"Stop", "Stop"}, {"Left", "Align Left"}, {"Center", "Center"},
                          {"Right", "Align Right"}, {"Stories", "Stories"}, {"Color", "Color"}};
    for (const Tool& t : tools) {
        const QString key = QString::fromLatin1(t.key);
        tbToolBar.addButton(key, u' ' + key + u' ', QStringLiteral("tool-") + QLatin1String(t.picture));
    }

    const int largeLeft[] = {420, 915, 1425, 1930};
    const int largeTop[] = {850, 840, 850, 850};
    const int smallLeft[] = {480, 970, 1470, 1980};
    const char* tips[] = {" English ", " Russian ", " Uzbek ", " Kyrgyz "};
    const char* keys[] = {"en", "ru", "uz", "ky"};
    Image* large[] = {&Image1, &Image2, &Image3, &Image4};
    Image* small[] = {&Image5, &Image6, &Image7, &Image8};
    for (int i = 0; i < 4; ++i) {
        large[i]->move(largeLeft[i], largeTop[i], 450, 330);
        large[i]->Picture = QStringLiteral("flag-%1-large").arg(QLatin1String(keys[i]));
        large[i]->ToolTipText = QString::fromLatin1(tips[i]);
        large[i]->Visible = i == 0;
        large[i]->MousePointer = HandPointer;
        small[i]->move(smallLeft[i], 900, 330, 240);
        small[i]->Picture = QStringLiteral("flag-%1-small").arg(QLatin1String(keys[i]));
    }

    for (dictionary::Language l : dictionary::Languages) {
        ComboBox& box = lookupBox(l);
        box.move(2760, 840, 3615, 360);
        box.Visible = l == dictionary::Language::English;
        box.Sorted = true;
        box.MousePointer = HandPointer;
        box.setItems(dictionary::VerbTable::builtIn().sortedKeys(l));
    }
    Combo1.Text = QStringLiteral("abide");
    Combo2.Text = QStringLiteral("(по)сеять");
    Combo2.ToolTipText = QStringLiteral(" пишите русскими буквами ");
    Combo3.Text = QStringLiteral("afsuslanmoq");
    Combo4.Text = QStringLiteral("\\йлъъ");
    Combo4.font(KyrgyzFont, 9.75);
    Combo4.ToolTipText = QStringLiteral(" пишите рускими буквами ");

    Command14.move(6960, 840, 495, 255);
    Command14.Caption = QStringLiteral("T");
    Command14.ToolTipText = QStringLiteral(" Tests ");
    Command14.font(QStringLiteral("Verdana"), 8.25, true);
    Command15.move(7560, 840, 495, 255);
    Command15.Caption = QStringLiteral("G");
    Command15.ToolTipText = QStringLiteral(" Grammar & Games ");
    Command15.font(QStringLiteral("Verdana"), 8.25, true);
    Line1.set(480, 1560, 8040, 1560);
}

void Form64::designResults() {
    struct Box { TextBox& box; int left, top; };
    const Box boxes[] = {{Text1, 480, 2160}, {Text2, 480, 3000}, {Text3, 480, 3840},
                         {Text4, 4560, 2160}, {Text6, 4560, 2160}, {Text5, 4560, 3000},
                         {Text7, 4560, 3840}};
    for (const Box& b : boxes) {
        b.box.move(b.left, b.top, 3495, 375);
        b.box.Locked = true;
        b.box.MousePointer = ArrowPointer;
    }
    Text6.Visible = false;
    Text7.FontName = KyrgyzFont;

    Line4.set(4200, 2160, 4200, 4200);
    Line9.set(4320, 2160, 4320, 4200);
    Line4.BorderStyle = 3;
    Line9.BorderStyle = 3;
    Line8.set(960, 4800, 3480, 4800);
    Line7.set(3840, 4560, 600, 4560);
    Line6.set(5040, 2160, 7560, 2160);
    Line5.set(4680, 2400, 7920, 2400);
    Line3.set(5040, 4800, 7560, 4800);
    Line2.set(4680, 4560, 7920, 4560);

    Label35.move(840, 5400, 2775, 495);
    Label35.Alignment = AlignCenter;
    Label35.Caption = QStringLiteral("LIVE AND LEARN");
    struct Button { CommandButton& button; int left, width; const char* caption; };
    const Button buttons[] = {{Command7, 4680, 1095, "Help"}, {Command6, 5760, 1095, "About"},
                              {Command5, 6840, 1215, "Quit"}};
    for (const Button& b : buttons) {
        b.button.move(b.left, 5400, b.width, 495);
        b.button.Caption = QString::fromLatin1(b.caption);
        b.button.font(QStringLiteral("Verdana"), 8.25);
    }
    Label34.move(7440, 5040, 495, 255);
    Label34.Caption = QStringLiteral("time");
    Label34.Visible = false;
    Label40.move(8040, 600, 375, 255);
    Label40.Caption = QStringLiteral("1");
    Label40.Visible = false;
    Timer1.Enabled = false;
    Timer1.Interval = 50;
}

void Form64::designLanguageLabels() {
    struct Place { int left, top; };
    struct Entry { Label& label; int place; const char* caption; int width; bool kyrgyzFont; };
    const Place places[] = {{0, 600}, {2760, 600}, {480, 1920}, {480, 2760},
                            {480, 3600}, {4560, 1920}, {4560, 2760}, {4560, 3600}};
    const Entry entries[] = {
        {Label29, 0, "Languages", 1095, false}, {Label30, 0, "Языки", 1215, false},
        {Label31, 0, "Tillar", 855, false}, {Label32, 0, "Тилдер", 1335, false},
        {Label1, 1, "Tensario", 1335, false}, {Label14, 1, "Глаголы", 2775, false},
        {Label15, 1, "Fe'llar", 2655, false}, {Label22, 1, "Этиштер", 1455, false},
        {Label3, 2, "Past Form", 1335, false},
        {Label9, 2, "Неопределённая форма глагола", 3015, false},
        {Label16, 2, "Fe'lning noaniq shakli", 2895, false},
        {Label23, 2, "Этиштин жаксыз формасы", 2535, false},
        {Label4, 3, "Participle", 1695, false},
        {Label10, 3, "Простое прошедшее время", 3015, false},
        {Label17, 3, "Oddiy o'tgan zamon", 3255, false},
        {Label24, 3, "Этиштин ъткън чагы", 3495, true},
        {Label5, 4, "Present", 1815, false},
        {Label11, 4, "Причастие прошедшего времени", 3015, false},
        {Label18, 4, "Noaniq o'tgan zamon", 2295, false},
        {Label25, 4, "Атоочтуктун ъткън чагы", 3135, true},
        {Label7, 5, "Translation (russian)", 2295, false},
        {Label12, 5, "Причастие настоящего времени", 2895, false},
        {Label19, 5, "Hozirgi zamon", 3255, false},
        {Label26, 5, "Этиштин учур чагы", 2175, false},
        {Label8, 6, "Translation (uzbek)", 1695, false},
        {Label13, 6, "Перевод (узбекский)", 2055, false},
        {Label20, 6, "Tarjimasi (ruscha)", 3255, false},
        {Label27, 6, "Мааниси (орусча)", 2175, false},
        {Label21, 7, "Translation (kyrgyz)", 1815, false},
        {Label6, 7, "Перевод (кыргызский)", 2175, false},
        {Label2, 7, "Tarjimasi (qirg'izcha)", 2175, false},
        {Label28, 7, "Мааниси  (  збекче)", 2175, false},
    };
    for (int i = 0; i < int(std::size(entries)); ++i) {
        const Entry& e = entries[i];
        // The heading over the flags stands a little further left in English.
        const int left = e.place == 0 ? (i == 0 ? 420 : 480) : places[e.place].left;
        e.label.move(left, places[e.place].top, e.width, 255);
        e.label.Caption = QString::fromUtf8(e.caption);
        if (e.kyrgyzFont) e.label.font(KyrgyzFont, 9);
        else e.label.font(QStringLiteral("Verdana"), 8.25);
        e.label.Visible = i % 4 == 0;
    }
    Label33.move(5520, 3590, 135, 255);
    Label33.Caption = QStringLiteral("ъ");
    Label33.font(KyrgyzFont, 9);
    Label33.Visible = false;
}

void Form64::Form_Load() {
    Timer1.Enabled = true;
    Timer1.Interval = 50;
    showtime();
    timecount = 0;
    restoreColor();
    Text7.FontName = KyrgyzFont;
}

void Form64::showtime() {
    Label34.Caption = QStringLiteral("%1").arg(int(timecount), 3, 10, QLatin1Char('0'));
}

void Form64::Timer1_Timer() {
    ++timecount;
    if (auto it = proverbs().find(timecount); it != proverbs().end()) Label35.Caption = it->second;
    showtime();
    if (timecount == ProverbCycle) {
        Timer1.Enabled = false;
        Timer1.Enabled = true;
        timecount = 0;
    }
}

void Form64::Command5_Click() { Window::program().end(); }

void Form64::showLargeFlag(int language) {
    Image* large[] = {&Image1, &Image2, &Image3, &Image4};
    for (int i = 0; i < 4; ++i) large[i]->Visible = i + 1 == language;
}

void Form64::Form_MouseMove() {
    const QString& current = Label40.Caption;
    for (int language = 1; language <= 4; ++language)
        if (current == QString::number(language)) showLargeFlag(language);
}

} // namespace app
