#pragma once
// What the main window keeps about this program run beside what its controls
// show: the deleted files, the byte sizes the deleted totals are summed from,
// the folders in force, the folders no scan could read, and whether a delete
// loop runs. One value, owned by the window and shared with its features.

#include "results/DeletedFiles.h"

#include <QString>
#include <QStringList>

namespace miotelnik {

// The statistics of the left column, from which its labels are drawn and
// which the deletion log and the HTML report read. What the settings store
// stays the text they gave (a hive may hold any text there, and it is shown,
// logged and saved back as it stands); what this run counts is a number.
struct RunStatistics {
    QString deletedFiles = QStringLiteral("0");  // stored total of deleted files
    QString scans = QStringLiteral("0");         // stored number of scans
    QString deletedBytes = QStringLiteral("0");  // bytes deleted in all runs: as stored, then as summed
    QString totalSize = QStringLiteral("0");     // the size text of deletedBytes, "N Kb,  M MB"
    QString lastScan = QStringLiteral("0");      // when the last scan started
    qsizetype deletedThisRun = 0;                // files deleted in this run
    QString sizeThisRun = QStringLiteral("0 KB");  // the size text of this run's bytes
};

struct RunState {
    RunStatistics statistics;
    RunLists lists;                // the deleted files of this run, for the log and the report
    QStringList deletedSizes;      // byte sizes making up the total deleted bytes (decimal texts)
    QStringList runDeletedSizes;   // byte sizes of this run's deletions
    QString deletedBytes;          // the total deleted bytes the size text is made from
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
