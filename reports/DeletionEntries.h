#pragma once
// What one deletion adds to the run lists of the main window, from which the
// deletion log and the HTML report are written: the log block, the location
// line, the HTML table block and the deleted-list line.

#include "platform/Language.h"
#include "results/DeletedFiles.h"

#include <QString>
#include <QStringList>

namespace miotelnik {

struct Assessment;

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

// The lines of the run's records, in deletion order, made when the log or
// the report is written.
QStringList logBlocks(const RunLists& lists);    // the log blocks, ten lines per file
QStringList locations(const RunLists& lists);    // the location lines, one per file
QStringList htmlBlocks(const RunLists& lists, Language language = Language::Polish);  // the HTML blocks, 43 lines per file
QStringList deletedList(const RunLists& lists);  // the deleted-list lines, one per file

}  // namespace miotelnik
