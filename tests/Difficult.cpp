#include "Difficult.h"

#include "Items.h"

namespace tests {

using namespace ui;
using namespace ui::design;

namespace {

// What differs between the three tests. Places in twips; a place of 0 means the test has no
// such control.
struct Family {
    Test test;
    FormOf<DifficultTest> window;
    FormOf<OrderedPreparation> preparation;
    FormOf<DifficultResult> result;
    const char* caption;
    int width, height;
    int optionLeft;
    int stemLeft, stemTop;
    // "Question:" and the page number beside it.
    int questionLeft = 0, numberLeft = 0, numberAlign = AlignLeft;
    const char* numberDesigned = nullptr;
    // The vertical progress bar.
    int progressLeft = 0, progressHeight = 0;
    // The result window, its frame's height and the place of its "OK".
    int resultWidth, resultHeight, resultFrameHeight, resultOkTop;
    // The marks in words, for the marks 0, 2, 3, 4 and 5, where the result gives them; and
    // whether it explains the errors.
    const char* words[5] = {};
    bool explains = false;
};

const Family Families[] = {
    {.test = Test::F, .window = Form1, .preparation = Form3, .result = Form65,
     .caption = "Test \"F\"", .width = 8775, .height = 5235,
     .optionLeft = 240, .stemLeft = 480, .stemTop = 720,
     .questionLeft = 6840, .numberLeft = 7920, .numberAlign = AlignCenter, .numberDesigned = "1",
     .progressLeft = 7920, .progressHeight = 1840,
     .resultWidth = 5310, .resultHeight = 4275, .resultFrameHeight = 3795, .resultOkTop = 3120},
    {.test = Test::G, .window = Form67, .preparation = Form69, .result = Form68,
     .caption = "Test \"G\"", .width = 8805, .height = 5250,
     .optionLeft = 360, .stemLeft = 360, .stemTop = 600,
     .progressLeft = 8040, .progressHeight = 1845,
     .resultWidth = 5325, .resultHeight = 4275, .resultFrameHeight = 3795, .resultOkTop = 3120},
    {.test = Test::H, .window = Form70, .preparation = Form72, .result = Form71,
     .caption = "Test \"H\"", .width = 8805, .height = 5235,
     .optionLeft = 360, .stemLeft = 360, .stemTop = 600,
     .questionLeft = 6840, .numberLeft = 7920, .numberAlign = AlignRight, .numberDesigned = "3",
     // The frame reaches down to ">>>" and "<<<".
     .resultWidth = 5340, .resultHeight = 4755, .resultFrameHeight = 4335, .resultOkTop = 3840,
     .words = {"Unsatisfactory", "Unsatisfactory", "Satisfactory", "Good", "Excellent"}, .explains = true},
};

constexpr int Pages = 12;
constexpr int FirstRow = 1680;
constexpr int RowStep = 480;

// The order code's arrangements: the stored options a to d, top to bottom.
const char* const Arrangements[] = {"abcd", "dcba", "cadb", "bdac", "badc", "cdab", "abcd", "dcba"};

const QString GapInstruction = QStringLiteral("Choose the correct answer.");
const QString ErrorInstruction = QStringLiteral("Choose the incorrect word or phrase and correct it.");
const QString ExitQuestion = QStringLiteral("Are you sure you want to exit?");

// The mark of a score: 0 for none right, then 2 to 5 in bands of three.
int markOf(int score) { return score <= 0 ? 0 : score <= 3 ? 2 : score <= 6 ? 3 : score <= 9 ? 4 : 5; }

} // namespace

// ---- the test window ---------------------------------------------------------------------------

DifficultTest::DifficultTest(Program& program, FormOf<DifficultTest> member)
    : Window(program, member.name),
      options_{{&Option1, &Option2, &Option3, &Option4},     {&Option5, &Option6, &Option7, &Option8},
               {&Option9, &Option10, &Option11, &Option12},  {&Option13, &Option14, &Option15, &Option16},
               {&Option17, &Option18, &Option19, &Option20}, {&Option21, &Option22, &Option23, &Option24},
               {&Option25, &Option26, &Option27, &Option28}, {&Option29, &Option30, &Option31, &Option32},
               {&Option33, &Option34, &Option35, &Option36}, {&Option37, &Option38, &Option39, &Option40},
               {&Option41, &Option42, &Option43, &Option44}, {&Option45, &Option46, &Option47, &Option48}},
      stems_{&Label1, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15},
      advance_{&Command1, &Command3, &Command4, &Command5, &Command6, &Command7, &Command8, &Command9, &Command10,
               &Command11, &Command12, &Command13},
      index_(member.index) {
    const Family& f = Families[index_];
    if (f.questionLeft) {
        Label18.emplace(this, QStringLiteral("Label18"));
        Label17.emplace(this, QStringLiteral("Label17"));
    }
    if (f.progressLeft) ProgressBar1.emplace(this, QStringLiteral("ProgressBar1"));
    UI_ON_FORM(Load);
    UI_ON(Command2, Click);
    UI_ON(Timer1, Timer);
    for (int page = 0; page < Pages; ++page) {
        for (OptionButton* option : options_[page]) option->Click = [this, page] { optionClicked(page); };
        if (page + 1 < Pages) advance_[page]->Click = [this, page] { next(page); };
    }
    Command13.Click = [this] { finish(); };
}

void DifficultTest::design() {
    const Family& f = Families[index_];
    const std::vector<Question>& questions = questionsOf(f.test);
    *this << caption(f.caption) << size(f.width, f.height) << border(Border::FixedDialog) << noControlBox
          << font(TestFont, 9.75) << icon("icon");
    const int frameWidth = f.width - 330;
    Frame1 << at(120, 0, frameWidth, f.height - 480) << caption("ZQ") << font(FrameFont, 9.75);
    const auto inFrame = in(Frame1);
    const auto words = inFrame << font(TestFont, 9.75);
    const auto button = inFrame << font(TestFont, 8.25);
    const bool firstIsError = questions.at(0).error;
    Label3 << words << at(f.stemLeft, 240, 7935, 255) << align(AlignCenter) << caption(GapInstruction);
    Label4 << words << at(f.stemLeft, 240, 7935, 255) << align(AlignCenter) << caption(ErrorInstruction);
    (firstIsError ? Label3 : Label4) << hidden;
    for (int page = 0; page < Pages; ++page) {
        const Question& q = questions.at(size_t(page));
        *stems_[page] << words << at(f.stemLeft, f.stemTop, 7935, 855) << caption(q.stem);
        for (int o = 0; o < 4; ++o)
            *options_[page][o] << words << at(f.optionLeft, FirstRow + o * RowStep, 7560, 315)
                               << caption(q.options.value(o));
        *advance_[page] << button << at(7080, 4320, 1215, 420) << caption(page + 1 < Pages ? "Next >>" : "Finish");
        if (page > 0) {
            *stems_[page] << hidden;
            *advance_[page] << hidden;
            for (OptionButton* option : options_[page]) *option << hidden;
        }
    }
    Command2 << button << at(240, 4320, 1215, 420) << caption("Close");
    Label16 << words << at(frameWidth / 2 - 600, 4380, 1200, 285) << align(AlignCenter) << caption("time");
    if (Label18) {
        *Label18 << words << at(f.questionLeft, 3840, 1035, 255) << align(AlignRight) << caption("Question:");
        *Label17 << words << at(f.numberLeft, 3840, 375, 255) << align(f.numberAlign) << caption(f.numberDesigned);
    }
    if (ProgressBar1)
        *ProgressBar1 << inFrame << at(f.progressLeft, FirstRow, 255, f.progressHeight) << vertical << range(0, Pages);
    Text1 << inFrame << at(5400, 4320, 615, 375) << text("0") << hidden;
    Timer1 << disabled;
}

OrderedPreparation& DifficultTest::preparation() { return program().form(Families[index_].preparation); }

DifficultResult& DifficultTest::result() { return program().form(Families[index_].result); }

void DifficultTest::Form_Load() { countdown.created(); }

void DifficultTest::start(int orderCode) {
    Command1.Enabled = false;
    for (OptionButton* option : options_[0]) option->Value = false;
    Show();
    preparation().Timer1.Enabled = false;
    arrange(0, orderCode);
    countdown.run();
    Text1.Text = QStringLiteral("0");
    showNumber(0);
}

void DifficultTest::arrange(int page, int code) {
    if (code < 1 || code > 8) return;
    const char* order = Arrangements[code - 1];
    for (int row = 0; row < 4; ++row) options_[page][order[row] - 'a']->Top = FirstRow + row * RowStep;
}

void DifficultTest::showNumber(int page) {
    if (ProgressBar1) ProgressBar1->Value = page + 1;
    if (Label17) Label17->Caption = QString::number(page + 1);
}

void DifficultTest::optionClicked(int page) {
    advance_[page]->Enabled = true;
    advance_[page]->Default = true;
    // The order counter runs again until this page is left.
    preparation().Timer1.Enabled = true;
}

void DifficultTest::score(int page) {
    const Question& q = questionsOf(Families[index_].test).at(size_t(page));
    const bool right = q.key >= 0 && options_[page][q.key]->Value;
    if (right) {
        Text1.Text = QString::number(page == 0 ? 1 : valueOf(Text1.Text) + 1);
        return;
    }
    if (page == 0) Text1.Text = QStringLiteral("0");
    result().box(page).BackColor = DifficultResult::Wrong;
}

void DifficultTest::showPage(int page, bool shown) {
    const bool error = questionsOf(Families[index_].test).at(size_t(page)).error;
    (error ? Label4 : Label3).Visible = shown;
    stems_[page]->Visible = shown;
    for (OptionButton* option : options_[page]) option->Visible = shown;
    advance_[page]->Visible = shown;
}

void DifficultTest::next(int page) {
    score(page);
    OrderedPreparation& prep = preparation();
    prep.Timer1.Enabled = false;
    arrange(page + 1, valueOf(prep.Label2.Caption));
    showPage(page, false);
    showPage(page + 1, true);
    advance_[page + 1]->Enabled = false;
    for (OptionButton* option : options_[page + 1]) option->Value = false;
    showNumber(page + 1);
}

void DifficultTest::finish() {
    countdown.stop();
    Hide();
    Command13.Visible = false;
    score(Pages - 1);
    result().present(Text1.Text);
    layoutReset();
}

void DifficultTest::layoutReset() {
    for (int page = 1; page < Pages; ++page) showPage(page, false);
    showPage(0, true);
}

void DifficultTest::Command2_Click() {
    if (program().msgBox(ExitQuestion, MsgButtons::YesNo) != MsgResult::Yes) return;
    countdown.stop();
    Hide();
    program().mainWindow().Show();
    layoutReset();
    result().clearBoxes();
}

void DifficultTest::Timer1_Timer() {
    if (!countdown.tick()) return;
    Hide();
    result().present(Text1.Text);
    layoutReset();
    countdown.stop();
}

// ---- the result window -------------------------------------------------------------------------

DifficultResult::DifficultResult(Program& program, FormOf<DifficultResult> member)
    : Window(program, member.name),
      boxes_{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12},
      index_(member.index) {
    if (Families[index_].explains) {
        Label19.emplace(this, QStringLiteral("Label19"));
        Label20.emplace(this, QStringLiteral("Label20"));
        Label21.emplace(this, QStringLiteral("Label21"));
        for (int n = 0; n < Pages; ++n) lines[n].emplace(this, QStringLiteral("Label%1").arg(n + 7));
        Label20->Click = [this] { Label20_Click(); };
        Label21->Click = [this] { Label21_Click(); };
    }
    UI_ON(Label2, Change);
    UI_ON(Command1, Click);
}

void DifficultResult::design() {
    const Family& f = Families[index_];
    *this << caption("Your Result") << size(f.resultWidth, f.resultHeight) << border(Border::FixedDialog)
          << noControlBox << font(TestFont, 9.75) << icon("icon");
    const int frameWidth = f.resultWidth - 330;
    Frame1 << at(120, 0, frameWidth, f.resultFrameHeight) << caption("ZQ") << font(FrameFont, 9.75);
    const auto words = in(Frame1) << font(TestFont, 9.75);
    const auto figure = words << back(WindowBackground) << align(AlignCenter);
    Label5 << words << at(240, 360, frameWidth - 480, 375) << align(AlignCenter);
    Label1 << words << at(360, 960, 2760, 255) << caption("Your correct answer(s):");
    Label2 << figure << at(3240, 930, 735, 315);
    Label3 << words << at(360, 1440, 2760, 255) << caption("Your mark:");
    Label4 << figure << at(3240, 1410, 735, 315) << font(TestFont, 9.75, true) << fore(0x0000FF);
    Label6 << words << at(360, 2100, frameWidth - 600, 255) << caption("You answered incorrect these questions:");
    for (int n = 0; n < Pages; ++n)
        *boxes_[n] << in(Frame1) << at(360 + 360 * n, 2520, 375, 330) << font(TestFont, 9.75) << align(AlignCenter)
                   << locked << text(QString::number(n + 1));
    Command1 << in(Frame1) << at(1920, f.resultOkTop, 1215, 420) << font(TestFont, 8.25) << caption("OK");
    if (!f.explains) return;
    *Label19 << words << at(1320, 3120, 2370, 315) << align(AlignCenter);
    const auto link = words << at(4440, 4080, 495, 255) << underline;
    *Label20 << link << caption(">>>") << tip(" My errors");
    *Label21 << link << caption("<<<") << tip(" Close ") << hidden;
    const std::vector<Explanation>& explanations = explanationsOf(f.test);
    for (int n = 0; n < Pages; ++n) {
        // The full stops of "9." and "10." one under the other.
        const int left = n < 9 ? 5520 : 5400;
        *lines[n] << at(left, 240 + 360 * n, WideWidth - 90 - left - 60, 255) << font(TestFont, 8.25);
        if (size_t(n) < explanations.size())
            *lines[n] << caption(explanations[size_t(n)].line) << tip(explanations[size_t(n)].rule);
    }
}

void DifficultResult::clearBoxes() {
    for (TextBox* b : boxes_) b->BackColor = WindowBackground;
}

void DifficultResult::present(const QString& score) {
    Show();
    // Two runs in a row with one score: the label does not change, and the mark and the name
    // of the new run are brought up all the same.
    if (Label2.Caption.get() == score) Label2_Change();
    else Label2.Caption = score;
}

void DifficultResult::Label2_Change() {
    const Family& f = Families[index_];
    const int mark = markOf(valueOf(Label2.Caption));
    Label4.Caption = QString::number(mark);
    if (Label19) Label19->Caption = QString::fromLatin1(f.words[mark == 0 ? 0 : mark - 1]);
    Label5.Caption = program().form(f.preparation).Text1.Text;
    // With every answer right there is nothing to explain.
    if (Label20 && Label2.Caption.get() == u"12") Label20->Enabled = false;
}

void DifficultResult::Label20_Click() {
    Width = WideWidth;
    Label20->Visible = false;
    Label21->Visible = true;
    for (int n = 0; n < Pages; ++n) lines[n]->Visible = boxes_[n]->BackColor == Wrong;
}

void DifficultResult::Label21_Click() {
    Label20->Visible = true;
    Label21->Visible = false;
    Width = NarrowWidth;
}

void DifficultResult::Command1_Click() {
    program().mainWindow().Show();
    Hide();
    clearBoxes();
    if (!Label20) return;
    Width = NarrowWidth;
    Label20->Visible = true;
    Label20->Enabled = true;
    Label21->Visible = false;
}

void startDifficult(Program& program, Test test) {
    for (const Family& f : Families)
        if (f.test == test) program.form(f.window).start(program.form(f.preparation).orderCode);
}

} // namespace tests
