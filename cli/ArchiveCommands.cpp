// miotelnik-cli backup, restore and info: the archive component TBackupFile
// with the settings of the command line, its numbered errors as messages and
// its progress on the terminal.

#include "platform/Language.h"
#include "platform/UserDateTime.h"
#include "backup/RestoreTexts.h"
#include "backup/ArchiveRun.h"
#include "backup/BackupFile.h"
#include "backup/FilePatterns.h"
#include "backup/IdList.h"
#include "backup/RestorePath.h"
#include "platform/TextCodec.h"
#include "cli/Commands.h"
#include "cli/JsonLines.h"
#include "platform/DosDateTime.h"
#include "platform/NativeName.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <QCoreApplication>

namespace miotelnik::cli {

namespace {

// Wraps the text in the „…” quotation marks through translation, so a translation may swap the
// marks along with every message that quotes a path or name.
QString quoted(const QString& text)
{
    return QCoreApplication::translate("Miotelnik", "„%1”").arg(text);
}

// The component's errors become message lines; its progress goes to the
// terminal when somebody watches.
void connectConsole(TBackupFile& archive, Console& console, QStringList& errors, const QString& doing)
{
    // The lambda holds `errors` by reference, so the caller's list must outlive every call the
    // archive makes to OnError; each numbered error keeps only its text.
    archive.OnError = [&errors](TBackupFile&, qint32, const QString& text) { errors.append(text); };
    // With no progress sink on the console, OnProgress is left unset and only errors are
    // collected.
    if (!console.progress)
        return;
    // A report comes after every chunk; the line changes only with its text.
    archive.OnProgress = [&console, doing, shown = QString()](TBackupFile&, const QString& name,
                                                             TPercentage percent, bool&) mutable {
        // Finished (100 or more) or unnamed reports give an empty text, which clears the line;
        // otherwise the percent is padded to three places, so "Pakuję", 7 and "a.txt" give "Pakuję
        // 7 %  a.txt".
        const QString text = percent >= 100 || name.isEmpty()
                                 ? QString()
                                 : QStringLiteral("%1 %2 %  %3").arg(doing).arg(percent, 3).arg(name);
        // `shown` lives in the mutable lambda, so several chunks of the same file at the same
        // percent redraw the line only once.
        if (text != shown)
            console.progress(text);
        shown = text;
    };
}

// Reports a failed run: the component's own texts, else `fallback`.
int failed(Console& console, const QStringList& errors, const QString& fallback)
{
    // The fallback is printed only when the component gave no text of its own; the component's
    // lines then follow in the order they came.
    if (errors.isEmpty())
        console.message(fallback);
    for (const QString& error : errors)
        console.message(error);
    // Always the failure code, so callers return the result directly.
    return ExitFailure;
}

bool archiveExists(const QString& path, Console& console)
{
    // QFileInfo follows links, so a link to a file passes, while a directory, a dangling link or a
    // missing path is reported and refused.
    if (QFileInfo(path).isFile())
        return true;
    console.message(QCoreApplication::translate("Miotelnik", "Nie ma pliku kopii zapasowej %1.").arg(quoted(path)));
    return false;
}

// The paths of a --files-from list ("-": standard input), each exactly as
// its bytes say; empty entries are passed over.
std::optional<QStringList> readFileList(const QString& name, bool nullSeparated, Console& console)
{
    QFile file;
    // "-" reads standard input through QFile::open(FILE*); for any other name the comma expression
    // sets the name before opening.
    const bool opened = name == u"-" ? file.open(stdin, QIODevice::ReadOnly)
                                     : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    if (!opened) {
        console.message(QCoreApplication::translate("Miotelnik", "Nie można odczytać listy plików %1.").arg(quoted(name)));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    QStringList paths;
    // A trailing separator or a doubled one yields empty pieces that are skipped, so "a\n\nb\n"
    // gives a and b; with newline separation a '\r' stays part of the name.
    for (const QByteArray& entry : bytes.split(nullSeparated ? '\0' : '\n')) {
        if (!entry.isEmpty())
            paths << nativeName(entry);
    }
    return paths;
}

}  // namespace

// Refuses an existing target unless --force is given, gathers the entries, checks that something
// matches, then runs the component and reports its count, omissions and errors.
int runBackup(const BackupOptions& options, Console& console)
{
    // Always a path: the component reads the bare name ":STREAM" as its stream.
    const QString archivePath = fullPath(options.archive);
    // Anything at that name, a dangling link too, is somebody's data.
    if (!options.force && (QFileInfo::exists(archivePath) || QFileInfo(archivePath).isSymLink())) {
        // The refusal happens before anything is read or written, so an existing file at that path
        // is left untouched.
        console.message(QCoreApplication::translate("Miotelnik", "Kopia zapasowa %1 już istnieje i nie została zmieniona; "
                                       "aby ją zastąpić, dodaj opcję --force.")
                            .arg(quoted(archivePath)));
        return ExitFailure;
    }
    // A --files-from list replaces the patterns entirely; they are not merged.
    QStringList entries = options.patterns;
    if (options.filesFrom) {
        const std::optional<QStringList> listed = readFileList(*options.filesFrom, options.nullSeparated, console);
        if (!listed)
            return ExitFailure;
        entries = *listed;
    }
    // `literal` is true exactly when --files-from was given; it goes both to the pattern expansion
    // and to the component's LiteralPaths.
    const bool literal = options.filesFrom.has_value();
    // The expansion here only tests for an empty match; the entries themselves go to Backup
    // unexpanded.
    if (expandFilePatterns(entries, bmAll, archivePath, nullptr, literal).isEmpty()) {
        if (literal) {
            // For a literal list, each path left out is shown with its reason before the general
            // "nothing matches" line.
            for (const LeftOutPath& left : literalPathsLeftOut(entries, {}, archivePath, bmAll))
                console.message(
                    QCoreApplication::translate("Miotelnik", "„%1”: %2").arg(displayName(left.path), left.reason));
        }
        console.message(QCoreApplication::translate("Miotelnik", "Żaden plik nie pasuje do podanych wzorców; kopii nie utworzono."));
        return ExitFailure;
    }

    TBackupFile archive(nullptr);
    archive.setCompressionLevel(options.level);
    archive.setSaveFileID(options.idList);
    archive.setMaxSize(options.maxSize);
    // Without --force an archive that turns up meanwhile is not replaced either.
    archive.ReplaceArchive = options.force;
    // Without --title the title is "Plik z: " followed by the current date and time stamp.
    archive.setBackupTitle(options.title.value_or(QStringLiteral("Plik z: ") +
                                                  dateTimeStamp(QDateTime::currentDateTime())));
    // Volumes are written beside the archive, without asking.
    archive.OnNeedDisk = [](TBackupFile&, quint16, bool& Continue) { Continue = true; };
    // Filled by connectConsole's OnError and by a caught BackupFailure, then read by failed().
    QStringList errors;
    connectConsole(archive, console, errors, QCoreApplication::translate("Miotelnik", "Pakuję"));

    bool done = false;
    try {
        archive.LiteralPaths = literal;
        // Either a false return or a BackupFailure leaves `done` false; the exception's text joins
        // the component's errors.
        done = archive.Backup(entries, archivePath);
    } catch (const BackupFailure& failure) {
        errors.append(failure.text());
    }
    // Omissions are printed whether or not the run succeeded, before any failure message.
    for (const QString& line : archive.Omissions())
        console.message(line);
    if (!done)
        return failed(console, errors, QCoreApplication::translate("Miotelnik", "Nie udało się utworzyć kopii zapasowej %1.").arg(quoted(archivePath)));
    // The packed count goes to standard output; messages go through console.message.
    console.out(QCoreApplication::translate("Miotelnik", "Spakowano plików: %1\n").arg(archive.FilesDone()).toUtf8());
    // A run that finished but skipped or partly packed items still exits with failure, after the
    // count was printed.
    if (!archive.Omissions().isEmpty()) {
        console.message(QCoreApplication::translate("Miotelnik", "Kopia zapasowa %1 jest niepełna: pominięto lub spakowano niecałe pozycje: %2.")
                            .arg(quoted(archivePath))
                            .arg(archive.Omissions().size()));
        return ExitFailure;
    }
    return ExitSuccess;
}

// Checks that the archive exists, restores with the requested mode and path handling, and reports
// missing volumes, the restored count and omissions.
int runRestore(const RestoreOptions& options, Console& console)
{
    const QString archivePath = fullPath(options.archive);
    if (!archiveExists(archivePath, console))
        return ExitFailure;

    TBackupFile archive(nullptr);
    archive.setRestoreMode(options.mode);
    archive.setRestoreFullPath(options.fullPath);
    // Volumes are looked for beside the archive; a missing one ends the run.
    QString missingVolume;
    // Each further volume's name is derived from the archive path; when that file is absent,
    // Continue is false and the path is kept for the report.
    archive.OnNeedDisk = [&](TBackupFile&, quint16 volume, bool& Continue) {
        const QString path = volumeFileName(archivePath, volume);
        Continue = QFileInfo(path).isFile();
        if (!Continue)
            missingVolume = path;
    };
    QStringList errors;
    connectConsole(archive, console, errors, QCoreApplication::translate("Miotelnik", "Odzyskuję"));

    bool done = false;
    try {
        // An empty --to is passed as an empty string instead of being made a full path.
        done = archive.Restore(archivePath, options.to.isEmpty() ? QString() : fullPath(options.to));
    } catch (const BackupFailure& failure) {
        errors.append(failure.text());
    }
    // Prepended, so the missing-volume line, with the count restored so far, comes before the
    // component's own errors.
    if (!missingVolume.isEmpty())
        errors.prepend(QCoreApplication::translate("Miotelnik", "Brak woluminu %1 obok kopii zapasowej; odzyskano plików: %2.")
                           .arg(quoted(missingVolume))
                           .arg(archive.FilesDone()));
    // The restored count is printed even when the run failed, so partial progress is visible.
    console.out(QCoreApplication::translate("Miotelnik", "Odzyskano plików: %1\n").arg(archive.FilesDone()).toUtf8());
    for (const QString& line : archive.Omissions())
        console.message(line);
    if (!done)
        return failed(console, errors, QCoreApplication::translate("Miotelnik", "Błąd odzyskiwania z kopii zapasowej %1.").arg(quoted(archivePath)));
    return ExitSuccess;
}

// Prints the header and the stored file list; with --entries it also reads the stored entries and
// compares their names with the list.
int runInfo(const InfoOptions& options, Console& console)
{
    const QString archivePath = fullPath(options.archive);
    if (!archiveExists(archivePath, console))
        return ExitFailure;

    TBackupFile archive(nullptr);
    QStringList errors;
    connectConsole(archive, console, errors, QString());
    QString title;
    bool headerShown = false;
    // The header is printed once, on the first list line or after reading, never in JSON mode,
    // using the title and counts as they stand at that moment.
    const auto showHeader = [&] {
        if (headerShown || console.json)
            return;
        headerShown = true;
        // The title comes from outside: it never moves the cursor or starts
        // a line of its own.
        console.out(
            QCoreApplication::translate("Miotelnik", "Tytuł: %1\nLiczba plików: %2\nRozmiar całkowity: %3 bajtów\n")
                .arg(visibleControls(title))
                .arg(archive.FileCount())
                .arg(archive.TotalSize())
                .toUtf8());
    };
    // The list's lines are shown (or, with --entries, only added up) as they
    // are read: whatever its length, little is kept in memory.
    qint64 listed = 0;
    qint64 emptyLines = 0;
    // SHA-1 over the listed names, each followed by "\n", compared later with the same digest over
    // the names actually stored.
    QCryptographicHash listedNames(QCryptographicHash::Sha1);
    archive.ReadInfoLines(
        archivePath,
        [&](const QByteArray& line) {
            showHeader();
            ++listed;
            if (options.entries) {
                // With --entries the list lines are only hashed and counted, never printed.
                listedNames.addData(idListName(line));
                listedNames.addData(QByteArrayView("\n"));
            } else if (console.json) {
                QJsonObject object;
                putPath(object, storedNameText(idListName(line)));
                object.insert(QStringLiteral("listed"), archiveMemoLine(decodeText(line)));
                console.out(jsonLine(object));
            } else {
                console.out((archiveMemoLine(decodeText(line)) + u'\n').toUtf8());
            }
        },
        title, &emptyLines);
    // Without a title the header itself could not be read; with one, what
    // was read is shown, a damaged file list after it as an error.
    if (!errors.isEmpty() && title.isEmpty())
        return failed(console, errors, QString());
    // Covers a list with no lines, for which the callback never ran.
    showHeader();
    QJsonObject summary{{QStringLiteral("summary"), true},
                        {QStringLiteral("command"), QStringLiteral("info")},
                        {QStringLiteral("title"), title},
                        {QStringLiteral("files"), qint64(archive.FileCount())},
                        {QStringLiteral("bytes"), qint64(archive.TotalSize())},
                        {QStringLiteral("listed"), listed},
                        {QStringLiteral("empty_lines"), emptyLines}};
    // With errors, plain JSON output gets no summary here; the failure path below follows instead.
    if (console.json) {
        // The summary of a plain listing comes now; that of --entries after them.
        if (!options.entries && errors.isEmpty())
            console.out(jsonLine(summary));
    } else if (listed == 0 && errors.isEmpty() && !options.entries)
        console.out((translated(kNoArchiveInfoText) + u'\n').toUtf8());
    if (emptyLines > 0 && !console.json)
        console.out(
            QCoreApplication::translate("Miotelnik", "Wierszy listy plików, które nie są pozycjami (pustych): %1\n")
                .arg(emptyLines)
                .toUtf8());
    // Only a plain listing ends here; with --entries the stored entries are still read and the
    // list errors are kept for later.
    if (!errors.isEmpty()) {
        console.message(QCoreApplication::translate("Miotelnik", "Lista plików w kopii zapasowej jest uszkodzona."));
        if (!options.entries)
            return failed(console, errors, QString());
    }

    if (options.entries) {
        // List errors are set aside so the errors list holds only what ReadEntries reports; both
        // are joined again on failure.
        const QStringList listErrors = errors;
        errors.clear();
        qint64 stored = 0;
        qint64 damaged = 0;
        QCryptographicHash storedNames(QCryptographicHash::Sha1);
        const bool whole = archive.ReadEntries(archivePath, [&](const TBackupFile::StoredEntry& entry) {
            ++stored;
            storedNames.addData(entry.name);
            storedNames.addData(QByteArrayView("\n"));
            if (console.json) {
                QJsonObject object;
                putPath(object, storedNameText(entry.name));
                const QDateTime date = fromDosDateTime(entry.date);
                object.insert(QStringLiteral("date"), date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue());
                // An entry without a size has damaged data: the JSON field is null and an error
                // field is added.
                object.insert(QStringLiteral("size"), entry.size ? QJsonValue(*entry.size) : QJsonValue());
                if (!entry.size) {
                    ++damaged;
                    object.insert(QStringLiteral("error"), QCoreApplication::translate("Miotelnik", "dane uszkodzone"));
                }
                console.out(jsonLine(object));
                return;
            }
            // The name as scan shows one: its exact bytes, escaped only
            // for a terminal.
            QByteArray line =
                console.outIsTerminal ? visibleControls(displayName(storedNameText(entry.name))).toUtf8() : entry.name;
            QString rest = archiveMemoLine(QStringLiteral("\t%1=%2")
                                               .arg(entry.date)
                                               .arg(entry.size ? QString::number(*entry.size) : QStringLiteral("?")));
            if (!entry.size) {
                ++damaged;
                // Everything from the last ", " onward is replaced by the damaged-data note; with
                // no ", " lastIndexOf gives -1 and left(-1) keeps the whole text.
                rest = rest.left(rest.lastIndexOf(QStringLiteral(", ")))
                       + QCoreApplication::translate("Miotelnik", ", dane uszkodzone");
            }
            console.out(line + rest.toUtf8() + '\n');
        });
        // An empty list never differs; otherwise order counts too, so a list of a,b against stored
        // b,a has equal counts but different digests.
        const bool differs = listed > 0 && (listed != stored || listedNames.result() != storedNames.result());
        if (console.json) {
            summary.insert(QStringLiteral("stored"), stored);
            summary.insert(QStringLiteral("damaged"), damaged);
            summary.insert(QStringLiteral("list_differs"), differs);
            // Complete only when ReadEntries read everything and the list itself had no errors.
            summary.insert(QStringLiteral("complete"), whole && listErrors.isEmpty());
            console.out(jsonLine(summary));
        } else if (differs)
            console.out(QCoreApplication::translate("Miotelnik", "Lista plików zapisana w kopii (pozycji: %1) różni się od plików, które kopia "
                                       "naprawdę zawiera (pozycji: %2).\n")
                            .arg(listed)
                            .arg(stored)
                            .toUtf8());
        // An unfinished read or a damaged list fails with the list errors first, then the entry
        // errors.
        if (!whole || !listErrors.isEmpty())
            return failed(console, listErrors + errors, QString());
        // Damaged file data alone also ends with failure, after every entry has been shown.
        if (damaged > 0) {
            console.message(
                QCoreApplication::translate("Miotelnik", "Dane plików w kopii zapasowej są uszkodzone (plików: %1).")
                    .arg(damaged));
            return ExitFailure;
        }
    }
    return ExitSuccess;
}

}  // namespace miotelnik::cli
