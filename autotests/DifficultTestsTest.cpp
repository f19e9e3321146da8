// The mechanics of tests F, G and H where a table says more than a scenario: the order code's
// every arrangement, and the mark (and for test H the words) of every score.
#include "app/Windows.h"
#include "tests/Difficult.h"
#include "ui/TestServices.h"

#include <gtest/gtest.h>

#include "Printing.h"

namespace {

using namespace ui;

struct Rig {
    TestRig rig = makeTestServices();
    Program program{std::move(rig.services)};
    Rig() {
        app::registerWindows(program);
        program.mainWindow().Show();
    }
};

// The rows of a page's options a, b, c and d, top to bottom, as letters.
std::string rows(tests::DifficultTest& w, int page) {
    ui::OptionButton* options[4];
    for (int o = 0; o < 4; ++o)
        options[o] = static_cast<ui::OptionButton*>(w.control(QStringLiteral("Option%1").arg(4 * page + o + 1)));
    std::string order;
    for (int top = 1680; top <= 3120; top += 480)
        for (int o = 0; o < 4; ++o)
            if (options[o]->Top == top) order += char('a' + o);
    return order;
}

TEST(DifficultTests, EveryOrderCodePlacesTheOptionsOnTheFourRows) {
    const struct { int code; const char* order; } cases[] = {
        {1, "abcd"}, {2, "dcba"}, {3, "cadb"}, {4, "bdac"}, {5, "badc"}, {6, "cdab"}, {7, "abcd"}, {8, "dcba"},
    };
    for (const auto member : {tests::Form1, tests::Form67, tests::Form70}) {
        Rig r;
        tests::DifficultTest& w = r.program.form(member);
        for (const auto& c : cases) {
            w.arrange(4, c.code);
            EXPECT_EQ(rows(w, 4), c.order) << member.name << " code " << c.code;
        }
        // Any other value leaves the rows as they are.
        w.arrange(4, 5);
        for (int code : {0, 9, -1, 1000}) {
            w.arrange(4, code);
            EXPECT_EQ(rows(w, 4), "badc") << member.name << " code " << code;
        }
        // Only the page named moves.
        EXPECT_EQ(rows(w, 3), "abcd");
    }
}

TEST(DifficultTests, EveryScoreHasItsMarkAndTestHItsWords) {
    const struct { const char* score; const char* mark; const char* words; } cases[] = {
        {"0", "0", "Unsatisfactory"}, {"1", "2", "Unsatisfactory"}, {"3", "2", "Unsatisfactory"},
        {"4", "3", "Satisfactory"},   {"6", "3", "Satisfactory"},   {"7", "4", "Good"},
        {"9", "4", "Good"},           {"10", "5", "Excellent"},     {"12", "5", "Excellent"},
    };
    for (const auto member : {tests::Form65, tests::Form68, tests::Form71}) {
        Rig r;
        tests::DifficultResult& result = r.program.form(member);
        for (const auto& c : cases) {
            result.present(QString::fromLatin1(c.score));
            EXPECT_EQ(result.Label2.Caption.get(), QString::fromLatin1(c.score));
            EXPECT_EQ(result.Label4.Caption.get(), QString::fromLatin1(c.mark)) << member.name << " score " << c.score;
            if (result.Label19) {
                EXPECT_EQ(result.Label19->Caption.get(), QString::fromLatin1(c.words)) << c.score;
                // Only a full score leaves nothing to explain.
                EXPECT_EQ(bool(result.Label20->Enabled), QByteArray(c.score) != "12") << c.score;
                result.Label20->Enabled = true;
            }
        }
        EXPECT_EQ(bool(result.Label19), member.index == 2) << member.name;
    }
}

} // namespace
