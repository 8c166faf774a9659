// miotelnik-cli caches: the cache catalogue's entries, what each holds
// (files, bytes), and their files deleted on the same path as clean's finds.

#include "cleanup/CacheScan.h"
#include "cli/Commands.h"
#include "cli/JsonLines.h"
#include "platform/Language.h"
#include "platform/NativeName.h"
#include "platform/ProfileLock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

namespace miotelnik::cli {

namespace {

// Wraps text in the translatable Polish quotation marks used around names in this command's
// messages.
QString quoted(const QString& text)
{
    return QCoreApplication::translate("Miotelnik", "„%1”").arg(text);
}

}  // namespace

// Resolves the named entries, or a default set when none are named, and scans them once. It then
// either reports per-entry counts (JSON or tab-separated) or hands every found file to
// deleteFound, which also serves clean. Exit status is failure whenever any folder was unreadable,
// even if the report was written or the deletion succeeded.
int runCaches(const CachesOptions& options, const DeleteOptions& removal, Console& console)
{
    const bool root = runningAsRoot();
    std::vector<const CacheEntry*> chosen;
    for (const QString& word : options.entries) {
        const CacheEntry* entry = cacheEntryById(word);
        // Unknown ids never reach here because takePositionals in CommandLine.cpp rejects them, so
        // skipping is enough.
        if (!entry)
            continue;  // refused by the command line already
        // A root-only entry named by a non-root user stops the whole command before any scan,
        // rather than being skipped.
        if (entry->rootOnly && !root) {
            console.message(QCoreApplication::translate("Miotelnik", "Pozycja %1 jest dostępna tylko dla administratora (root).")
                                .arg(quoted(word)));
            return ExitFailure;
        }
        // Duplicate names are dropped and first-mention order is kept, so "caches a b a" scans a,
        // then b.
        if (std::find(chosen.begin(), chosen.end(), entry) == chosen.end())
            chosen.push_back(entry);
    }
    // With no names, clean takes defaultCacheEntries and a plain report takes offeredCacheEntries,
    // both chosen by whether the process runs as root.
    if (options.entries.isEmpty())
        chosen = options.clean ? defaultCacheEntries(root) : offeredCacheEntries(root);

    QElapsedTimer shown;
    shown.start();
    CacheScanControl control;
    if (console.progress)
        control.progress = [&](const QString& folder, qsizetype files) {
            // Progress updates are throttled to at most one per 100 ms; calls in between are
            // dropped, so the folder shown can lag behind the scan.
            if (shown.elapsed() < 100)
                return;
            shown.restart();
            console.progress(QCoreApplication::translate("Miotelnik", "Znalazłem: %n plików  %1", nullptr, int(files)).arg(folder));
        };
    const std::vector<CacheEntryScan> scans = scanCaches(chosen, CacheBases::fromEnvironment(), control);
    // An empty progress text clears the progress line before the messages below are printed.
    if (console.progress)
        console.progress(QString());

    // A running browser is policy, not failure; a folder that cannot be
    // read makes the answer incomplete.
    bool complete = true;
    for (const CacheEntryScan& scan : scans) {
        for (const QString& text : scan.skipped)
            console.message(text);
        for (const QString& text : scan.unreadable)
            console.message(text);
        // Skipped entries only print their reason; only unreadable folders make the result
        // incomplete.
        complete = complete && scan.unreadable.isEmpty();
    }

    // The JSON report prints one line per entry, then a summary line whose files and bytes are
    // summed over all entries.
    if (!options.clean && console.json) {
        const Language language = currentLanguage();
        QByteArray text;
        qint64 files = 0;
        qint64 bytes = 0;
        for (const CacheEntryScan& scan : scans) {
            files += qint64(scan.files.size());
            bytes += scan.bytes;
            text += jsonLine({{QStringLiteral("entry"), QString::fromUtf8(scan.entry->id)},
                              {QStringLiteral("files"), qint64(scan.files.size())},
                              {QStringLiteral("bytes"), scan.bytes},
                              {QStringLiteral("program"), scan.entry->applicationText(language)}});
        }
        text += jsonLine({{QStringLiteral("summary"), true},
                          {QStringLiteral("command"), QStringLiteral("caches")},
                          {QStringLiteral("files"), files},
                          {QStringLiteral("bytes"), bytes},
                          {QStringLiteral("complete"), complete}});
        console.out(text);
        return complete ? ExitSuccess : ExitFailure;
    }
    if (!options.clean) {
        const Language language = currentLanguage();
        QByteArray text;
        for (const CacheEntryScan& scan : scans)
            text += scan.entry->id + QByteArray("\t") + QByteArray::number(qsizetype(scan.files.size())) + '\t'
                    + QByteArray::number(scan.bytes) + '\t' + scan.entry->applicationText(language).toUtf8() + '\n';
        console.out(text);
        return complete ? ExitSuccess : ExitFailure;
    }

    // Each cached file becomes a row of the same shape that clean passes to deleteFound, with
    // identity and anchor keyed by path.
    FoundRows found;
    for (const CacheEntryScan& scan : scans) {
        for (const CacheFile& file : scan.files) {
            found.paths.append(file.path);
            found.identities.insert(file.path, file.identity);
            found.anchors.insert(file.path, file.anchor);
        }
    }
    CleanTotals totals;
    // deleteFound fills totals, which is read only for the JSON summary line.
    const int status = deleteFound(found, removal, console, &totals);
    if (console.json)
        writeJsonSummary(QStringLiteral("caches"), totals, complete, console);
    // An incomplete scan turns even a successful deletion into a failure exit.
    return complete ? status : ExitFailure;
}

}  // namespace miotelnik::cli
