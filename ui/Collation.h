#pragma once
// The order in which sorted lists keep their items: case-insensitive, apostrophes ignored,
// "ё" with "е"; punctuation and blanks before digits, digits before Latin letters, Latin
// before Cyrillic.
#include <QString>
#include <QStringList>

namespace ui {

int compareListText(const QString& a, const QString& b);
inline bool listTextLess(const QString& a, const QString& b) { return compareListText(a, b) < 0; }

// Sorts texts into the lists' order, as listTextLess orders them; equal texts keep their order.
void sortListTexts(QStringList& texts);

} // namespace ui
