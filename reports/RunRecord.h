#pragma once
// What the deletion log and the HTML report read from the main window: its
// statistics counters as they stand, the number of files found by the last
// scan and the run lists. A plain value the window fills from its members.

#include "reports/DeletionEntries.h"

#include <QString>
#include <QStringList>

namespace miotelnik {

// The statistics labels of the main window, texts as shown.
struct RunCounters {
    qsizetype foundCount = 0;  // entries of the full-list window (0 before any scan)
    QString Label24;           // files deleted in this run, "N plików"
    QString Label18;           // kilobytes deleted in this run, "N KB"
    QString Label15;           // stored total of deleted files
    QString Label16;           // scans
    QString Label20;           // bytes deleted in all runs
    QString Label26;           // "N Kb,  M MB"
    QString Label22;           // when the last scan ran
    QString Label27;           // elapsed time of the last scan, "mm:ss"
};

struct RunRecord {
    RunCounters counters;
    RunLists lists;
    // Folders the scans of this program run could not read, one
    // "path: reason" line each.
    QStringList unreadableFolders;
};

}  // namespace miotelnik
