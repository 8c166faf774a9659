#pragma once
// The bookkeeping of deleting found files, without any window: whether a
// file may go and what became of it, what is recorded for it, and the sums
// of the byte lists behind the deleted totals.

#include "cleanup/TrashEntries.h"
#include "cleanup/UndoStore.h"
#include "platform/Language.h"
#include "platform/AnchoredPath.h"
#include "platform/FileIdentity.h"
#include "platform/Trash.h"
#include "reports/DeletionEntries.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "results/FoundFileOrigin.h"
#include "results/FoundFileReach.h"

#include <functional>
#include <map>
#include <memory>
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
    Replaced,     // another file now has the found file's name: left alone
    Redirected,   // a folder on the way is now a symbolic link: left alone
    Link,         // the file is a symbolic link and links are kept (keepLinks)
    NotRegular,   // a folder, device or pipe and only regular files go (keepLinks)
    NoTrash,      // the file could not be moved to the Trash: left where it is
    NotRecorded,  // undo is on and the file is not in the undo record as it is now: left alone
};

// True for the outcomes after which the row leaves the results list and the
// deletion is recorded and counted.
inline bool removesRow(DeleteOutcome outcome)
{
    return outcome == DeleteOutcome::Deleted || outcome == DeleteOutcome::AlreadyGone;
}

// A file a command is about to remove, for its undo record.
struct UndoTarget {
    QString path;
    FoundFileOrigin origin;  // anchor empty: reached from its own folder
};

// The files of results rows, reached as the walk found them: below the
// scanned folder with no symbolic link followed in any folder on the way
// (a row the walk did not list, from a loaded list, below its own folder),
// and acted on only while they are the file the walk saw. One object serves
// a whole command: the folders it opened are kept for the next row.
class FoundFiles {
public:
    struct Removal {
        DeleteOutcome outcome = DeleteOutcome::Refused;
        qint64 size = -1;  // the removed regular file's size; -1 when none was measured
        bool trashed = false;  // Deleted by a move into the Trash
        int error = 0;         // errno of Refused and NoTrash, when known
    };

    // What a removal does with the file: deletes it for good, or moves it
    // into the Trash of its own file system.
    enum class Mode { Delete, Trash };
    explicit FoundFiles(Mode mode = Mode::Delete) : m_mode(mode) {}
    Mode mode() const { return m_mode; }

    // Only regular files go: a symbolic link (Link) or anything else
    // (NotRegular) is kept. A results row may name a link the walk found;
    // a name the user typed is acted on only when it is a plain file.
    void setKeepLinks(bool keep) { m_keepLinks = keep; }

    // Removes the file of a row, permanently. A file that another process
    // holds open, or that is read-only, is kept (as the program promises: a
    // read-only file goes only once its attributes were cleared); attributes
    // are never changed on the way. `origin` may be null (no walk listed it).
    Removal remove(const QString& path, const FoundFileOrigin* origin, const OpenFiles& openFiles);

    // Undo: before the removals of a command, the files it is about to
    // remove are packed into a new record of `store` (files moved to the
    // Trash are only noted where they went). From then on a file is
    // removed only when it is in the record as it is now (NotRecorded
    // otherwise); a link or other non-regular file holds no data and goes
    // unrecorded. Off: the limits switch the feature off, or nothing is to
    // be recorded. NoRoom: the record would not fit the limits or the disk,
    // Failed: it could not be written; in both cases nothing is recorded and
    // the caller decides whether to go on without undo.
    enum class UndoStart { Off, Recorded, NoRoom, Failed };
    UndoStart recordForUndo(const UndoStore& store, const UndoLimits& limits, const QList<UndoTarget>& targets,
                            const QString& folder, const QString& how,
                            const std::function<void(qint64 done)>& progress = {});
    // The bytes recordForUndo packs for `targets` (the size it must fit).
    qint64 undoBytesFor(const QList<UndoTarget>& targets);
    // After the removals: the record is closed (it goes when nothing was
    // removed). The id of the record kept, or empty.
    QString finishUndo();

    // "Ustaw normalny atrybut" on the file of a row: owner write permission
    // and the archive flag cleared on the file itself. Deleted means done;
    // Replaced and Redirected as for a removal; Refused when it failed.
    DeleteOutcome clearAttributes(const QString& path, const FoundFileOrigin* origin);

    // Opens the file of a row for reading (a backup packs it): a descriptor
    // the caller owns, or -1 with errno set (ENOENT gone, ELOOP a folder on
    // the way became a link, ESTALE another file has its name now).
    int openForReading(const QString& path, const FoundFileOrigin* origin);

private:
    struct Located {
        AnchoredEntry entry;
        QByteArray anchor;
        std::optional<EntryInfo> info;
        DeleteOutcome problem = DeleteOutcome::Deleted;  // Deleted: none, the file is there
    };
    Located locate(const QString& path, const FoundFileOrigin* origin);

    FoundFileReach m_reach;
    Mode m_mode = Mode::Delete;
    std::unique_ptr<Trash> m_trash;
    // The home Trash: a file removed from it takes its record along, and a
    // file in it is never moved into it again, only deleted.
    HomeTrashEntries m_homeTrash;
    bool m_keepLinks = false;
    std::unique_ptr<UndoRecord> m_undo;
    // Collected by undoBytesFor for recordForUndo.
    QList<UndoCandidate> m_candidates;
    bool m_trashMoves = false;
};

// Removes the file of a results row the walk did not list (see FoundFiles).
DeleteOutcome deleteFoundFile(const QString& path, const OpenFiles& openFiles);

// The status label's text for a file that was kept; empty for the outcomes
// that remove the row.
QString keptFileText(DeleteOutcome outcome);

// Why a file was kept, for a message line ("plik jest tylko do odczytu");
// `error` the errno a Refused or NoTrash removal carries (0: none known).
QString keptFileReason(DeleteOutcome outcome, int error = 0);

// The status label's text after one file was deleted or moved to the Trash.
QString deletedFileText(bool trashed);

// The status line's fuller word on a file kept because it is not the file
// that was found; empty for the other outcomes.
QString keptFileExplanation(DeleteOutcome outcome, const QString& path);

// The status label's text after "Ustaw normalny atrybut".
QString clearedAttributesText(DeleteOutcome outcome);

// The status label's text after a loop of deletions in which `kept` files
// could not be deleted (0: the usual "Usunięto zaznaczone pliki").
QString deletedSelectionText(qsizetype kept, bool trashed = false);

// What is recorded for a deleted row: the details of its assessment when it
// describes that row; for a file that was gone before it could be assessed,
// its own name and extension and "-" for what only the file could tell.
DeletedFile recordedFile(const Assessment* lastAssessment, const QString& rowPath);

// What the delete-selected question adds after its own text: how many files
// are selected, their size together, and the first few of them by path.
QString selectionSummary(const QStringList& paths);

// The status label's text after a delete loop stopped by the user: how many
// files it deleted (the count of rows left shows beside it).
QString stoppedDeletionText(qsizetype deleted, bool trashed = false);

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
