// miotelnik-cli delete and clean: files deleted (or moved to the Trash) with
// the refusals of the window's delete commands, each file that stays named
// on standard error. Neither command touches the stored statistics.

#include "cleanup/Deletion.h"
#include "platform/ErrorText.h"
#include "cli/Commands.h"
#include "cli/JsonLines.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/OpenFiles.h"
#include "platform/SpecialFolders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <QCoreApplication>

namespace miotelnik::cli {

namespace {

QString quoted(const QString& text)
{
    // The quotation marks go through translation with the name, so a translation can change them
    // without touching the callers.
    return QCoreApplication::translate("Miotelnik", "„%1”").arg(text);
}

// The names of one list, exact bytes, one per line (or per NUL); empty
// entries are skipped. Nothing when the list cannot be read.
std::optional<QStringList> readNameList(const QString& list, char separator, Console& console)
{
    QFile file;
    bool opened = false;
    // "-" reads standard input. Any other name is opened through openNative, and QFile takes over
    // that descriptor (AutoCloseHandle), so it is closed when `file` goes.
    if (list == u"-") {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        const int fd = openNative(list, O_RDONLY);
        opened = fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    }
    QByteArray bytes;
    if (opened)
        bytes = file.readAll();
    // A list that could not be opened is reported with the errno text of the open. A list opened
    // but failed while reading is reported with QFile's own error string.
    if (!opened || file.error() != QFileDevice::NoError) {
        console.message(QCoreApplication::translate("Miotelnik", "Nie można odczytać listy plików %1: %2")
                            .arg(quoted(list), opened ? file.errorString() : errnoText(errno)));
        return std::nullopt;
    }
    QStringList names;
    qsizetype start = 0;
    // Splits on the separator and skips empty pieces. With '\n', "a\n\nb" gives "a" (0..1),
    // nothing for 2..2, and "b" (3..4). A trailing separator adds no empty name, because start
    // then equals the size and the loop ends.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf(separator, start);
        if (end < 0)
            end = bytes.size();
        if (end > start)
            names.append(nativeName(QByteArrayView(bytes).sliced(start, end - start)));
        start = end + 1;
    }
    return names;
}

// Why a name as typed is no file to delete, before anything is looked up;
// empty when it may name one. A trailing slash asks for a folder, as with
// rm: only regular files go, so such a name is never deleted.
QString refusalOfName(const QString& path)
{
    if (path.isEmpty())
        return QCoreApplication::translate("Miotelnik", "pusta nazwa nie wskazuje żadnego pliku");
    QString trimmed = path;
    // Trailing slashes are chopped but one character is always kept, so "///" becomes "/" and is
    // refused as the root folder.
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    if (trimmed == u"/")
        return QCoreApplication::translate("Miotelnik",
                                           "to jest folder główny systemu plików, a usuwane są tylko pliki");
    // The last component decides. "dir/." and "a/.." are refused even though they are not the
    // root.
    const QString last = trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
    if (last == u"." || last == u"..")
        return QCoreApplication::translate("Miotelnik", "„.” i „..” oznaczają foldery, a usuwane są tylko pliki");
    // No slash was chopped, so the name may be a file and is looked up later by the deletion
    // itself.
    if (trimmed.size() == path.size())
        return {};
    struct stat st {};
    // The stat uses the name with its slash, so it succeeds only when the name reaches a folder.
    // That folder is refused as not being a regular file.
    if (::stat(nativeBytes(path).constData(), &st) == 0)
        return keptFileReason(DeleteOutcome::NotRegular);
    switch (errno) {
    // With a trailing slash, a missing name is reported as gone, and a name reaching a file
    // reports ENOTDIR. Any other errno is passed on as a refusal with its text.
    case ENOENT: return keptFileReason(DeleteOutcome::AlreadyGone);
    case ENOTDIR: return QCoreApplication::translate("Miotelnik", "nazwa kończy się ukośnikiem, a to nie jest folder");
    default: return keptFileReason(DeleteOutcome::Refused, errno);
    }
}

// How a cleaning is described in the undo list.
QString undoHow(const QString& command, bool trash)
{
    // For example, "miotelnik-cli clean" for a deletion, or "miotelnik-cli clean, do Kosza" for a
    // move to the Trash.
    return QStringLiteral("miotelnik-cli %1").arg(command)
           + (trash ? QCoreApplication::translate("Miotelnik", ", do Kosza") : QString());
}

// Deletes one file after another: the files other processes hold open read
// once at the start, only regular files reached, progress on a terminal.
class Deleter {
public:
    // `total` is only the denominator of the progress line ("Usuwam: done z total"). Sizes are
    // measured only when a summary will report bytes (--notify or --json).
    Deleter(const DeleteOptions& options, Console& console, qsizetype total)
        : m_files(options.trash ? FoundFiles::Mode::Trash : FoundFiles::Mode::Delete),
          m_noUndo(options.noUndo),
          m_trash(options.trash),
          m_measure(options.notify || console.json),
          m_openFiles(OpenFiles::ofOtherProcesses()),
          m_console(console),
          m_total(total)
    {
        m_files.setKeepLinks(true);
        // Starts the timer that limits progress lines to one every 100 ms.
        m_shown.start();
    }

    // The outcome for `path`, a message line for a kept file (a file gone by
    // now is kept only when `goneIsKept`).
    DeleteOutcome remove(const QString& path, const FoundFileOrigin* origin, bool goneIsKept)
    {
        // What the file was, before it goes.
        QJsonObject object;
        qint64 size = 0;
        // The size is read before the removal, because afterwards the file is gone. With --json
        // the same object that describes the file also carries its size.
        if (m_console.json) {
            object = fileObject(path);
            size = object.value(QStringLiteral("size")).toInteger();
        } else if (m_measure) {
            EntryFacts facts;
            if (factsAt(path, facts))
                size = facts.size;
        }
        const FoundFiles::Removal removal = m_files.remove(path, origin, m_openFiles);
        ++m_done;
        // Only deleted files add to the totals. Kept or gone files add no bytes.
        if (removal.outcome == DeleteOutcome::Deleted) {
            ++m_totals.files;
            m_totals.bytes += size;
        }
        if (m_console.json) {
            // "gone" marks a file missing at removal time that the caller does not count as kept;
            // such a file gets no "error" field.
            const bool gone = removal.outcome == DeleteOutcome::AlreadyGone && !goneIsKept;
            object.insert(QStringLiteral("action"), removal.outcome == DeleteOutcome::Deleted
                                                        ? (m_trash ? QStringLiteral("trashed") : QStringLiteral("deleted"))
                                                        : gone ? QStringLiteral("gone")
                                                               : QStringLiteral("kept"));
            if (removal.outcome != DeleteOutcome::Deleted && !gone)
                object.insert(QStringLiteral("error"), keptFileReason(removal.outcome, removal.error));
            addJson(object);
        }
        if (m_console.progress && m_shown.elapsed() >= 100) {
            m_shown.restart();
            m_console.progress(QCoreApplication::translate("Miotelnik", "Usuwam: %1 z %2").arg(m_done).arg(m_total));
        }
        // A gone file returns without a message when goneIsKept is false (clean: the file vanished
        // after the scan). With delete, a named file that is missing counts as kept.
        if (removal.outcome == DeleteOutcome::Deleted
            || (removal.outcome == DeleteOutcome::AlreadyGone && !goneIsKept))
            return removal.outcome;
        ++m_kept;
        // The in-place progress line is cleared first, so the message does not land on top of it.
        if (m_console.progress)
            m_console.progress(QString());
        m_console.message(QCoreApplication::translate("Miotelnik", "Nie usunięto %1: %2.")
                              .arg(quoted(path), keptFileReason(removal.outcome, removal.error)));
        return removal.outcome;
    }

    // Keeps `path` without looking for it: `reason` says why.
    void refuse(const QString& path, const QString& reason)
    {
        // A refused name counts towards progress and as kept, so delete ends with ExitFailure.
        ++m_done;
        ++m_kept;
        if (m_console.json) {
            QJsonObject object;
            putPath(object, path);
            object.insert(QStringLiteral("action"), QStringLiteral("kept"));
            object.insert(QStringLiteral("error"), reason);
            addJson(object);
        }
        if (m_console.progress)
            m_console.progress(QString());
        m_console.message(QCoreApplication::translate("Miotelnik", "Nie usunięto %1: %2.").arg(quoted(path), reason));
    }

    // Before the removals: the files about to go are packed into an undo
    // record. False when nothing may be removed (the reason is given).
    bool recordForUndo(const QList<UndoTarget>& targets, const QString& folder, const QString& how)
    {
        // Returns true without packing anything when --no-undo is given, nothing is to be removed,
        // or the stored settings switch undo off. In those cases m_limits stays at its default.
        if (m_noUndo || targets.isEmpty())
            return true;
        m_limits = storedUndoLimits();
        if (!m_limits.enabled)
            return true;
        const UndoStore store;
        // Leftovers of records that were never finished are dropped before a new record is
        // started.
        store.discardIncomplete();
        const auto progress = [&](qint64 done) {
            if (m_console.progress && m_shown.elapsed() >= 100) {
                m_shown.restart();
                m_console.progress(QCoreApplication::translate("Miotelnik", "Zapisuję do cofnięcia: %1 z %2").arg(done).arg(targets.size()));
            }
        };
        const FoundFiles::UndoStart start = m_files.recordForUndo(store, m_limits, targets, folder, how, progress);
        if (m_console.progress)
            m_console.progress(QString());
        switch (start) {
        case FoundFiles::UndoStart::Off:
        case FoundFiles::UndoStart::Recorded: return true;
        // NoRoom and Failed return false. Both callers then return ExitFailure before removing any
        // file, so a failed record never leaves a half-done cleaning.
        case FoundFiles::UndoStart::NoRoom:
            m_console.message(QCoreApplication::translate("Miotelnik", "Usuwane pliki (%1) nie zmieszczą się w magazynie cofania "
                                                                       "(limit %2 albo brak miejsca na dysku); nic nie usunięto. "
                                                                       "Z opcją --no-undo zostaną usunięte bez możliwości cofnięcia.")
                                  .arg(QLocale::system().formattedDataSize(m_files.undoBytesFor(targets)),
                                       QLocale::system().formattedDataSize(undoBytesLimit(m_limits, store.folder()))));
            return false;
        case FoundFiles::UndoStart::Failed:
            m_console.message(QCoreApplication::translate("Miotelnik", "Nie można zapisać plików do cofnięcia w %1; nic nie usunięto. "
                                                                       "Z opcją --no-undo zostaną usunięte bez możliwości cofnięcia.")
                                  .arg(quoted(store.folder())));
            return false;
        }
        // Reached only for a value not named in the switch; it is treated like Off.
        return true;
    }

    void finish()
    {
        if (m_console.progress)
            m_console.progress(QString());
        // JSON lines still buffered by addJson are written before the undo record is closed.
        if (!m_json.isEmpty())
            m_console.out(std::exchange(m_json, {}));
        const QString id = m_files.finishUndo();
        m_totals.undoId = id;
        if (!id.isEmpty()) {
            // The store is pruned to the stored limits only after a record was actually kept.
            UndoStore().prune(m_limits);
            // The undo hint is printed only when progress is shown, that is, when standard error
            // is a terminal.
            if (m_console.progress)
                m_console.message(QCoreApplication::translate("Miotelnik", "Aby to cofnąć: miotelnik-cli undo %1").arg(id));
        }
    }

    qsizetype kept() const { return m_kept; }
    CleanTotals totals() const
    {
        CleanTotals totals = m_totals;
        totals.kept = m_kept;
        return totals;
    }

private:
    void addJson(const QJsonObject& object)
    {
        m_json += jsonLine(object);
        // JSON lines are written in chunks of at least 64 KiB, so a large cleaning does not hold
        // all its output in memory.
        if (m_json.size() >= 65536)
            m_console.out(std::exchange(m_json, {}));
    }

    FoundFiles m_files;
    bool m_noUndo = false;
    bool m_trash = false;
    bool m_measure = false;
    CleanTotals m_totals;
    QByteArray m_json;
    UndoLimits m_limits;
    const OpenFiles m_openFiles;
    Console& m_console;
    QElapsedTimer m_shown;
    qsizetype m_total = 0;
    // m_done counts removals and refusals together, for the progress line. m_kept counts only the
    // files that stayed.
    qsizetype m_done = 0;
    qsizetype m_kept = 0;
};

}  // namespace

int runDelete(const DeleteOptions& options, Console& console)
{
    // Every list is read before anything is deleted: a list that cannot be
    // read deletes nothing.
    QStringList paths = options.paths;
    // If any list fails, the function returns before the Deleter exists, so nothing is packed or
    // removed.
    for (const QString& list : options.filesFrom) {
        const std::optional<QStringList> names = readNameList(list, options.nullSeparated ? '\0' : '\n', console);
        if (!names)
            return ExitFailure;
        paths += *names;
    }
    Deleter deleter(options, console, paths.size());
    // A name that cannot be a file is refused before anything is packed.
    QStringList refusals;
    QList<UndoTarget> targets;
    targets.reserve(paths.size());
    // `refusals` stays parallel to `paths` (one entry each, empty when allowed), so the loop below
    // can pair them by index. Only allowed names go into the undo record, with an empty origin.
    for (const QString& path : paths) {
        refusals.append(refusalOfName(path));
        if (refusals.last().isEmpty())
            targets.append({path, {}});
    }
    // The current folder is recorded as the folder of a delete's undo record.
    if (!deleter.recordForUndo(targets, folders::current(), undoHow(QStringLiteral("delete"), options.trash)))
        return ExitFailure;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (refusals[i].isEmpty())
            deleter.remove(paths[i], nullptr, true);
        else
            deleter.refuse(paths[i], refusals[i]);
    }
    deleter.finish();
    if (console.json)
        writeJsonSummary(QStringLiteral("delete"), deleter.totals(), true, console);
    return deleter.kept() == 0 ? ExitSuccess : ExitFailure;
}

void writeJsonSummary(const QString& command, const CleanTotals& totals, bool complete, Console& console)
{
    // For example,
    // {"summary":true,"command":"clean","files":3,"bytes":4096,"kept":0,"complete":true,"left":1,"undo":null}.
    QJsonObject summary{{QStringLiteral("summary"), true},
                        {QStringLiteral("command"), command},
                        {QStringLiteral("files"), totals.files},
                        {QStringLiteral("bytes"), totals.bytes},
                        {QStringLiteral("kept"), totals.kept},
                        {QStringLiteral("complete"), complete}};
    // "left" (files spared for their risk level) only means something after a scan, so delete's
    // summary leaves it out.
    if (command != u"delete")
        summary.insert(QStringLiteral("left"), totals.left);
    summary.insert(QStringLiteral("undo"), totals.undoId.isEmpty() ? QJsonValue() : QJsonValue(totals.undoId));
    console.out(jsonLine(summary));
}

int deleteFound(const FoundRows& found, const DeleteOptions& options, Console& console, CleanTotals* totals)
{
    const char end = options.nullSeparated ? '\0' : '\n';
    QByteArray text;
    Deleter deleter(options, console, found.paths.size());
    QList<UndoTarget> targets;
    targets.reserve(found.paths.size());
    for (const QString& path : found.paths)
        targets.append({path, {found.anchors.value(path, found.folder), found.identities.value(path)}});
    if (!deleter.recordForUndo(targets, found.folder, undoHow(options.how, options.trash)))
        return ExitFailure;
    for (const UndoTarget& target : targets) {
        // Reached below the scanned folder, and only while it is the file
        // the walk saw.
        const QString& path = target.path;
        const FoundFileOrigin& origin = target.origin;
        // goneIsKept is false: a file gone since the scan is not a failure. Only deleted files are
        // listed, and with --json nothing is listed, since the JSON lines already name them.
        if (deleter.remove(path, &origin, false) != DeleteOutcome::Deleted || console.json)
            continue;
        text += nativeBytes(path) + end;
        // The plain list is flushed every 64 KiB, like the JSON buffer.
        if (text.size() >= 65536) {
            console.out(text);
            text.clear();
        }
    }
    deleter.finish();
    // The rest of the list is written after finish. It may be empty.
    console.out(text);
    if (totals)
        *totals = deleter.totals();
    return deleter.kept() == 0 ? ExitSuccess : ExitFailure;
}

int runClean(const ScanOptions& scan, const DeleteOptions& options, Console& console)
{
    std::optional<FoundRows> found = scanFolder(scan, console, true);
    if (!found)
        return ExitFailure;
    // The files above the ceiling are taken out before deleteFound packs and removes anything.
    // Without --max-risk the ceiling is Podwyzszone, so "wysokie" and above stay.
    const qint64 left = leaveAboveCeiling(*found, scan.maxRisk.value_or(defaultCleanCeiling), console);
    DeleteOptions cleaning = options;
    // The copy keeps the caller's options and only renames the command for the undo list.
    cleaning.how = QStringLiteral("clean");
    CleanTotals totals;
    const int status = deleteFound(*found, cleaning, console, &totals);
    // `left` is set after deleteFound, because deleteFound overwrites the whole `totals`.
    totals.left = left;
    reportIncomplete(*found, console);
    if (console.json)
        writeJsonSummary(QStringLiteral("clean"), totals, found->complete, console);
    if (options.notify)
        reportUnattended(found->folder, totals, found->complete ? status : ExitFailure, console);
    // An incomplete walk makes clean fail even when every found file went. The scheduled report
    // gets the same status.
    return found->complete ? status : ExitFailure;
}

}  // namespace miotelnik::cli
