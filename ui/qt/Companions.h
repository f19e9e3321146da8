#pragma once
// The files that come with the program: the web page helper, the media module and the
// recordings. The build leaves the helper and the module beside the program; an installation
// puts them in their own directories, found from the program's directory, so that an installed
// program runs wherever its prefix is and never needs the build tree.
#include "ui/Services.h"

#include <QString>
#include <memory>

namespace ui::qt {

// programDir/name when it is there (the build tree), else programDir/installedDir/name when
// that is there (an installation), else programDir/name, missing.
QString companionPath(const QString& programDir, const QString& installedDir, const QString& name);

// The web page helper "tensario-web" and the media module "libtensario-media.so" of the
// running program.
QString webHelperPath();
QString mediaModulePath();

// The recordings that were installed with the program (share/tensario/system32 under the
// prefix), or an empty string when the program runs from the build tree.
QString installedRecordingsDirectory();

// A player that takes the installed recording when the program's own data directory has none
// of that name: a recording the learner placed (or made with scripts/make-audio.sh) in
// ownDirectory always comes first, and a path anywhere else (under a "Windir" the learner
// named) is played as it is.
class InstalledRecordingsMedia : public MediaDevice {
public:
    InstalledRecordingsMedia(std::unique_ptr<MediaDevice> player, QString ownDirectory, QString installedDirectory);
    void setFileName(const QString& path) override;
    void command(const QString& command) override;

private:
    std::unique_ptr<MediaDevice> player_;
    QString ownDirectory_, installedDirectory_;
};

} // namespace ui::qt
