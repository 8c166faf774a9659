#pragma once
// The ignore list: full paths of files the user never wants offered again.
// Its file "ignoral.dat" (one entry a line, UTF-8 with CR LF; read as UTF-8 or
// windows-1250, lines ending at CR, LF or CR LF), the pass that drops listed
// files from the results after every scan, and the edits of the
// "Ignorowania" tab. Entries are compared with paths exactly: on Linux two
// spellings are two files.

#include "platform/Prompts.h"
#include "platform/TextCodec.h"
#include "reports/TextFiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <QtGlobal>

namespace miotelnik {

inline constexpr const char* ignoreListFileName = "ignoral.dat";

// "ignoral.dat" in the given folder (the program's data folder).
QString ignoreListPath(const QString& folder);

// ---- texts of the main window around the list
inline constexpr const char* ignorePassRunningText = QT_TRANSLATE_NOOP("Miotelnik", "Usuwanie ignorowanych wpisów");  // Label12 during the pass
inline constexpr const char* scanFinishedText = QT_TRANSLATE_NOOP("Miotelnik", "Przeszukiwanie gotowe !");            // Label12 after it
inline constexpr const char* ignorePassStatusLine = QT_TRANSLATE_NOOP("Miotelnik", "Gotowe !");                     // status line after it
inline constexpr const char* rowsLeftCaptionText = QT_TRANSLATE_NOOP("Miotelnik", "Zostało: ");                       // Label11 after adding
inline constexpr const char* addedToIgnoreListText = QT_TRANSLATE_NOOP("Miotelnik", "Dodano plik(i) do listy ignorowań");  // Label12 after adding
inline constexpr const char* emptyOwnEntryText = QT_TRANSLATE_NOOP("Miotelnik", "Nie podano ścieżki do żadnego pliku !");

// The "Ignorowania" tab.
QString ignoreTabDescription();  // Label1
inline constexpr const char* ownEntryCaption = QT_TRANSLATE_NOOP("Miotelnik", "Dodaj własny wpis");  // Button5
inline constexpr const char* ownEntryHint = QT_TRANSLATE_NOOP("Miotelnik", "Umożliwia dodanie własnego wpisu");
inline constexpr const char* removeEntryCaption = QT_TRANSLATE_NOOP("Miotelnik", "Usuń");  // Button10
inline constexpr const char* removeEntryHint = QT_TRANSLATE_NOOP("Miotelnik", "Usuwa pojedynczy - wybrany wpis");
inline constexpr const char* clearListCaption = QT_TRANSLATE_NOOP("Miotelnik", "Czyść listę");  // Button14
inline constexpr const char* clearListHint = QT_TRANSLATE_NOOP("Miotelnik", "Usuwa wszystkie wpisy plików ignorowanych");
inline constexpr const char* ignoredCountBeforeText = QT_TRANSLATE_NOOP("Miotelnik", "Aktualnie ignorowanych na liście jest:");  // Label45
inline constexpr const char* ignoredCountAfterText = QT_TRANSLATE_NOOP("Miotelnik", "plików");  // Label46

// The question of "Czyść listę": warning icon, Yes and No.
MessageRequest clearIgnoreListRequest();

// ---- the file

// The entries of the file's bytes, line by line: a line of valid UTF-8 as
// UTF-8, any other as windows-1250; a line ends at CR LF, a lone CR or a lone
// LF; an empty line is an empty entry, a last line without a break is still
// an entry, and nothing is trimmed or sorted.
QStringList ignoreListEntriesFromBytes(const QByteArray& bytes);

// Every entry followed by CR LF; no entries give an empty file. An entry read
// from a line that was not UTF-8 goes back with that line's bytes (given
// `originals`), every other entry as UTF-8.
QByteArray ignoreListBytes(const QStringList& entries, const DecodedLines* originals = nullptr);

// The list to save: what the file holds now, less the entries the user
// removed since `base` was read and plus those the user added. When the file
// still holds `base`, simply `entries`, in their order.
QStringList mergedIgnoreList(const QStringList& base, const QStringList& entries, const QStringList& now);

// The ignore list at `path` as it stands, read without creating or changing
// anything: a missing file is an empty list. The window's load and the
// command line's scan both read the list through this.
struct IgnoreListRead {
    std::optional<DecodedLines> lines;  // nothing: the file could not be read
    FileError error;                    // why, when lines is empty
};
IgnoreListRead readIgnoreList(const QString& path);

// Keeps the rule that a list which was never read is never written over the
// stored one: save() does something only after load() succeeded.
class IgnoreListFile {
public:
    explicit IgnoreListFile(QString path) : m_path(std::move(path)) {}

    struct Loaded {
        std::optional<QStringList> entries;  // nothing: the file could not be read or created
        FileError error;                     // why, when entries is empty
    };
    // Reads the file, or creates it empty when it is missing.
    Loaded load();
    // Replaces the file atomically with the entries, merged with what was
    // added to the file since load() (by another window, an editor, the
    // command line): those entries stay, the user's removals and additions
    // apply. Does nothing and reports nothing when load() never succeeded.
    std::optional<FileError> save(const QStringList& entries);

    bool loaded() const { return m_loaded; }
    const DecodedLines& decoded() const { return m_decoded; }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    bool m_loaded = false;
    QStringList m_base;      // the entries as read by load() or written by save()
    DecodedLines m_decoded;  // the original bytes of lines that were not UTF-8
};

// ---- commands

// The ignore pass (Button15Click) over the results rows. Rows are taken in
// their order; a row equal to an entry not yet used drops, and uses that
// entry up, so one entry drops at most one row.
struct IgnorePassResult {
    QStringList kept;           // the rows left, in their order
    qsizetype before = 0;       // row count before the pass
    qsizetype ignored() const { return before - kept.size(); }
    QString ignoredCountText() const;  // Label48: ignored + " plików"
    QString foundCountText() const;    // Label50: rows left + " plików"
};
// With `originals`, an entry read from a line that was not UTF-8 also drops
// the row of the file named by that line's exact bytes.
IgnorePassResult ignorePass(const QStringList& rows, const QStringList& entries,
                            const DecodedLines* originals = nullptr);

// "Dodaj pliki do listy Ignorowań" (Usuignorowane1Click): the checked rows,
// visited from the last to the first, are appended to the list as they are
// (no test for duplicates) and removed from the results.
struct CheckedRowsTaken {
    QStringList added;         // in the order they join the list: last row first
    QList<qsizetype> removed;  // row indexes to remove, highest first
    qsizetype left = 0;        // rows left in the results list
    QString leftCountText() const;  // Label50
};
CheckedRowsTaken takeCheckedRows(const QStringList& rows, const QList<bool>& checked);

// "Dodaj własny wpis" (Button5Click).
enum class OwnEntryOutcome {
    Empty,          // say emptyOwnEntryText, change nothing
    Added,          // append the text as a new entry
    AlreadyListed,  // an entry equals the text exactly: nothing added, nothing said
};
OwnEntryOutcome ownEntryOutcome(const QStringList& entries, const QString& text);

}  // namespace miotelnik
