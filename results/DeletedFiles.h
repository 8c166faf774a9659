#pragma once
// The record of one deleted file, as the details window showed it at its
// deletion, and the run's list of them: what the run state keeps, and what
// the deletion log and the HTML report are written from.

#include <QList>
#include <QString>

namespace miotelnik {

// The details fields of the file being deleted, as the details window shows
// them at that moment, and the results row's path.
struct DeletedFile {
    QString name;          // Label9
    QString path;          // the focused results row
    QString extension;     // Label10
    QString sizeText;      // Label11
    QString comment;       // Label13
    QString levelText;     // Label14
    QString modifiedText;  // Label15
    bool trashed = false;  // moved into the Trash instead of deleted for good
};

// The files deleted in this run, in deletion order, each as recorded at its
// deletion. The lines the log and the report are written from are made from
// these records when they are written (reports/DeletionEntries.h), not kept
// per file (a deletion of many files would otherwise keep dozens of lines
// each).
struct RunLists {
    QList<DeletedFile> files;

    void recordDeletion(const DeletedFile& file) { files.append(file); }
    qsizetype deletedCount() const { return files.size(); }
};

}  // namespace miotelnik
