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
    // The weights of each text's first three characters, packed into one number, order most
    // pairs at once; texts that agree on those are compared in full. A text that ends sooner
    // packs zeros, below every weight, and so comes first, as in the full comparison.
    struct Keyed {
        quint64 head;
        qsizetype index;
    };
    const QStringList& all = texts;
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        quint64 head = 0;
        int packed = 0;
        for (QChar c : all[i]) {
            if (ignored(c)) continue;
            head = head << 20 | weight(c);
            if (++packed == 3) break;
        }
        keyed.push_back({head << 20 * (3 - packed), i});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [&all](const Keyed& a, const Keyed& b) {
        if (a.head != b.head) return a.head < b.head;
        return compareListText(all[a.index], all[b.index]) < 0;
    });
    QStringList sorted;
    sorted.reserve(all.size());
    for (const Keyed& k : keyed) sorted.append(all[k.index]);
    texts = std::move(sorted);
}

int compareListText(const QString& a, const QString& b) {
    int i = 0, j = 0;
    const int n = a.size(), m = b.size();
    while (true) {
        while (i < n && ignored(a[i])) ++i;
        while (j < m && ignored(b[j])) ++j;
        if (i == n || j == m) break;
        if (a[i] == b[j]) {  // the same character weighs the same
            ++i;
            ++j;
            continue;
        }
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
