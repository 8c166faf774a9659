/*
 * Names backup archives, checks the backup folder, and picks the progress animation's tick.
 */
#include "backup/BackupCommands.h"

#include "platform/SpecialFolders.h"

#include <QDir>

namespace miotelnik {

QString backupArchivePath(const QString& backupFolder, const QString& stamp)
{
    return backupFolder + QStringLiteral("FileBAK_") + stamp + QStringLiteral(".backup");
}

bool backupFolderSet(const QString& backupFolder)
{
    return !backupFolder.isEmpty() && backupFolder != QStringLiteral("/");
}

void prepareBackupFolder(const QString& backupFolder)
{
    // Both paths are cleaned, so a trailing slash or doubled separator still matches the default
    // folder.
    if (QDir::cleanPath(backupFolder) == QDir::cleanPath(folders::defaultBackups()))
        folders::makeDefaultBackups();
}

QString backupTitle(const QString& stamp)
{
    return QStringLiteral("Plik z: ") + stamp;
}

int progressAnimationInterval(qsizetype rows)
{
    // For example 26 rows gives 60 and 91 or more gives 180.
    if (rows <= 25)
        return 35;
    if (rows <= 50)
        return 60;
    if (rows <= 90)
        return 120;
    return 180;
}

}  // namespace miotelnik
