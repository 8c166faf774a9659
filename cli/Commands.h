#pragma once
// The commands of miotelnik-cli over the program's own engine: the scan of
// the window (ScanSession, the ignore list, the risk assessment) and the
// archive component TBackupFile.

#include "cli/CommandLine.h"

#include "cleanup/UndoStore.h"
#include "platform/FileIdentity.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace miotelnik::cli {

enum ExitStatus { ExitSuccess = 0, ExitFailure = 1, ExitUsage = 2 };

// Where the commands write. `progress` is empty when nobody watches (standard
// error is no terminal); it gets one short line at a time, to be shown in
// place, and an empty text when the line is to be cleared.
struct Console {
    std::function<void(const QByteArray&)> out;      // results, as bytes
    std::function<void(const QString&)> message;     // one message line (errors, warnings)
    std::function<void(const QString&)> progress;
    // Standard output is a terminal: names from outside are shown with
    // their control characters escaped, never as raw bytes.
    bool outIsTerminal = false;
    // --json: results as JSON objects, one a line (cli/JsonLines.h).
    bool json = false;
};

// The whole program: parses `arguments` (without the program's name), runs
// the command and answers the exit status.
int run(const QStringList& arguments, Console& console);

int runScan(const ScanOptions& options, Console& console);
int runBackup(const BackupOptions& options, Console& console);
int runRestore(const RestoreOptions& options, Console& console);
int runInfo(const InfoOptions& options, Console& console);
// Reads the names to delete as given (exact bytes), then deletes them.
int runDelete(const DeleteOptions& options, Console& console);
// The scan of runScan followed by the deletion of what it found.
int runClean(const ScanOptions& scan, const DeleteOptions& options, Console& console);

// The cache catalogue's entries: what each holds, or their files deleted
// on the path of clean.
int runCaches(const CachesOptions& options, const DeleteOptions& removal, Console& console);

// Lists the cleanings that can be undone, or undoes one (the last one).
int runUndo(const UndoOptions& options, Console& console);

// Adds, lists or removes a schedule: a systemd user timer running clean.
int runSchedule(const ScheduleOptions& options, const ScanOptions& scan, const DeleteOptions& removal, Console& console);

// The undo settings the window stores (app/SettingsStore.h), for the
// commands that delete.
UndoLimits storedUndoLimits();

// What a scan of the command line found: the scanned folder (absolute), the
// found paths less those on the ignore list, and the identity the walk read
// for each. `complete` is false when folders could not be read or the walk
// ended early (`failures` says why).
struct FoundRows {
    QString folder;
    QStringList paths;
    QHash<QString, FileIdentity> identities;
    // The folder a path is reached below when it is not `folder` (the
    // caches' rows lie below several).
    QHash<QString, QString> anchors;
    QStringList failures;
    bool complete = true;
};

// The scan of runScan. Nothing when it could not run (the message is given).
// With `identities` the walk reads each found file's identity (clean needs
// it; a plain listing does not, and is faster without).
std::optional<FoundRows> scanFolder(const ScanOptions& options, Console& console, bool identities);
// What a deletion did: files and bytes removed, files kept (refused or
// failed), files left for their risk level, the undo record's id.
struct CleanTotals {
    qint64 files = 0;
    qint64 bytes = 0;
    qint64 kept = 0;
    qint64 left = 0;
    QString undoId;
};

// Deletes what a scan found (clean after its scan) and lists it on the
// output; ExitFailure when a file was kept. `totals`, when given, receives
// the counts.
int deleteFound(const FoundRows& found, const DeleteOptions& options, Console& console,
                CleanTotals* totals = nullptr);
// Takes the files rated above `ceiling` out of what clean deletes, each
// named on the messages (kept by policy: not a failure). Answers how many.
qint64 leaveAboveCeiling(FoundRows& found, RiskLevel ceiling, Console& console);
// After a run of a schedule (clean --notify): its summary on standard
// output (the journal) and, where a session bus is, as a desktop
// notification whose action opens the window at the list of cleanings.
void reportUnattended(const QString& folder, const CleanTotals& totals, int status, Console& console);
// The summary object of --json for a deletion.
void writeJsonSummary(const QString& command, const CleanTotals& totals, bool complete, Console& console);
// Messages for a walk that ended early.
void reportIncomplete(const FoundRows& found, Console& console);

// The scan mode the window would start with: the mode stored in the settings
// (of several switched on, the last one, as the window's radio buttons
// settle), the safe mode when none is stored.
ScanMode storedScanMode();

// Whether the window would search the Linux group too: the stored switch
// "PozostalosciLinuksa", on when it is not stored as "1" or "0".
bool storedLinuxLeftovers();

}  // namespace miotelnik::cli
