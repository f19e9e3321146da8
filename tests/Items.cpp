#include "Items.h"

#include "content/Tsv.h"

namespace tests {

std::vector<Item> readItems(const QString& file) {
    const content::Table table = content::readTable(file);
    const int sentence = table.column(QStringLiteral("sentence"));
    const int key = int(table.header.size()) - 1;
    const QStringList heads = table.header.mid(sentence + 1, key - sentence - 1);
    std::vector<Item> items;
    for (const QStringList& row : table.rows) {
        Item item;
        item.name = row.value(0);
        item.sentence = row.value(sentence);
        for (int c = sentence + 1; c < key; ++c) item.options.append(row.value(c));
        const QString k = row.value(key);
        item.right = int(heads.indexOf(k));
        if (item.right < 0) item.right = int(item.options.indexOf(k));
        items.push_back(std::move(item));
    }
    return items;
}

const std::vector<Item>& itemsOf(Test test) {
    // Each table is read when its test first needs it.
    switch (test) {
    case Test::B: {
        static const std::vector<Item> items = readItems(QStringLiteral("test_b.tsv"));
        return items;
    }
    case Test::C: {
        static const std::vector<Item> items = readItems(QStringLiteral("test_c.tsv"));
        return items;
    }
    case Test::D: {
        static const std::vector<Item> items = readItems(QStringLiteral("test_d.tsv"));
        return items;
    }
    case Test::E40: {
        static const std::vector<Item> items = readItems(QStringLiteral("test_e40.tsv"));
        return items;
    }
    default: {
        static const std::vector<Item> items = readItems(QStringLiteral("test_a.tsv"));
        return items;
    }
    }
}

std::vector<Question> readQuestions(const QString& file) {
    const content::Table table = content::readTable(file);
    const int kind = table.column(QStringLiteral("kind"));
    const int stem = table.column(QStringLiteral("stem"));
    const int key = table.column(QStringLiteral("key"));
    const QStringList letters = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    std::vector<Question> questions;
    for (const QStringList& row : table.rows) {
        Question q;
        q.error = row.value(kind) == u"error";
        q.stem = row.value(stem);
        for (int c = stem + 1; c < key; ++c) q.options.append(row.value(c));
        q.key = int(letters.indexOf(row.value(key)));
        questions.push_back(std::move(q));
    }
    return questions;
}

const std::vector<Question>& questionsOf(Test test) {
    // Each table is read when its test first needs it.
    switch (test) {
    case Test::F: {
        static const std::vector<Question> questions = readQuestions(QStringLiteral("test_f.tsv"));
        return questions;
    }
    case Test::G: {
        static const std::vector<Question> questions = readQuestions(QStringLiteral("test_g.tsv"));
        return questions;
    }
    case Test::H: {
        static const std::vector<Question> questions = readQuestions(QStringLiteral("test_h.tsv"));
        return questions;
    }
    default: {
        static const std::vector<Question> none;
        return none;
    }
    }
}

const std::vector<Explanation>& explanationsOf(Test test) {
    static const std::vector<Explanation> none;
    if (test != Test::H) return none;
    static const std::vector<Explanation> explanations = [] {
        const content::Table table = content::readTable(QStringLiteral("test_h_explanations.tsv"));
        const int line = table.column(QStringLiteral("line"));
        const int rule = table.column(QStringLiteral("rule"));
        std::vector<Explanation> list;
        for (const QStringList& row : table.rows) list.push_back({row.value(line), row.value(rule)});
        return list;
    }();
    return explanations;
}

} // namespace tests
