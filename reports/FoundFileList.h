#pragma once
// Found-file list files (".mff"): the results rows, one full path per line,
// written with the exact bytes of each path (UTF-8 for every name that is)
// and CR LF after every line, no header; read back line by line: a UTF-8
// line as UTF-8; any other line as the same bytes when they name a file or
// folder that is there (a name that is not UTF-8 comes back as the file it
// names), otherwise as windows-1250 (files made on Windows).

#include "platform/Prompts.h"
#include "reports/TextFiles.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <optional>

namespace miotelnik {

// Texts of the main window around the list commands.
inline constexpr const char* loadedCaptionText = QT_TRANSLATE_NOOP("Miotelnik", "Wczytanych: ");        // Label11 after a load
inline constexpr const char* listSavedText = QT_TRANSLATE_NOOP("Miotelnik", "Zapisano listę plików");   // Label12, menu save
inline constexpr const char* listLoadedText = QT_TRANSLATE_NOOP("Miotelnik", "Wczytano listę plików");  // Label12, menu load

// Label50: the number of rows + " plików" (also for one file).
QString rowCountText(qsizetype rows);

// The save dialog Zapisz ("Zapisz listę", no default extension, no overwrite
// prompt) and the open dialog Otworz ("Wczytaj listę wyszukanych plików";
// the file need not exist for the dialog to accept the name).
FileDialogRequest saveListDialogRequest();
FileDialogRequest openListDialogRequest();

// The saved file's name: the chosen name + ".mff", always ("wyniki.mff"
// becomes "wyniki.mff.mff").
QString listFilePath(const QString& chosenName);

// The exact bytes of every row, CR LF after each; no rows give no bytes.
QByteArray listFileBytes(const QStringList& rows);

// The rows of a list file's bytes, decoded as said above: a NUL ends the
// text; lines end at CR LF, a lone CR or a lone LF; a last line without a
// break is kept, the final break adds no row, an empty line inside is an
// empty row.
QStringList listRowsFromBytes(const QByteArray& bytes);

std::optional<FileError> saveFoundFileList(const QString& path, const QStringList& rows);

struct LoadedList {
    std::optional<QStringList> rows;  // nothing: the file could not be read
    FileError error;                  // why, when rows is empty
};

// Reads the file named as given (nothing appended).
LoadedList loadFoundFileList(const QString& path);

// Save list (SpeedButton2Click): asks with Zapisz, then writes the rows under
// the chosen name + ".mff", replacing a file of that name.
struct ListSaveResult {
    std::optional<QString> path;     // the file written; nothing when cancelled or failed
    std::optional<FileError> error;  // show it; the command's remaining steps are skipped
};
ListSaveResult saveListCommand(Prompts& prompts, const QStringList& rows);

// Load list (SpeedButton3Click): asks with Otworz, then reads the chosen file.
// Unless error is set, the window replaces its rows with rows (when there are
// any: nothing means cancelled, the rows stay), then shows loadedCaptionText
// in Label11 and rowCountText of its rows in Label50.
struct ListLoadResult {
    std::optional<QStringList> rows;  // the new rows; nothing when cancelled or failed
    std::optional<FileError> error;   // show it; the rows and labels stay as they were
};
ListLoadResult loadListCommand(Prompts& prompts);

}  // namespace miotelnik
