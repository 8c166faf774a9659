#pragma once
// The command line of miotelnik-cli: a sub-command and its GNU-style
// options ("--name value", "--name=value", "--" ends the options), read into
// plain settings. Messages are Polish; a usage error carries its text and
// the program ends with status 2.

#include "backup/BackupTypes.h"
#include "results/RiskAssessment.h"
#include "scan/MaskCatalogue.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace miotelnik::cli {

enum class Command { None, Scan, Backup, Restore, Info, Delete, Clean, Caches, Undo, Schedule };

struct ScanOptions {
    std::optional<ScanMode> mode;  // nothing: the mode stored in the settings
    // The Linux group of the catalogue; nothing: as stored in the settings
    // (on when nothing is stored).
    std::optional<bool> linuxLeftovers;
    bool recursive = true;
    bool ignore = true;
    bool details = false;
    bool nullSeparated = false;  // lines end in NUL instead of LF
    // --max-risk: files rated above it are not listed (scan) or not deleted
    // (clean). Nothing: scan lists every level, clean takes
    // defaultCleanCeiling.
    std::optional<RiskLevel> maxRisk;
    QString folder;
};

// What clean deletes at most when --max-risk is not given: the level below
// "Wysokie".
inline constexpr RiskLevel defaultCleanCeiling = RiskLevel::Podwyzszone;

// delete: the files named on the command line and in lists; clean: the
// scan options above and what to do with the found files.
struct DeleteOptions {
    bool trash = false;           // into the Trash instead of deleting for good
    bool nullSeparated = false;   // lists (and clean's output) use NUL, not LF
    QStringList filesFrom;        // lists of names, "-" for standard input
    QStringList paths;
    bool noUndo = false;          // --no-undo: no undo record, whatever the settings say
    QString how = QStringLiteral("caches");  // the command, as the undo list names it
    // --notify (clean): a run of a schedule; its summary goes to standard
    // output and, where a session bus is, into a desktop notification.
    bool notify = false;
};

// schedule: add (the options of clean and --every, one folder), list, or
// remove ID.
struct ScheduleOptions {
    enum class Action { Add, List, Remove } action = Action::List;
    QString every;  // the --every word, checked by the command line
    QString id;     // remove
};

// undo: the past cleanings listed, or one of them (the last one when no id
// is given) undone.
struct UndoOptions {
    bool list = false;
    QString id;
};

// caches: the entries of the cache catalogue named (their words), listed
// or cleaned; the Trash and -0 of a cleaning are in DeleteOptions.
struct CachesOptions {
    bool list = false;
    bool clean = false;
    QStringList entries;  // empty: every offered entry (list), the default ones (clean)
};

struct BackupOptions {
    TCompressionLevel level = clFastest;
    bool idList = true;
    qint32 maxSize = 0;
    std::optional<QString> title;  // nothing: "Plik z: " + date-time stamp
    bool force = false;  // replace an existing archive of that name
    std::optional<QString> filesFrom;  // a list of paths to pack: a file, or "-" for standard input
    bool nullSeparated = false;        // the list's paths end in NUL, not LF
    QString archive;
    QStringList patterns;  // " /s" appended where --recursive or "/s" asked for it; none with filesFrom
};

struct RestoreOptions {
    TRestoreMode mode = rmAll;
    QString to;  // empty: every file back to its stored path (only with originalLocation)
    bool originalLocation = false;  // asked for the stored locations
    bool fullPath = false;
    QString archive;
};

struct InfoOptions {
    bool entries = false;  // list the entries actually stored, not the ID list
    QString archive;
};

struct Invocation {
    Command command = Command::None;
    bool help = false;     // --help: print the help of `command` (or the general one)
    bool version = false;  // --version
    QString error;         // a usage error; empty when the line was understood
    ScanOptions scan;
    BackupOptions backup;
    RestoreOptions restore;
    InfoOptions info;
    DeleteOptions remove;
    CachesOptions caches;
    UndoOptions undo;
    ScheduleOptions schedule;
    // --json: one JSON object a line, then a summary object.
    bool json = false;

    bool ok() const { return error.isEmpty(); }
};

// Smallest volume size worth asking for: below it no volume would hold a
// single chunk of data.
inline constexpr qint32 minimumVolumeSize = 32768;

// `arguments` without the program's name.
Invocation parseCommandLine(const QStringList& arguments);

// The help of a command, or the general help for Command::None.
QString helpText(Command command);

// The scan mode of a --mode word, and the word of a mode.
std::optional<ScanMode> scanModeFromWord(const QString& word);
QString scanModeWord(ScanMode mode);

// The level of a --max-risk word: Polish ("niskie", "srednie" or "średnie",
// "podwyzszone" or "podwyższone", "wysokie", "bardzo-wysokie") or English
// ("low", "medium", "elevated", "high", "very-high"), any letter case.
std::optional<RiskLevel> riskLevelFromWord(const QString& word);
// The English word of a level ("low" ... "very-high").
QString riskLevelWord(RiskLevel level);

}  // namespace miotelnik::cli
