#pragma once
// The bookkeeping of deleting found files, without any window: whether a
// file may go and what became of it, what is recorded for it, and the sums
// of the byte lists behind the deleted totals.

#include "reports/DeletionEntries.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace miotelnik {

class OpenFiles;
struct Assessment;

enum class DeleteOutcome {
    Deleted,      // the file was removed from the disk
    AlreadyGone,  // there was no file any more: nothing to remove
    InUse,        // another process holds the file open: left alone
    ReadOnly,     // the file has the read-only attribute: left alone
    Refused,      // the file system refused to remove it
};

// True for the outcomes after which the row leaves the results list and the
// deletion is recorded and counted.
inline bool removesRow(DeleteOutcome outcome)
{
    return outcome == DeleteOutcome::Deleted || outcome == DeleteOutcome::AlreadyGone;
}

// Removes the regular file of a results row, permanently. A file that another
// process holds open, or that is read-only, is kept (as the program promises:
// a read-only file goes only once its attributes were cleared); attributes
// are never changed on the way.
DeleteOutcome deleteFoundFile(const QString& path, const OpenFiles& openFiles);

// The status label's text for a file that was kept; empty for the outcomes
// that remove the row.
QString keptFileText(DeleteOutcome outcome);

// The status label's text after a loop of deletions in which `kept` files
// could not be deleted (0: the usual "Usunięto zaznaczone pliki").
QString deletedSelectionText(qsizetype kept);

// What is recorded for a deleted row: the details of its assessment when it
// describes that row; for a file that was gone before it could be assessed,
// its own name and extension and "-" for what only the file could tell.
DeletedFile recordedFile(const Assessment* lastAssessment, const QString& rowPath);

// "N plików", the program's file count (also for one file).
QString fileCountText(qsizetype count);

// The sum of a byte list (ListBox2, ListBox3) kept up to date as the list
// grows, so each deletion costs the same however many came before. A list
// that got shorter (emptied by the statistics reset) is summed afresh.
// Entries are decimal byte counts; an entry that is no number counts 0.
class ByteListSum {
public:
    qint64 of(const QStringList& list);

private:
    qsizetype m_counted = 0;
    qint64 m_sum = 0;
};

}  // namespace miotelnik
