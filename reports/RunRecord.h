#pragma once
// What the deletion log and the HTML report read from the main window: its
// statistics counters as they stand, the number of files found by the last
// scan and the run lists. A plain value the window fills from its members.

#include "reports/DeletionEntries.h"

#include <QString>
#include <QStringList>

namespace miotelnik {

// The statistics as the main window shows them: the number of files found,
// and the counters' texts as shown (a stored total the window shows as the
// settings gave it goes into the log as it stands).
struct RunCounters {
    qsizetype foundCount = 0;  // entries of the full-list window (0 before any scan)
    QString deletedThisRun;    // files deleted in this run, "N plików"
    QString sizeThisRun;       // kilobytes deleted in this run, "N KB"
    QString deletedFiles;      // stored total of deleted files
    QString scans;             // scans
    QString deletedBytes;      // bytes deleted in all runs
    QString totalSize;         // "N Kb,  M MB"
    QString lastScan;          // when the last scan ran
    QString scanTime;          // elapsed time of the last scan, "mm:ss"
};

struct RunRecord {
    RunCounters counters;
    RunLists lists;
    // Folders the scans of this program run could not read, one
    // "path: reason" line each.
    QStringList unreadableFolders;
};

}  // namespace miotelnik
