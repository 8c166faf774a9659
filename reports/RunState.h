#pragma once
// What the main window keeps about this program run beside what its controls
// show: the deleted files, the byte sizes the deleted totals are summed from,
// the folders in force, the folders no scan could read, and whether a delete
// loop runs. One value, owned by the window and shared with its features.

#include "reports/DeletionEntries.h"

#include <QString>
#include <QStringList>

namespace miotelnik {

struct RunState {
    RunLists lists;                // the deleted files of this run, for the log and the report
    QStringList deletedSizes;      // byte sizes making up the total deleted bytes (decimal texts)
    QStringList runDeletedSizes;   // byte sizes of this run's deletions
    QString deletedBytes;          // the total deleted bytes as last summed
    QString runDeletedBytes;       // this run's deleted bytes as last summed (empty before any)
    QString backupFolder;          // the backup folder in force for this run
    QString logFolder;             // the log folder in force for this run
    QString backupDestination;     // the archive the last backup command wrote to
    QString lastAssessedPath;      // the file the last risk assessment was of
    QStringList unreadableFolders; // "path: reason" of every scan of this run
    bool deletionRunning = false;  // a delete loop runs (and takes no other command)
    bool deletionStopped = false;  // btnStop or Esc asked the delete loop to stop
};

}  // namespace miotelnik
