// Composing and writing the deletion log.

#include "reports/DeletionLog.h"

#include "platform/NativeName.h"

#include <QDir>

#include <exception>
#include <new>

#include <QCoreApplication>

namespace miotelnik {

using namespace Qt::StringLiterals;

namespace {

QString banner()
{
    // The 57 '=' characters match the width of the framed section titles below.
    return QString(57, u'=');
}

QString compositionFailure(const std::exception& e)
{
    // Running out of memory gets its own fixed message; any other exception shows its what() text,
    // read in the local 8-bit encoding.
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QCoreApplication::translate("Miotelnik", "Nie można utworzyć logu: za mało pamięci.");
    return QCoreApplication::translate("Miotelnik", "Nie można utworzyć logu: %1.").arg(QString::fromLocal8Bit(e.what()));
}

}  // namespace

QStringList logStatisticsLines(const RunCounters& counters)
{
    // Most counters arrive as finished text and are appended as they are; only foundCount is a
    // number converted here.
    return {
        u"Znaleziono na dysku "_s + QString::number(counters.foundCount) + u" plików"_s,
        u"Skasowano teraz: "_s + counters.deletedThisRun,
        u"Usunięto teraz: "_s + counters.sizeThisRun,
        u"Usunięto wszystkich plików: "_s + counters.deletedFiles,
        u"Wszystkich skanowań: "_s + counters.scans,
        u"Usunięto wszystkich bajtów: "_s + counters.deletedBytes,
        u"Rozmiar wszystkich plików: "_s + counters.totalSize,
        u"Ostatnio skanowano: "_s + counters.lastScan,
        u"Czas skanowania: "_s + counters.scanTime,
    };
}

QStringList normalLogLines(const DeletionLogRun& run, const QString& stamp)
{
    const RunLists& lists = run.record.lists;
    QStringList lines;
    // The reservation counts 40 fixed lines plus 10 lines per file with details or 1 without, e.g.
    // 5 files with details reserve 90.
    lines.reserve(40 + lists.deletedCount() * (run.details ? 10 : 1));
    lines << banner() << u"================ LOG usuniętych plików =================="_s << banner()
          << QString() << u"Wersja: "_s + run.applicationTitle
          << u"Plik LOG wygenerowany dnia: "_s + stamp << QString();
    lines << logStatisticsLines(run.record.counters);
    lines << QString() << QString() << banner()
          << u"================ Spis usuniętych plików ================="_s << banner() << QString();
    lines << (run.details ? logBlocks(lists) : locations(lists));
    // The list goes in as one entry ending in its own line break, so two
    // empty lines follow it, whether it holds anything or not.
    lines << QString() << QString();
    // The unreadable-folder section is written only when at least one folder could not be read.
    if (!run.record.unreadableFolders.isEmpty()) {
        lines << banner() << u"=========== Foldery, których nie odczytano =============="_s << banner()
              << QString() << run.record.unreadableFolders << QString() << QString();
    }
    lines << banner() << u"Ten plik służy tylko i wyłącznie do prowadzenia"_s
          << u"statystyki jak również sprawdzenia ile plików,"_s
          << u"ich rozmiar całkowity - został usunięty."_s << QString();
    return lines;
}

// The error log is the smaller fallback: a fixed notice, the statistics and the path-only list,
// never the detailed blocks or the unreadable folders.
QStringList errorLogLines(const DeletionLogRun& run, const QString& stamp)
{
    QStringList lines;
    lines.reserve(40 + run.record.lists.deletedCount());
    lines << banner() << u"============ ERROR LOG usuniętych plików ================"_s << banner()
          << QString() << banner()
          << u"Błąd ten NIE WYSTĘPUJE w systemie Windows NT, 2000, XP"_s << QString()
          << u"Błąd ten WYSTĘPUJE przy systemach WINDOWS 95, 98, 98SE i Millenium !"_s
          << u"Nastąpił błąd wewnętrzny programu spowodowany jednoczesnym usunięciem"_s
          << u"więcej niż 100 plików jednocześnie."_s
          << u"Nie można było zapisać logu z informacjami o wszystkich usuniętych"_s
          << u"teraz plikach z powodu ZBYT MAŁEJ PAMIĘCI PODRĘCZNEJ RAM"_s << QString()
          << u"Jeśli błąd występuje nadal należy wyłączyć tworzenie logów"_s
          << u"w programie lub ograniczyć się do usuwania mniej niż 100 plików"_s
          << u"jednocześnie"_s << banner() << QString()
          << u"Wersja: "_s + run.applicationTitle
          << u"Plik ERROR LOG wygenerowany dnia: "_s + stamp << QString();
    lines << logStatisticsLines(run.record.counters);
    lines << QString() << QString() << banner()
          << u"======= Spis usuniętych plików (tylko ścieżki) =========="_s << banner() << QString();
    lines << locations(run.record.lists);
    lines << QString() << QString() << banner();
    return lines;
}

QString logFilePath(const QString& folder, const QString& stamp)
{
    // An empty folder means the current working directory, e.g. folder "/home/a" with stamp S
    // gives "/home/a/Miotelnik-log S.mtk"; a folder already ending in '/' gets no second one.
    QString path = folder.isEmpty() ? QDir::currentPath() : folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + u"Miotelnik-log "_s + stamp + u".mtk"_s;
}

QByteArray logFileBytes(const QStringList& lines)
{
    // Paths keep their exact bytes, also those that are not UTF-8.
    return nativeBytes(crLfText(lines));
}

DeletionLogResult writeDeletionLog(const DeletionLogRun& run,
                                   const std::function<QString()>& currentStamp)
{
    using Outcome = DeletionLogResult::Outcome;
    DeletionLogResult result;
    // A run that wants no log returns the default result without calling currentStamp or touching
    // the disk.
    if (!run.wanted)
        return result;

    // Whatever makes the normal log fail, memory included, leads to the
    // error log; whatever makes that fail is handed back to the window.
    try {
        // One stamp names the file and dates its header, so the two always agree.
        const QString stamp = currentStamp();
        const QString path = logFilePath(run.logFolder, stamp);
        result.normalError = saveFileBytes(path, logFileBytes(normalLogLines(run, stamp)));
        if (!result.normalError) {
            result.outcome = Outcome::Written;
            result.path = path;
            return result;
        }
    } catch (const std::exception& e) {
        // A failure while composing names no file, so its path is left empty.
        result.normalError = FileError{QString(), compositionFailure(e)};
    }

    try {
        // The stamp is asked for again, so the error log carries the time it was composed, not the
        // time of the failed attempt.
        const QString stamp = currentStamp();
        const QString path = logFilePath(run.logFolder, stamp);
        result.error = saveFileBytes(path, logFileBytes(errorLogLines(run, stamp)));
        if (!result.error) {
            result.outcome = Outcome::ErrorWritten;
            result.path = path;
            return result;
        }
    } catch (const std::exception& e) {
        result.error = FileError{QString(), compositionFailure(e)};
    }
    // Reached only when both attempts failed; normalError and error then hold the reason of each.
    result.outcome = Outcome::Failed;
    return result;
}

}  // namespace miotelnik
