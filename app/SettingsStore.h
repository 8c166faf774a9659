#pragma once
// The operations on the settings and statistics in the registry (keys and
// values in app/SettingsSchema.h). Each one opens the hive, does its reads
// and writes as one locked transaction and lets go, so nothing is held
// between operations and two running copies of the program never lose each
// other's counts. The main window keeps the statistics in its counters and
// the settings in its controls; these functions take and give plain texts.

#include "platform/Language.h"
#include "app/SettingsSchema.h"
#include "cleanup/UndoStore.h"
#include "platform/RegistryHive.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace miotelnik::settings {

// The texts of the statistics counters of the main window.
struct Statistics {
    QString deletedFiles = kZero;  // Label15, "Listbox"
    QString scans = kZero;         // Label16, "Liczba"
    QString deletedBytes = kZero;  // Label20, "Skasowano"
    QString lastScan = kZero;      // Label22, "Data"
    QString totalSize = kZero;     // Label26, "SkasowanoMB"
};

// What this run last agreed on with the hive for each statistic: what the
// load read (the counter's design value when it read nothing), what a scan
// start or a deletion count stored, zero after a reset. The exit save adds
// the run's own change since then to what the hive holds by then, so counts
// made meanwhile by another running copy are kept. Nothing: the counter held
// no number when it was agreed on.
struct StatisticsBaseline {
    std::optional<qint64> scans = 0;
    std::optional<qint64> deletedFiles = 0;
    std::optional<qint64> deletedBytes = 0;
    QString lastScan = kZero;
};

// What the load read. Steps that were not reached (the load stops at its
// first failure) leave their fields empty, and the window leaves the
// controls concerned as they are.
struct Loaded {
    std::optional<QString> scans;        // Label16: the decimal form of Liczba
    std::optional<QString> deletedBytes; // Label20
    std::optional<QString> lastScan;     // Label22
    std::optional<QString> totalSize;    // Label26
    std::optional<QString> logFolder;    // LabelLOG_Katalog
    std::optional<QString> backupFolder; // LabelBAK_Katalog
    std::optional<QString> deletedFiles; // Label15; also empty when Usunieto is missing
    // Per switch: true checks the control, false unchecks it, nothing leaves
    // it as it is (a missing value or a text other than "1" and "0").
    std::array<std::optional<bool>, kSwitchCount> switches;

    StatisticsBaseline baseline;
    bool createdDefaults = false;  // first start: the keys were just made
    QString error;                 // Polish; empty when the load went through
    bool ok() const { return error.isEmpty(); }
};

// The load at start. A hive without any "Miotelnik" key (first start) is
// first given the keys with their defaults (defaults()), which is no failure.
Loaded load(RegistryHive& hive);

// The values a first start stores: every counter "0", the log folder the
// user's home folder, the backup folder the program's own folder for them
// (folders::defaultBackups()), every switch its design state.
struct Defaults {
    Statistics statistics;
    QString logFolder;     // LOGKatalog
    QString backupFolder;  // BAKKatalog
    Switches switches = designSwitches();
};
Defaults defaults();

// The last-scan texts of a scan start: Label22 gets short date, ",", long
// time; the hive gets short date, " ", long time (the user's locale).
QString lastScanLabelText(const QDateTime& when);
// A stored last-scan text as the window shows it: in the date and time form
// of the language in force (the stored text is in the Polish form and stays
// so for the log and the report). A text that is no such date is shown as
// it is.
QString lastScanScreenText(const QString& stored);
QString lastScanStoredText(const QDateTime& when);

// Scan start: Liczba read afresh and incremented, Data set to `storedTime`.
// The new count for Label16, or nothing when the step failed (the key is
// missing, Liczba is no 32-bit number, the hive cannot be written) and
// nothing was changed.
std::optional<QString> recordScanStart(RegistryHive& hive, const QString& storedTime,
                                       StatisticsBaseline& baseline);

// Deletion count: Listbox read afresh and `count` added. The new total for
// Label15, or nothing when the step failed and nothing was changed.
std::optional<QString> recordDeletion(RegistryHive& hive, StatisticsBaseline& baseline, qint32 count = 1);

// A folder as Apply stores it: with one trailing '/' added unless it has one.
QString withTrailingSeparator(const QString& folder);

// Apply: the switches, then BAKKatalog from Edit4 and LOGKatalog from Edit5.
// Both keys are made when missing. Ok, or the hive's failure.
RegistryStatus apply(RegistryHive& hive, const Switches& switches, const QString& backupFolder,
                     const QString& logFolder);

// The language choice of the "Ustawienia" tab: read when the program starts
// (automatic when the hive or the value is missing), stored by Apply.
LanguageChoice storedLanguage(RegistryHive& hive);
RegistryStatus storeLanguage(RegistryHive& hive, LanguageChoice choice);

// The limits of the undo store (kUndoEnabled and the values beside it):
// the defaults where the hive or a value is missing.
UndoLimits undoLimits(RegistryHive& hive);
RegistryStatus storeUndoLimits(RegistryHive& hive, const UndoLimits& limits);

// The undo file of the reset: "Cofnij_zmiany_" + stamp + "_.reg".
QString undoFileName(const QString& stamp);
// Its 24 lines, UTF-8, CR LF after each: REGEDIT4 that puts the statistics
// back under HKEY_CURRENT_USER and HKEY_USERS\.DEFAULT.
QByteArray undoFileText(const Statistics& counters);

struct ResetResult {
    bool undoWritten = false;  // false: nothing was reset
    QString undoPath;
    bool registryReset = false;
    QString error;  // Polish; empty when all went through
};

// Reset (after the user said Yes): the undo file written in `folder` from
// the counters as they stand, then Liczba, Data, Skasowano, SkasowanoMB and
// ListBox set to "0". When the undo file cannot be written nothing is
// reset. The window sets its counters to "0" whenever undoWritten is true.
ResetResult reset(RegistryHive& hive, const Statistics& counters, const QString& stamp,
                  const QString& folder, StatisticsBaseline& baseline);

// Exit save: the statistics written back from the counters (both keys made
// when missing), with the author and contact. Each counter adds this run's
// change since `baseline` to the value stored now; a counter or stored
// value that is no number is written as the counter stands.
RegistryStatus exitSave(RegistryHive& hive, const Statistics& counters,
                        const StatisticsBaseline& baseline);

// The text of a signed 32-bit decimal integer, as the counts are read;
// nothing for any other text.
std::optional<qint32> parseCount(const QString& text);

}  // namespace miotelnik::settings
