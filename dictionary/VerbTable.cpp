#include "VerbTable.h"

#include "ui/Collation.h"

#include <algorithm>
#include <stdexcept>

namespace dictionary {

namespace {

const char* const LanguageNames[] = {"english", "russian", "uzbek", "kyrgyz"};

int overrideKey(int row, int cell, int lookup) { return row * 16 + cell * 4 + lookup; }

int languageNamed(const QString& name) {
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(LanguageNames[i])) return i;
    throw std::invalid_argument("unknown language " + name.toStdString());
}

} // namespace

VerbTable::VerbTable(const content::Table& verbs, const content::Table& overrides) {
    const char* const columns[] = {"infinitive", "past", "participle", "present", "russian", "uzbek",
                                   "kyrgyz", "russian_key", "uzbek_key", "kyrgyz_key"};
    int at[10];
    for (int i = 0; i < 10; ++i) {
        at[i] = verbs.column(QLatin1String(columns[i]));
        if (at[i] < 0) throw std::invalid_argument(std::string("verb table lacks the column ") + columns[i]);
    }
    rows_.reserve(verbs.rows.size());
    for (const QStringList& r : verbs.rows) {
        if (r.size() != verbs.header.size()) throw std::invalid_argument("verb row of the wrong width");
        Verb v{r[at[0]], r[at[1]], r[at[2]], r[at[3]], r[at[4]], r[at[5]], r[at[6]],
               {r[at[0]], r[at[7]], r[at[8]], r[at[9]]}};
        rows_.push_back(std::move(v));
    }
    for (auto& index : index_) index.reserve(qsizetype(rows_.size()));
    for (int row = 0; row < int(rows_.size()); ++row)
        for (Language l : Languages) index_[size_t(l)].insert(rows_[size_t(row)].key(l), row);  // later rows win
    for (Language l : Languages) {
        QStringList& keys = sorted_[size_t(l)];
        keys.reserve(qsizetype(rows_.size()));
        for (const Verb& v : rows_) keys.append(v.key(l));
        ui::sortListTexts(keys);
    }
    const int infinitive = overrides.column(QStringLiteral("infinitive"));
    const int cell = overrides.column(QStringLiteral("cell"));
    const int lookup = overrides.column(QStringLiteral("lookup"));
    const int text = overrides.column(QStringLiteral("text"));
    for (const QStringList& r : overrides.rows) {
        const int row = index_[0].value(r[infinitive], -1);
        if (row < 0) throw std::invalid_argument("override for an unknown verb " + r[infinitive].toStdString());
        overrides_.insert(overrideKey(row, languageNamed(r[cell]), languageNamed(r[lookup])), r[text]);
    }
}

const VerbTable& VerbTable::builtIn() {
    static const VerbTable table(content::readTable(QStringLiteral("verbs.tsv")),
                                 content::readTable(QStringLiteral("verb_display_overrides.tsv")));
    return table;
}

const Verb* VerbTable::lookup(Language l, const QString& text) const {
    const int row = index_[size_t(l)].value(text, -1);
    return row < 0 ? nullptr : &rows_[size_t(row)];
}

Shown VerbTable::shown(const Verb& v, Language lookup) const {
    Shown s{v.infinitive, v.past, v.participle, v.present, v.russian, v.uzbek, v.kyrgyz};
    if (overrides_.isEmpty() || lookup == Language::English) return s;
    const int row = int(&v - rows_.data());
    QString* cells[] = {nullptr, &s.russian, &s.uzbek, &s.kyrgyz};
    for (int cell = 1; cell < 4; ++cell) {
        auto it = overrides_.constFind(overrideKey(row, cell, int(lookup)));
        if (it != overrides_.constEnd()) *cells[cell] = *it;
    }
    return s;
}

} // namespace dictionary
