#pragma once
// The verb table: 298 irregular verbs with their forms and their Russian, Uzbek and Kyrgyz
// translations, looked up by the key of any of the four languages.
#include "content/Tsv.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace dictionary {

enum class Language { English = 0, Russian = 1, Uzbek = 2, Kyrgyz = 3 };
constexpr std::array<Language, 4> Languages = {Language::English, Language::Russian, Language::Uzbek,
                                               Language::Kyrgyz};

struct Verb {
    QString infinitive, past, participle, present, russian, uzbek, kyrgyz;
    // The row's entry in each language's list (English: the infinitive).
    std::array<QString, 4> keys;
    const QString& key(Language l) const { return keys[size_t(l)]; }
};

// What a lookup shows of a row: its cells, with the texts that a lookup in some languages
// shows in place of a translation.
struct Shown {
    QString infinitive, past, participle, present, russian, uzbek, kyrgyz;
};

class VerbTable {
public:
    VerbTable(const content::Table& verbs, const content::Table& overrides);
    // The table built into the program.
    static const VerbTable& builtIn();

    const std::vector<Verb>& rows() const { return rows_; }
    // The language's keys in the lists' order (case-insensitive, apostrophes ignored).
    const QStringList& sortedKeys(Language l) const { return sorted_[size_t(l)]; }
    // The row whose key equals text exactly; where two rows share a key, the later one.
    const Verb* lookup(Language l, const QString& text) const;
    Shown shown(const Verb& verb, Language lookup) const;

private:
    std::vector<Verb> rows_;
    std::array<QHash<QString, int>, 4> index_;
    std::array<QStringList, 4> sorted_;
    // (row, shown cell, lookup language) -> text
    QHash<int, QString> overrides_;
};

} // namespace dictionary
