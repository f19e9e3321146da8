#include "FontFaces.h"

#include "ui/KyrgyzFont.h"

#include <QFont>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <vector>

namespace ui::qt {

namespace {

struct StandIn {
    QString asked;
    QString drawnIn;
};

const std::vector<StandIn>& standIns() {
    static const std::vector<StandIn> all{
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("MS Reference Sans Serif"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono")},
        // DejaVu Sans has the Kyrgyz letters ү, ө, ң, and is loaded for the other texts anyway.
        {KyrgyzFont, QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
    };
    return all;
}

std::once_flag learned;
// Asked-for family → the family drawn; filled once, read only after.
QHash<QString, QString> drawn;

bool installed(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, fields);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

void installFontSubstitutes() {
    for (const StandIn& s : standIns()) QFont::insertSubstitution(s.asked, s.drawnIn);
}

void learnInstalledFamilies() {
    std::call_once(learned, [] {
        if (!FcInit()) return;  // no font configuration: Qt's own substitution decides
        for (const StandIn& s : standIns())
            drawn.insert(s.asked.toCaseFolded(), installed(s.asked) ? s.asked : s.drawnIn);
    });
}

QString drawnFamily(const QString& family) {
    learnInstalledFamilies();
    return drawn.value(family.toCaseFolded(), family);
}

} // namespace ui::qt
