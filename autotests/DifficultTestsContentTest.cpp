// The questions of tests F, G and H, as data: the kind and the key of every page as the tests
// fix them, four distinct options, a gap in every gap question, every error question's
// options cut from its own sentence in order, no question twice (nor any sentence of the easy
// tests), test H's explanations naming the fragment that is wrong, and the quoted items
// standing exactly as quoted.
#include "tests/Items.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "Printing.h"

namespace {

using tests::Question;
using TestName = tests::Test;

const QString Gap = QStringLiteral("_____");

struct Shape {
    TestName test;
    const char* name;
    const char* kinds;  // g: gap, e: error, page by page
    const char* keys;
};
const Shape Shapes[] = {
    {TestName::F, "F", "ggegegegegee", "acadbdacbdba"},
    {TestName::G, "G", "gegegegegege", "abccababbaac"},
    {TestName::H, "H", "eeeeeeeeeeee", "dadbabaaaadb"},
};

TEST(DifficultTestsContent, EveryPageHasItsKindItsKeyAndFourDistinctOptions) {
    for (const Shape& shape : Shapes) {
        const std::vector<Question>& questions = tests::questionsOf(shape.test);
        ASSERT_EQ(questions.size(), 12u) << shape.name;
        for (size_t page = 0; page < questions.size(); ++page) {
            const Question& q = questions[page];
            SCOPED_TRACE(std::string(shape.name) + " page " + std::to_string(page + 1) + ": " + q.stem.toStdString());
            EXPECT_EQ(q.error, shape.kinds[page] == 'e');
            EXPECT_EQ(q.key, shape.keys[page] - 'a');
            ASSERT_EQ(q.options.size(), 4);
            EXPECT_EQ(QSet<QString>(q.options.begin(), q.options.end()).size(), 4);
            for (const QString& option : q.options) {
                EXPECT_FALSE(option.isEmpty());
                EXPECT_EQ(option, option.trimmed());
            }
            EXPECT_EQ(q.stem, q.stem.trimmed());
            // A gap question has one gap; an error question is a whole sentence.
            EXPECT_EQ(int(q.stem.count(Gap)), q.error ? 0 : 1);
            EXPECT_FALSE(q.stem.contains(QStringLiteral("...")));
            if (q.error) {
                EXPECT_TRUE(q.stem.endsWith(u'.'));
            }
        }
    }
}

// Where `fragment` stands in `stem` as whole words at or after `from`; -1 when it does not.
qsizetype wordsAt(const QString& stem, const QString& fragment, qsizetype from) {
    const QRegularExpression re(QStringLiteral("(?<![\\w'])") + QRegularExpression::escape(fragment) +
                                QStringLiteral("(?![\\w'])"));
    const QRegularExpressionMatch m = re.match(stem, from);
    return m.hasMatch() ? m.capturedStart() : -1;
}

// The four underlined parts of an error question are pieces of its sentence, whole words, in
// the order they stand there and not overlapping, as a reader sees them marked a to d.
TEST(DifficultTestsContent, EveryErrorQuestionsOptionsAreFragmentsOfItsSentenceInOrder) {
    int errors = 0;
    for (const Shape& shape : Shapes)
        for (const Question& q : tests::questionsOf(shape.test)) {
            if (!q.error) continue;
            ++errors;
            SCOPED_TRACE(std::string(shape.name) + ": " + q.stem.toStdString());
            qsizetype from = 0;
            for (const QString& option : q.options) {
                const qsizetype at = wordsAt(q.stem, option, from);
                EXPECT_GE(at, 0) << '"' << option.toStdString() << "\" is not a fragment after the one before";
                if (at >= 0) from = at + option.size();
            }
        }
    EXPECT_EQ(errors, 6 + 6 + 12);
}

TEST(DifficultTestsContent, TheFragmentCheckRefusesWhatIsNoFragment) {
    const QString stem = QStringLiteral("The value of the dollar declines as the rate of inflation raises.");
    EXPECT_EQ(wordsAt(stem, QStringLiteral("as"), 0), stem.indexOf(QStringLiteral(" as ")) + 1);
    EXPECT_EQ(wordsAt(stem, QStringLiteral("rate"), 0), stem.indexOf(QStringLiteral("rate")));
    EXPECT_LT(wordsAt(stem, QStringLiteral("ate"), 0), 0);      // inside "rate"
    EXPECT_LT(wordsAt(stem, QStringLiteral("dollars"), 0), 0);  // not there
    EXPECT_LT(wordsAt(stem, QStringLiteral("value"), 10), 0);   // only before
}

// A sentence with its gaps written alike, in one case and spacing.
QString normalised(QString sentence) {
    sentence.replace(Gap, QStringLiteral("..."));
    return sentence.simplified().toLower();
}

TEST(DifficultTestsContent, NoQuestionRepeatsNorRepeatsASentenceOfTheEasyTests) {
    QHash<QString, QString> seen;
    for (const Shape& shape : Shapes)
        for (size_t page = 0; page < 12; ++page) {
            const QString stem = tests::questionsOf(shape.test).at(page).stem;
            const QString where = QStringLiteral("%1 page %2").arg(QString::fromLatin1(shape.name)).arg(page + 1);
            EXPECT_FALSE(seen.contains(normalised(stem))) << stem.toStdString() << " in " << where.toStdString()
                                                          << " and " << seen.value(normalised(stem)).toStdString();
            seen.insert(normalised(stem), where);
        }
    ASSERT_EQ(seen.size(), 36);
    for (TestName easy : {TestName::A, TestName::B, TestName::C, TestName::D, TestName::E40})
        for (const tests::Item& item : tests::itemsOf(easy))
            EXPECT_FALSE(seen.contains(normalised(item.sentence)))
                << item.sentence.toStdString() << " is also " << seen.value(normalised(item.sentence)).toStdString();
}

TEST(DifficultTestsContent, OnlyTestHExplainsAndEachLineNamesTheWrongFragment) {
    EXPECT_TRUE(tests::explanationsOf(TestName::F).empty());
    EXPECT_TRUE(tests::explanationsOf(TestName::G).empty());
    const std::vector<tests::Explanation>& lines = tests::explanationsOf(TestName::H);
    const std::vector<Question>& questions = tests::questionsOf(TestName::H);
    ASSERT_EQ(lines.size(), 12u);
    for (size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE(lines[n].line.toStdString());
        const QString wrong = questions[n].options.value(questions[n].key);
        EXPECT_TRUE(lines[n].line.startsWith(QStringLiteral("%1. Incorrect word is \"%2\", ").arg(n + 1).arg(wrong)));
        EXPECT_TRUE(lines[n].line.trimmed().endsWith(u'.'));
        // The rule: one sentence.
        const QString rule = lines[n].rule;
        EXPECT_FALSE(rule.isEmpty());
        EXPECT_TRUE(rule.endsWith(u'.') || rule.endsWith(QStringLiteral(".\"")));
        EXPECT_FALSE(rule.chopped(1).contains(QStringLiteral(". "))) << rule.toStdString();
        EXPECT_TRUE(rule.at(0).isUpper() || rule.at(0) == u'"') << rule.toStdString();
    }
}

TEST(DifficultTestsContent, TheQuotedItemsStandAsQuoted) {
    const struct {
        TestName test;
        int page;
        const char* stem;
        std::initializer_list<const char*> options;
        int key;
    } quoted[] = {
        {TestName::F, 1, "Arizona _____ a very dry climate.", {"has", "being", "having", "with"}, 0},
        {TestName::F, 3, "Venomous snakes with modified teeth connected to poison glands in which the venom is secreted and stored.",
         {"with", "poison glands", "in which", "is secreted"}, 0},
        {TestName::F, 10, "By the time a baby has reached his first birthday, he should, without the help of an adult, _____ sit up or even stand up.",
         {"to be able to", "able to", "to be able", "be able to"}, 3},
        {TestName::G, 1, "The theory of Continental Drift assumes that there _____ long-term climatic changes in many areas during the past.",
         {"must have been", "must be", "must have", "must"}, 0},
        {TestName::G, 2, "In today's competitive markets, even small businesses had better to advertise on TV and radio in order to gain a share of the market.",
         {"In today's", "to advertise", "on TV and radio", "to gain"}, 1},
        {TestName::G, 11, "To check for acidity, one had better _____ litmus paper.", {"use", "using", "to use", "useful"}, 0},
        {TestName::H, 1, "If it receives enough rain at the proper time, hay will grow quickly, as grass.", {"If", "enough", "will grow", "as"}, 3},
        {TestName::H, 3, "The value of the dollar declines as the rate of inflation raises.", {"of the dollar", "declines", "as", "raises"}, 3},
        {TestName::H, 6, "The differential attractions of the sun and the moon have a direct effect in the rising and falling of the tides.",
         {"have", "in", "rising", "of"}, 1},
    };
    for (const auto& q : quoted) {
        const Question& question = tests::questionsOf(q.test).at(size_t(q.page - 1));
        SCOPED_TRACE(q.stem);
        EXPECT_EQ(question.stem, QString::fromUtf8(q.stem));
        QStringList options;
        for (const char* o : q.options) options.append(QString::fromUtf8(o));
        EXPECT_EQ(question.options, options);
        EXPECT_EQ(question.key, q.key);
    }
    const std::vector<tests::Explanation>& lines = tests::explanationsOf(TestName::H);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].line, QStringLiteral("1. Incorrect word is \"as\", \"as grass\" should be \"like grass\".  "));
    EXPECT_EQ(lines[2].line, QStringLiteral("3. Incorrect word is \"raises\", \"rises\" should be used."));
    EXPECT_EQ(lines[5].line, QStringLiteral("6. Incorrect word is \"in\", \"in\" should be \"on\"."));
}

} // namespace
