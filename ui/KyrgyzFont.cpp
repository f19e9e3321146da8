#include "KyrgyzFont.h"

namespace ui {

namespace {
// Stored character, letter. Upper-case ө and ң have stored forms of their own; ү has none, so
// the stored "\" reads as the small letter.
constexpr char16_t Pairs[][2] = {{u'\\', u'ү'}, {u'ъ', u'ө'}, {u'ё', u'ң'}, {u'Ъ', u'Ө'}, {u'Ё', u'Ң'}};
} // namespace

QChar kyrgyzLetter(QChar stored) {
    for (const auto& p : Pairs)
        if (stored == p[0]) return p[1];
    return stored;
}

QChar kyrgyzStored(QChar letter) {
    if (letter == u'Ү') return u'\\';
    for (const auto& p : Pairs)
        if (letter == p[1]) return p[0];
    return letter;
}

QString kyrgyzLetters(QString stored) {
    for (QChar& c : stored) c = kyrgyzLetter(c);
    return stored;
}

QString kyrgyzStored(QString letters) {
    for (QChar& c : letters) c = kyrgyzStored(c);
    return letters;
}

} // namespace ui
