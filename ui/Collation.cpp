#include "Collation.h"

#include <algorithm>
#include <vector>

namespace ui {
namespace {

bool ignored(QChar c) { return c == u'\'' || c == u'\u2019'; }

// Orders first by the class of the character, then by the folded character itself.
unsigned weight(QChar c) {
    const char16_t raw = c.unicode();
    // The common case first: lower-case Latin letters and blanks.
    if (raw >= u'a' && raw <= u'z') return (2u << 16) | raw;
    if (raw == u' ') return raw;
    QChar f = c.toLower();
    if (f == u'ё') f = u'е';
    const char16_t u = f.unicode();
    unsigned cls;
    if (f.isDigit()) cls = 1;
    else if (u < 0x80 && f.isLetter()) cls = 2;
    else if (u >= 0x0400 && u <= 0x04FF) cls = 3;
    else if (f.isLetter()) cls = 4;
    else cls = 0;
    return (cls << 16) | u;
}

} // namespace

void sortListTexts(QStringList& texts) {
    struct Keyed { std::vector<unsigned> key; QString text; };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(texts.size()));
    for (const QString& t : texts) {
        Keyed k{{}, t};
        k.key.reserve(size_t(t.size()));
        for (QChar c : t)
            if (!ignored(c)) k.key.push_back(weight(c));
        keyed.push_back(std::move(k));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return a.key < b.key;
        return QString::compare(a.text, b.text) < 0;
    });
    for (qsizetype i = 0; i < texts.size(); ++i) texts[i] = keyed[size_t(i)].text;
}

int compareListText(const QString& a, const QString& b) {
    int i = 0, j = 0;
    const int n = a.size(), m = b.size();
    while (true) {
        while (i < n && ignored(a[i])) ++i;
        while (j < m && ignored(b[j])) ++j;
        if (i == n || j == m) break;
        const unsigned wa = weight(a[i]), wb = weight(b[j]);
        if (wa != wb) return wa < wb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < n) return 1;
    if (j < m) return -1;
    // Equal under folding: keep a fixed order all the same.
    return QString::compare(a, b);
}

} // namespace ui
