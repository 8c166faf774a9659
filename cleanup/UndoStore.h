#pragma once
// Undoing a whole cleaning. Before a cleaning removes files, their data goes
// into an undo record: a folder of the undo store
// ($XDG_DATA_HOME/miotelnik/undo/<ID>/) with
//
//   pliki.backup  the files' data in the program's own archive format at its
//                 fastest level (restore and the restore window read it too),
//   manifest      what the archive does not keep: the exact path bytes, the
//                 folder the file was reached below, mode, owner, times to
//                 the nanosecond, identity, hard-link group, extended
//                 attributes; and the cleaning's date, folder and kind,
//   complete      made once both are on the disk: only then may a file go,
//   journal       what the cleaning removed (D), where a file moved to the
//                 Trash went (T), and E once the cleaning ended,
//   summary       how many files and bytes the cleaning removed.
//
// A record without `complete` removed nothing (removals start after it), so
// it is discarded at the next start. Undo puts every file back below the
// folder it was reached from without following a link, never in place of a
// file that is there now, and can be run again after an interruption.

#include "platform/FileRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace miotelnik {

// How long and how much the store keeps.
struct UndoLimits {
    bool enabled = true;
    int days = 14;
    qint64 maxBytes = 0;  // 0: automatic (automaticUndoBytes)
};

// The automatic size limit: 2 GiB or 5 % of the file system holding the
// store, whichever is smaller.
qint64 automaticUndoBytes(const QString& storeFolder);
qint64 undoBytesLimit(const UndoLimits& limits, const QString& storeFolder);

// One past cleaning, as the list shows it.
struct UndoSummary {
    QString id;
    QDateTime when;
    QString folder;
    QString how;          // "usunięte", "do Kosza"...
    qint64 files = 0;     // removed by the cleaning
    qint64 bytes = 0;     // their size together
    qint64 storedBytes = 0;  // what the record takes in the store
};

// A file about to be removed, as the cleaning just looked at it.
struct UndoCandidate {
    QString path;
    QByteArray anchor;  // the folder it is reached below
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
};

// The record of one cleaning, while it runs.
class UndoRecord {
public:
    ~UndoRecord();

    // Makes a new record folder in `store` (made when missing); nothing
    // when it cannot.
    static std::unique_ptr<UndoRecord> create(const QString& store, const QString& folder, const QString& how);

    // Packs the files (each opened for reading by `open`: a descriptor or
    // -1), writes the manifest, puts both on the disk and marks the record
    // complete. A file that cannot be opened or changes while packed is
    // left out: it is not removed. False when the record could not be
    // written (the disk is full): it is gone again and nothing may be
    // removed. `progress` gets the files done so far.
    bool pack(const QList<UndoCandidate>& files, const std::function<int(const QString&)>& open,
              const std::function<void(qint64 done)>& progress = {});

    // Whether `path` may go now: it was packed, and it is still the file
    // that was (device, inode, size, modification time).
    bool holds(const QString& path, quint64 device, quint64 inode, qint64 size, qint64 modifiedNs) const;

    void noteDeleted(const QString& path);
    void noteTrashed(const QString& path, const QByteArray& anchor, const QByteArray& trashFolder,
                     const QByteArray& trashName, qint64 size);

    // Ends the record: the journal and the summary written out. A record
    // that removed nothing goes.
    void finish();

    QString id() const;
    QString folder() const { return m_folder; }

private:
    UndoRecord() = default;
    void appendJournal(const QByteArray& line);

    QString m_folder;
    QString m_cleanedFolder;
    QString m_how;
    QDateTime m_when;
    FolderLock m_lock;
    QHash<QString, qsizetype> m_index;   // path -> entry of the manifest
    QHash<QString, UndoCandidate> m_packed;  // the files packed whole
    QList<bool> m_deleted;
    QByteArray m_journal;
    std::unique_ptr<QFile> m_journalFile;
    qint64 m_files = 0;
    qint64 m_bytes = 0;
    bool m_complete = false;
    bool m_finished = false;
};

// What an undo did.
struct UndoResult {
    bool found = false;       // the record exists (and was not in use)
    qint64 restored = 0;      // files put back
    qint64 inPlace = 0;       // files already there (never removed, or put back before)
    QStringList kept;         // paths where another file is now: left as they are
    QStringList failed;       // "path: reason" of files that could not be put back
    bool done() const { return found && kept.isEmpty() && failed.isEmpty(); }
};

// The deepest folder that holds every one of `paths` ("/" at worst).
QString commonFolder(const QStringList& paths);

// The window's texts: the question when a cleaning would not fit (or its
// record cannot be written), and what an undo did.
QString undoNoRoomText(qint64 bytes, qint64 limit);
QString undoFailedText(const QString& store);
QString undoResultText(const UndoResult& result);
// A record's line in the list: date, folder, files, size, how.
QString undoSummaryText(const UndoSummary& summary);

class UndoStore {
public:
    explicit UndoStore(QString folder = defaultFolder());
    // $XDG_DATA_HOME/miotelnik/undo
    static QString defaultFolder();
    QString folder() const { return m_folder; }

    // The complete records, newest first.
    QList<UndoSummary> list() const;

    // At start: records left unfinished by a run that ended (no running copy
    // holds them) go; they removed nothing.
    void discardIncomplete() const;

    // Removes complete records older than the limit's days, then the oldest
    // until the store with `reserve` more bytes keeps within the size limit.
    void prune(const UndoLimits& limits, qint64 reserve = 0, const QDateTime& now = QDateTime::currentDateTime()) const;

    // Whether a cleaning of `bytes` fits: within the size limit and the
    // room left on the disk.
    bool fits(const UndoLimits& limits, qint64 bytes) const;

    // Puts the files of record `id` back. `progress` gets the files done.
    UndoResult undo(const QString& id, const std::function<void(qint64 done, qint64 total)>& progress = {}) const;

    // Removes a record without undoing it.
    bool forget(const QString& id) const;

private:
    QString m_folder;
};

}  // namespace miotelnik
