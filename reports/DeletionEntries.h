#pragma once
// What one deletion adds to the run lists of the main window, from which the
// deletion log and the HTML report are written: the log block, the location
// line, the HTML table block and the deleted-list line.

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

// The 43 lines of the HTML table block, every value HTML-escaped.
QStringList htmlBlockLines(const DeletedFile& file);

// The deleted-list entry: the path, HTML-escaped, in a paragraph mark-up.
QString deletedListLine(const QString& path);

// The run lists, one entry (or block) per deleted file, in deletion order.
// Empty at start, they only grow until the program ends.
struct RunLists {
    QStringList ListBoxUsuniete;        // deleted list; its count is this run's deletions
    QStringList ListBoxPomocniczy;      // log blocks, ten lines per file
    QStringList ListBoxPomocniczyHTML;  // HTML blocks, 43 lines per file
    QStringList ListBox4;               // locations, one line per file

    // Appends the entries of one deletion in the program's order: log block,
    // location, HTML block, deleted-list line.
    void recordDeletion(const DeletedFile& file);

    qsizetype deletedCount() const { return ListBoxUsuniete.size(); }
};

}  // namespace miotelnik
