#pragma once
// The difficult tests F, G and H: twelve questions of four options, one page at a time, against
// a countdown of 06:01. The options of each page are arranged by the order code of the test's
// preparation window, sampled at "OK" and at each "Next >>". The result window shows the score,
// the mark and the questions answered wrongly; test H's also gives the mark in words and, on
// request, widens to explain each error.
//
// The three tests are one window class and one result class; what differs between them (the
// captions, the places, the progress bar, the question number, the words, the explanations)
// is a row of data.
#include "Mechanics.h"
#include "Preparation.h"
#include "ui/Design.h"
#include "ui/Program.h"

#include <optional>

namespace tests {

class DifficultResult;

class DifficultTest : public ui::Window {
public:
    DifficultTest(ui::Program& program, ui::FormOf<DifficultTest> member);

    UI_CONTROL(Frame, Frame1);
    // "Close" first in the focus order, so that a page comes up with no option chosen.
    UI_CONTROL(CommandButton, Command2);
    // Page k's options are Option(4k-3) to Option(4k): all in one frame, one group.
    UI_CONTROL(OptionButton, Option1); UI_CONTROL(OptionButton, Option2); UI_CONTROL(OptionButton, Option3); UI_CONTROL(OptionButton, Option4);
    UI_CONTROL(OptionButton, Option5); UI_CONTROL(OptionButton, Option6); UI_CONTROL(OptionButton, Option7); UI_CONTROL(OptionButton, Option8);
    UI_CONTROL(OptionButton, Option9); UI_CONTROL(OptionButton, Option10); UI_CONTROL(OptionButton, Option11); UI_CONTROL(OptionButton, Option12);
    UI_CONTROL(OptionButton, Option13); UI_CONTROL(OptionButton, Option14); UI_CONTROL(OptionButton, Option15); UI_CONTROL(OptionButton, Option16);
    UI_CONTROL(OptionButton, Option17); UI_CONTROL(OptionButton, Option18); UI_CONTROL(OptionButton, Option19); UI_CONTROL(OptionButton, Option20);
    UI_CONTROL(OptionButton, Option21); UI_CONTROL(OptionButton, Option22); UI_CONTROL(OptionButton, Option23); UI_CONTROL(OptionButton, Option24);
    UI_CONTROL(OptionButton, Option25); UI_CONTROL(OptionButton, Option26); UI_CONTROL(OptionButton, Option27); UI_CONTROL(OptionButton, Option28);
    UI_CONTROL(OptionButton, Option29); UI_CONTROL(OptionButton, Option30); UI_CONTROL(OptionButton, Option31); UI_CONTROL(OptionButton, Option32);
    UI_CONTROL(OptionButton, Option33); UI_CONTROL(OptionButton, Option34); UI_CONTROL(OptionButton, Option35); UI_CONTROL(OptionButton, Option36);
    UI_CONTROL(OptionButton, Option37); UI_CONTROL(OptionButton, Option38); UI_CONTROL(OptionButton, Option39); UI_CONTROL(OptionButton, Option40);
    UI_CONTROL(OptionButton, Option41); UI_CONTROL(OptionButton, Option42); UI_CONTROL(OptionButton, Option43); UI_CONTROL(OptionButton, Option44);
    UI_CONTROL(OptionButton, Option45); UI_CONTROL(OptionButton, Option46); UI_CONTROL(OptionButton, Option47); UI_CONTROL(OptionButton, Option48);
    // Page 1's advance button, then those of pages 2 to 12, all in one place.
    UI_CONTROL(CommandButton, Command1);
    UI_CONTROL(CommandButton, Command3);  UI_CONTROL(CommandButton, Command4);  UI_CONTROL(CommandButton, Command5);
    UI_CONTROL(CommandButton, Command6);  UI_CONTROL(CommandButton, Command7);  UI_CONTROL(CommandButton, Command8);
    UI_CONTROL(CommandButton, Command9);  UI_CONTROL(CommandButton, Command10); UI_CONTROL(CommandButton, Command11);
    UI_CONTROL(CommandButton, Command12); UI_CONTROL(CommandButton, Command13);
    // The instructions: a gap question's, an error question's.
    UI_CONTROL(Label, Label3);
    UI_CONTROL(Label, Label4);
    // The stems: page 1's, then those of pages 2 to 12.
    UI_CONTROL(Label, Label1);
    UI_CONTROL(Label, Label5);  UI_CONTROL(Label, Label6);  UI_CONTROL(Label, Label7);  UI_CONTROL(Label, Label8);
    UI_CONTROL(Label, Label9);  UI_CONTROL(Label, Label10); UI_CONTROL(Label, Label11); UI_CONTROL(Label, Label12);
    UI_CONTROL(Label, Label13); UI_CONTROL(Label, Label14); UI_CONTROL(Label, Label15);
    UI_CONTROL(Label, Label16);  // the time left
    UI_CONTROL(TextBox, Text1);  // the score, hidden
    UI_CONTROL(Timer, Timer1);
    // Only in the tests that show them: "Question:" and the page number; the progress bar.
    std::optional<ui::Label> Label18;
    std::optional<ui::Label> Label17;
    std::optional<ui::ProgressBar> ProgressBar1;

    Countdown countdown{*this, Timer1, Label16, 6, 1};

    // "OK" of the preparation window, which has read the order code: page 1 arranged by it,
    // the score at 0, the clock running.
    void start(int orderCode);
    // Places page `page`'s (0 to 11) options on the four rows by the order code; a code other
    // than 1 to 8 leaves them where they are.
    void arrange(int page, int code);

protected:
    void design() override;

private:
    void Form_Load();
    void Command2_Click();
    void Timer1_Timer();
    void optionClicked(int page);
    // "Next >>" on page `page` (0 to 10), and "Finish".
    void next(int page);
    void finish();
    // Counts page `page` right, or paints its box in the result window.
    void score(int page);
    void showPage(int page, bool shown);
    void showNumber(int page);
    // After a run: page 1 as designed, every other page hidden.
    void layoutReset();
    OrderedPreparation& preparation();
    DifficultResult& result();

    ui::OptionButton* options_[12][4];
    ui::Label* stems_[12];
    ui::CommandButton* advance_[12];
    int index_;
};

class DifficultResult : public ui::Window {
public:
    DifficultResult(ui::Program& program, ui::FormOf<DifficultResult> member);

    UI_CONTROL(Frame, Frame1);
    UI_CONTROL(Label, Label5);  // the name
    UI_CONTROL(Label, Label1);
    UI_CONTROL(Label, Label2);  // the score
    UI_CONTROL(Label, Label3);
    UI_CONTROL(Label, Label4);  // the mark
    UI_CONTROL(Label, Label6);
    // One box per question, painted when it was answered wrongly.
    UI_CONTROL(TextBox, Text1);  UI_CONTROL(TextBox, Text2);  UI_CONTROL(TextBox, Text3);  UI_CONTROL(TextBox, Text4);
    UI_CONTROL(TextBox, Text5);  UI_CONTROL(TextBox, Text6);  UI_CONTROL(TextBox, Text7);  UI_CONTROL(TextBox, Text8);
    UI_CONTROL(TextBox, Text9);  UI_CONTROL(TextBox, Text10); UI_CONTROL(TextBox, Text11); UI_CONTROL(TextBox, Text12);
    UI_CONTROL(CommandButton, Command1);
    // Only in the test that explains: the mark in words, ">>>" and "<<<", and one line per
    // question (Label7 to Label18) beyond the narrow window's edge.
    std::optional<ui::Label> Label19;
    std::optional<ui::Label> Label20;
    std::optional<ui::Label> Label21;
    std::optional<ui::Label> lines[12];

    // The colour of a box whose question was answered wrongly (pale blue).
    static constexpr ui::Color Wrong = 0xFFC0C0;
    static constexpr int NarrowWidth = 5430;
    static constexpr int WideWidth = 11160;

    ui::TextBox& box(int question) { return *boxes_[question]; }
    void clearBoxes();
    // The hand-over at the end of a run: the window shown, the score written, and the mark and
    // the name brought up to date even when the score is the one already there.
    void present(const QString& score);

protected:
    void design() override;

private:
    void Label2_Change();
    void Label20_Click();
    void Label21_Click();
    void Command1_Click();

    ui::TextBox* boxes_[12];
    int index_;
};

inline constexpr ui::FormOf<DifficultTest> Form1{"Form1", 0};
inline constexpr ui::FormOf<DifficultTest> Form67{"Form67", 1};
inline constexpr ui::FormOf<DifficultTest> Form70{"Form70", 2};
inline constexpr ui::FormOf<DifficultResult> Form65{"Form65", 0};
inline constexpr ui::FormOf<DifficultResult> Form68{"Form68", 1};
inline constexpr ui::FormOf<DifficultResult> Form71{"Form71", 2};

// "OK" of the preparation window of test F, G or H.
void startDifficult(ui::Program& program, Test test);

} // namespace tests
