// miotelnik-cli scan: the window's scan of a mode on one folder, the ignore
// pass with the program's ignore list, and one line per found file.

#include "platform/Language.h"
#include "app/SettingsSchema.h"
#include "cleanup/IgnoreList.h"
#include "cli/Commands.h"
#include "cli/JsonLines.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/RegistryHive.h"
#include "platform/SpecialFolders.h"
#include "results/FileLookup.h"
#include "scan/ScanSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

namespace miotelnik::cli {

namespace {

// Wraps a name in Polish „…” quotes, translatable under the "Miotelnik" context like the messages
// that use it.
QString quoted(const QString& text)
{
    return QCoreApplication::translate("Miotelnik", "„%1”").arg(text);
}

// The entries of the program's ignore list, read without creating or
// changing the file; nothing when it exists but cannot be read.
std::optional<DecodedLines> readIgnoreList(Console& console)
{
    IgnoreListRead read = miotelnik::readIgnoreList(ignoreListPath(folders::programData()));
    // The read error is written here, so scanFolder can stop on nothing without a message of its
    // own rather than list files the user asked to ignore.
    if (!read.lines)
        console.message(read.error.message);
    return std::move(read.lines);
}

// One line of --details: path, size, risk level and comment, TAB-separated.
// Nothing when the file is gone by now or rated above `ceiling`.
std::optional<QByteArray> detailsLine(const QString& path, std::optional<RiskLevel> ceiling)
{
    const std::optional<FileFacts> facts = lookUpFile(path);
    if (!facts)
        return std::nullopt;
    const Assessment assessment = assessRisk(*facts, screenLocale(), currentLanguage());
    // Levels compare by their enum order; with no ceiling, every file that still exists is kept.
    if (ceiling && assessment.level > *ceiling)
        return std::nullopt;
    // The path goes out as its native bytes, so a non-UTF-8 name stays exact, while the level is
    // its translated display text, not the word JSON uses.
    return nativeBytes(path) + '\t' + QByteArray::number(facts->size) + '\t' +
           assessment.levelText.toUtf8() + '\t' + assessment.comment.toUtf8();
}

}  // namespace

// Reads the four mode switches from the settings store, and a switch counts only when its text
// equals kOn. If none is on, or the store cannot be read, the result is Safe. If several are on,
// the last in the table wins: Safe and Intermediate both on give Intermediate.
ScanMode storedScanMode()
{
    using namespace settings;
    ScanMode mode = ScanMode::Safe;
    RegistryHive hive;
    hive.read([&](const RegistryDocument& document) {
        const std::pair<Switch, ScanMode> modes[] = {{Switch::Bezpieczny, ScanMode::Safe},
                                                     {Switch::MniejBezp, ScanMode::LessSafe},
                                                     {Switch::Posredni, ScanMode::Intermediate},
                                                     {Switch::Zaawansowany, ScanMode::Advanced}};
        for (const auto& [id, switchMode] : modes) {
            const RegistryText text = document.readString(kSwitchKey, kSwitches[switchIndex(id)].value());
            if (text.ok() && text.value == kOn)
                mode = switchMode;
        }
    });
    return mode;
}

// Starts from the switch's design state and replaces it only with a stored value that is exactly
// kOn or kOff; anything else, including a missing or unreadable value, keeps the design state.
bool storedLinuxLeftovers()
{
    using namespace settings;
    bool on = kSwitches[switchIndex(Switch::PozostalosciLinuksa)].designState;
    RegistryHive hive;
    hive.read([&](const RegistryDocument& document) {
        const RegistryText text =
            document.readString(kSwitchKey, kSwitches[switchIndex(Switch::PozostalosciLinuksa)].value());
        if (text.ok() && (text.value == kOn || text.value == kOff))
            on = text.value == kOn;
    });
    return on;
}

// Checks that the path is an existing folder, reads the ignore list when wanted, and runs the
// headless scan with the stored mode and Linux setting as fallbacks. It then filters the results
// through the ignore list. Nothing returned means the error was already written to the console;
// `identities` asks the walk to look at each found file for its identity.
std::optional<FoundRows> scanFolder(const ScanOptions& options, Console& console, bool identities)
{
    EntryFacts folderFacts;
    if (!factsAt(options.folder, folderFacts, true) || folderFacts.kind != EntryKind::Folder) {
        console.message(QCoreApplication::translate("Miotelnik", "Folder %1 nie istnieje albo nie jest folderem.").arg(quoted(options.folder)));
        return std::nullopt;
    }
    FoundRows found;
    // Absolute, so that the rows compare with the ignore list's full paths
    // (text only: the name may not be UTF-8).
    found.folder = QDir::cleanPath(QDir::current().absoluteFilePath(options.folder));

    std::optional<DecodedLines> ignored;
    if (options.ignore) {
        ignored = readIgnoreList(console);
        if (!ignored)
            return std::nullopt;
    }

    HeadlessScan scan;
    // --details looks at each listed file itself; the walk looks at each
    // found file only when its identity is wanted.
    scan.PathsOnly = !identities;
    QElapsedTimer shown;
    if (console.progress) {
        shown.start();
        scan.OnFolder = [&](const QString& entered, qsizetype count) {
            // Throttles progress to one update per 100 ms, so a fast walk over many folders does
            // not flood the console.
            if (shown.elapsed() < 100)
                return;
            shown.restart();
            console.progress(QCoreApplication::translate("Miotelnik", "Znalazłem: %n plików  %1", nullptr, int(count)).arg(entered));
        };
    }
    // Every folder that cannot be read is named as it is met, as find does;
    // the rest is still listed, and the exit status tells.
    scan.OnUnreadable = [&](const ScanSession::UnreadableFolder& unreadable) {
        console.message(QCoreApplication::translate("Miotelnik", "Nie można odczytać folderu %1: %2")
                            .arg(quoted(unreadable.path), folderErrorText(unreadable.error)));
    };
    const bool linuxLeftovers = options.linuxLeftovers ? *options.linuxLeftovers : storedLinuxLeftovers();
    HeadlessScan::Outcome outcome =
        scan.run(options.mode.value_or(storedScanMode()), found.folder, options.recursive, linuxLeftovers);
    // Ends progress with an empty text before the results or any error are written.
    if (console.progress)
        console.progress(QString());
    if (outcome.error) {
        console.message(*outcome.error);
        return std::nullopt;
    }

    // The ignore pass runs only with a non-empty list; with --no-ignore or an empty list, the
    // scan's paths are moved in unchanged.
    found.paths = ignored && !ignored->lines.isEmpty() ? ignorePass(outcome.paths, ignored->lines, &*ignored).kept
                                                       : std::move(outcome.paths);
    found.identities = std::move(outcome.identities);
    found.failures = outcome.failures;
    // complete is false if any folder could not be read or the scan reported a failure; runScan
    // turns that into ExitFailure while still printing what was found.
    found.complete = outcome.unreadable.empty() && outcome.failures.isEmpty();
    return found;
}

// Removes from found.paths every file rated above the ceiling, keeping order, and returns how many
// were removed: with 10 paths and 3 above, 7 stay and 3 is returned. A file whose level cannot be
// looked up is kept. Each removed file gets a message, and under --json its "left" objects are
// collected and written in one go after the loop.
qint64 leaveAboveCeiling(FoundRows& found, RiskLevel ceiling, Console& console)
{
    QByteArray json;
    QStringList below;
    below.reserve(found.paths.size());
    for (const QString& path : std::as_const(found.paths)) {
        const std::optional<RiskLevel> level = lookUpRiskLevel(path);
        if (!level || *level <= ceiling) {
            below << path;
            continue;
        }
        const auto levelText = [](RiskLevel l) { return translated(riskLevelLook(l).text); };
        console.message(QCoreApplication::translate("Miotelnik", "Pozostawiono %1: ryzyko %2 jest wyższe niż %3 (--max-risk).")
                            .arg(quoted(path), quoted(levelText(*level)), quoted(levelText(ceiling))));
        if (console.json) {
            QJsonObject object = fileObject(path);
            object.insert(QStringLiteral("action"), QStringLiteral("left"));
            json += jsonLine(object);
        }
    }
    const qint64 left = found.paths.size() - below.size();
    found.paths = std::move(below);
    if (!json.isEmpty())
        console.out(json);
    return left;
}

// Names each failure that cut the scan short; unreadable folders were already reported as the walk
// met them.
void reportIncomplete(const FoundRows& found, Console& console)
{
    for (const QString& failure : found.failures)
        console.message(QCoreApplication::translate("Miotelnik", "Przeszukiwanie przerwane (%1): lista jest niepełna.").arg(failure));
}

// Writes one record per found file in one of three forms: a JSON object with action "found", the
// bare native path, or a --details line. Output is buffered and flushed every 64 KiB, and the
// incomplete-scan messages follow the listing.
int runScan(const ScanOptions& options, Console& console)
{
    const std::optional<FoundRows> found = scanFolder(options, console, false);
    if (!found)
        return ExitFailure;
    const char end = options.nullSeparated ? '\0' : '\n';
    QByteArray text;
    qint64 files = 0;
    qint64 bytes = 0;
    for (const QString& path : found->paths) {
        if (console.json) {
            std::optional<RiskLevel> level;
            QJsonObject object = fileObject(path, &level);
            if (!level || (options.maxRisk && *level > *options.maxRisk))
                continue;  // gone by now, or above the ceiling
            object.insert(QStringLiteral("action"), QStringLiteral("found"));
            ++files;
            bytes += object.value(QStringLiteral("size")).toInteger();
            text += jsonLine(object);
        } else if (!options.details) {
            // In the plain form, a file whose level cannot be looked up is still listed; only a
            // known level above the ceiling drops it.
            if (options.maxRisk) {
                const std::optional<RiskLevel> level = lookUpRiskLevel(path);
                if (level && *level > *options.maxRisk)
                    continue;
            }
            appendNativeBytes(text, path);
            text += end;
        } else if (const std::optional<QByteArray> line = detailsLine(path, options.maxRisk)) {
            text += *line + end;
        }
        if (text.size() >= 65536) {
            console.out(text);
            text.clear();
        }
    }
    // The summary's files and bytes cover only the objects written above, after files gone since
    // the scan or above --max-risk were skipped.
    if (console.json)
        text += jsonLine({{QStringLiteral("summary"), true},
                          {QStringLiteral("command"), QStringLiteral("scan")},
                          {QStringLiteral("files"), files},
                          {QStringLiteral("bytes"), bytes},
                          {QStringLiteral("complete"), found->complete}});
    console.out(text);
    reportIncomplete(*found, console);
    return found->complete ? ExitSuccess : ExitFailure;
}

}  // namespace miotelnik::cli
