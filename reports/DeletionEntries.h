#pragma once
// What one deletion adds to the run lists of the main window, from which the
// deletion log and the HTML report are written: the log block, the location
// line, the HTML table block and the deleted-list line.

#include "platform/Language.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace miotelnik {

struct Assessment;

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

// The details fields of an assessment, for the row path being deleted.
DeletedFile deletedFileFrom(const Assessment& assessment, const QString& rowPath);

// The ten lines of the log block: an empty line, "Plik: ", "Lokalizacja: ",
// ..., "Opis do pliku: Brak opisu do pliku", 28 underscores.
QStringList logBlockLines(const DeletedFile& file);

// "Lokalizacja: " + path.
QString locationLine(const QString& path);

// The 43 lines of the HTML table block, every value HTML-escaped; in
// English the captions, the comment and the level are translated (the
// Polish block stays as it always was).
QStringList htmlBlockLines(const DeletedFile& file, Language language = Language::Polish);

// The deleted-list entry: the path, HTML-escaped, in a paragraph mark-up.
QString deletedListLine(const QString& path);

// The files deleted in this run, in deletion order, each as recorded at its
// deletion. The lines the log and the report are written from are made from
// these records when they are written, not kept per file (a deletion of many
// files would otherwise keep dozens of lines each).
struct RunLists {
    QList<DeletedFile> files;

    void recordDeletion(const DeletedFile& file) { files.append(file); }
    qsizetype deletedCount() const { return files.size(); }

    QStringList logBlocks() const;      // the log blocks, ten lines per file
    QStringList locations() const;      // the location lines, one per file
    QStringList htmlBlocks(Language language = Language::Polish) const;  // the HTML blocks, 43 lines per file
    QStringList deletedList() const;    // the deleted-list lines, one per file
};

}  // namespace miotelnik
