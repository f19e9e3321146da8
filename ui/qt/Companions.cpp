#include "Companions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Where an installation puts each kind of file, relative to the program's directory; the build
// sets them from the installation's directories.
#ifndef TENSARIO_INSTALLED_HELPER_DIR
#define TENSARIO_INSTALLED_HELPER_DIR "../libexec/tensario"
#endif
#ifndef TENSARIO_INSTALLED_MODULE_DIR
#define TENSARIO_INSTALLED_MODULE_DIR "../lib/tensario"
#endif
#ifndef TENSARIO_INSTALLED_DATA_DIR
#define TENSARIO_INSTALLED_DATA_DIR "../share/tensario"
#endif

namespace ui::qt {

QString companionPath(const QString& programDir, const QString& installedDir, const QString& name) {
    const QString beside = programDir + u'/' + name;
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = QDir::cleanPath(programDir + u'/' + installedDir + u'/' + name);
    if (QFileInfo::exists(installed)) return installed;
    return beside;
}

QString webHelperPath() {
    return companionPath(QCoreApplication::applicationDirPath(), QStringLiteral(TENSARIO_INSTALLED_HELPER_DIR),
                         QStringLiteral("tensario-web"));
}

QString mediaModulePath() {
    return companionPath(QCoreApplication::applicationDirPath(), QStringLiteral(TENSARIO_INSTALLED_MODULE_DIR),
                         QStringLiteral("libtensario-media.so"));
}

QString installedRecordingsDirectory() {
    const QString dir = QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                                        QStringLiteral(TENSARIO_INSTALLED_DATA_DIR) + QStringLiteral("/system32"));
    return QFileInfo(dir).isDir() ? dir : QString();
}

InstalledRecordingsMedia::InstalledRecordingsMedia(std::unique_ptr<MediaDevice> player, QString ownDirectory,
                                                   QString installedDirectory)
    : player_(std::move(player)), ownDirectory_(QDir::cleanPath(ownDirectory)),
      installedDirectory_(installedDirectory.isEmpty() ? QString() : QDir::cleanPath(installedDirectory)) {}

void InstalledRecordingsMedia::setFileName(const QString& path) {
    QString played = path;
    const QFileInfo asked(path);
    if (!installedDirectory_.isEmpty() && !asked.exists() && !asked.isSymLink() &&
        QDir::cleanPath(asked.absolutePath()) == ownDirectory_) {
        const QFileInfo installed(installedDirectory_ + u'/' + asked.fileName());
        if (installed.isFile()) played = installed.filePath();
    }
    player_->setFileName(played);
}

void InstalledRecordingsMedia::command(const QString& command) { player_->command(command); }

} // namespace ui::qt
