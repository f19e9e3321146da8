#pragma once
// The families the windows ask for, and the faces their texts are drawn in. The windows were
// designed with fonts a Debian desktop seldom has (Verdana, MS Sans Serif, the Kyrgyz
// A97_Oktom_Arial); each has a free stand-in of the same character.
#include <QString>

namespace ui::qt {

// Tells Qt the stand-ins, for any font made with an asked-for name. Call before any widget
// exists.
void installFontSubstitutes();

// Reads the system's font configuration and which asked-for families it has. Done once; safe
// from any thread. Start-up runs it beside the making of the application object, where it
// costs no time: reading the configuration is most of what the first text would otherwise wait
// for.
void learnInstalledFamilies();

// The family a text asked to be in is drawn in: the family itself where it is installed, else
// its stand-in. Widgets are given this family rather than the missing one, so that the font
// machinery never works out the list of replacements for a family that is not there (a few
// milliseconds a family, at start-up). Call from the GUI thread.
QString drawnFamily(const QString& family);

} // namespace ui::qt
