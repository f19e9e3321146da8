#pragma once
// Kyrgyz texts are stored with "\", "ъ" and "ё" standing for the letters ү, ө and ң, which the
// font "A97_Oktom_Arial" draws at those places.
#include <QString>

namespace ui {

inline const QString KyrgyzFont = QStringLiteral("A97_Oktom_Arial");

// The letter a stored character stands for, and back; other characters stay as they are.
QChar kyrgyzLetter(QChar stored);
QChar kyrgyzStored(QChar letter);
QString kyrgyzLetters(QString stored);
QString kyrgyzStored(QString letters);

} // namespace ui
