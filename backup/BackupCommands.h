#pragma once
// The rules behind the backup commands of the main window and their progress
// window: where an archive goes and what it is called, whether a backup
// folder is set at all, and how fast the progress animation runs.

#include <QString>

namespace miotelnik {

// The archive a backup command writes: the backup folder (with its trailing
// '/'), "FileBAK_", the date-time stamp and ".backup", joined as they are.
QString backupArchivePath(const QString& backupFolder, const QString& stamp);

// An empty folder, or the bare root separator the settings make of an empty
// choice, means no backup folder was chosen.
bool backupFolderSet(const QString& backupFolder);

// Before a backup: the program's own default backup folder is made when it
// is missing (it is created when first needed). Any other folder is the
// user's and is left as it is.
void prepareBackupFolder(const QString& backupFolder);

// The title written into every archive the program makes.
QString backupTitle(const QString& stamp);

// The tick of the progress animation for a results list of `rows` rows. The
// counts 25, 50 and 90 take the interval of the row count just below them.
int progressAnimationInterval(qsizetype rows);

// The animation runs this many ticks, then the window closes itself.
inline constexpr int kProgressAnimationSteps = 35;
inline constexpr int kProgressCloseDelayMs = 100;

}  // namespace miotelnik
