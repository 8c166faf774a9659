#pragma once
// What the restore windows say about an archive and a restore: the totals
// line, the file-list lines made from the archive's ID list, the restore
// mode captions, the destination the user chose, and the outcome messages.

#include "platform/ProgramLocale.h"
#include "backup/BackupTypes.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace miotelnik {

// The captions of the restore-mode choice; an item's index is the
// TRestoreMode ordinal.
extern const std::array<QString, 5> kRestoreModeCaptions;
TRestoreMode restoreModeForItem(int index);

// Bytes as whole kilobytes, halves going to the even neighbour (1536 and
// 2560 bytes both make 2).
qint64 roundedKilobytes(qint32 bytes);

// "N plików, K KB wszystkiego".
QString archiveTotalsText(qint32 fileCount, qint32 totalSize);

// One line of the shown file list for one ID-list line "path TAB date=size":
// "path z <short date>, size bajtów". A line without a TAB, or whose date
// does not follow it, is shown as it stands.
QString archiveMemoLine(const QString& idLine, const QLocale& locale = programLocale());

// The whole shown file list; an archive without an ID list gets one line
// saying so.
QStringList archiveMemoLines(const QStringList& idList, const QLocale& locale = programLocale());
extern const QString kNoArchiveInfoText;

// The folder a restore writes into: empty for the stored locations; the
// text as typed for another folder; nothing (no restore) when another folder
// is chosen but the text is empty or only blanks.
std::optional<QString> restoreDestination(bool otherFolder, const QString& typed);

QString restoreSuccessText(qint32 filesDone, qint32 fileCount);

// The message that names what a backup left out or a restore did not do:
// `heading`, then one line per item (the first 20, then how many more).
QString omissionsText(const QString& heading, const QStringList& omissions);
extern const QString kBackupIncompleteHeading;
extern const QString kRestoreIncompleteHeading;
extern const QString kRestoreFailedText;     // the restore window's failure
extern const QString kTabRestoreFailedText;  // the main window's restore tab
extern const QString kRestoreCancelQuestion;
extern const QString kRestoreInstruction;    // Label1 of the restore window

}  // namespace miotelnik
