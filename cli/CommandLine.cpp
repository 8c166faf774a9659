/*
 * Turns the program's argument list into an Invocation. Only help and version may come before the
 * command word. After it, each command has its own table of OptionDef entries, and their apply
 * callbacks write into the Invocation's sub-structures. The first usage error is stored in the
 * Invocation's error text and ends parsing. Once the options are read, backup checks its archive
 * and patterns itself, every other command gets its positionals checked by takePositionals, and
 * restore then gets cross-option checks. The file also converts scan-mode and risk-level words to
 * and from their enums.
 */
#include "cli/CommandLine.h"

#include "app/Schedules.h"
#include "results/CacheCatalogue.h"

#include <functional>
#include <string_view>
#include <limits>
#include <vector>
#include <QCoreApplication>

namespace miotelnik::cli {

namespace {

// Wraps text in the translatable Polish quotation marks used in every usage error here.
QString quoted(const QString& text)
{
    return QCoreApplication::translate("Miotelnik", "„%1”").arg(text);
}

// Pairs an accepted word with its enum value as an int; callers cast it back to TCompressionLevel
// or TRestoreMode.
struct Choice {
    const char* word;
    int value;
};

// The value of `word` among `choices`, or the usage error naming them.
std::optional<int> choose(const QString& option, const QString& word, std::initializer_list<Choice> choices,
                          QString& error)
{
    // Every word is collected as the loop runs, so the error lists all allowed words. The match is
    // exact and case-sensitive, so "Max" for --level is refused.
    QStringList words;
    for (const Choice& choice : choices) {
        if (word == QString::fromUtf8(choice.word))
            return choice.value;
        words.append(QString::fromUtf8(choice.word));
    }
    error = QCoreApplication::translate("Miotelnik", "nieprawidłowa wartość %1 opcji %2; dozwolone: %3")
                .arg(quoted(word), quoted(option), words.join(QStringLiteral(", ")));
    return std::nullopt;
}

// One option of a command: its long name, whether it takes a value, and
// what it does to the invocation (a usage error text, or empty).
struct OptionDef {
    // The long name without its leading dashes, compared exactly against the text after "--".
    const char* name;
    // Flag options refuse "--name=value", and value options take "=value" or the next argument.
    bool takesValue;
    // Returns an empty string on success; any other text becomes inv.error and stops parsing.
    std::function<QString(Invocation&, const QString& value)> apply;
};

// Shared by the scan, delete, caches, undo and info tables, and by clean through scanOptions.
OptionDef jsonOption()
{
    return {"json", false, [](Invocation& inv, const QString&) { inv.json = true; return QString(); }};
}

std::vector<OptionDef> scanOptions()
{
    return {
        {"mode", true,
         [](Invocation& inv, const QString& value) {
             // The parsed result is stored even when the word is unknown, so testing inv.scan.mode
             // right after tells success. A later valid --mode replaces an earlier one.
             inv.scan.mode = scanModeFromWord(value);
             if (inv.scan.mode)
                 return QString();
             return QCoreApplication::translate("Miotelnik", "nieprawidłowa wartość %1 opcji %2; dozwolone: %3")
                 .arg(quoted(value), quoted(QStringLiteral("--mode")),
                      QStringLiteral("bezpieczny, mniej-bezpieczny, posredni, zaawansowany, safe, less-safe, "
                                     "intermediate, advanced"));
         }},
        {"no-recursive", false, [](Invocation& inv, const QString&) { inv.scan.recursive = false; return QString(); }},
        {"no-linux", false, [](Invocation& inv, const QString&) { inv.scan.linuxLeftovers = false; return QString(); }},
        {"linux", false, [](Invocation& inv, const QString&) { inv.scan.linuxLeftovers = true; return QString(); }},
        {"no-ignore", false, [](Invocation& inv, const QString&) { inv.scan.ignore = false; return QString(); }},
        {"details", false, [](Invocation& inv, const QString&) { inv.scan.details = true; return QString(); }},
        {"max-risk", true,
         [](Invocation& inv, const QString& value) {
             // Unlike --mode, risk words are matched without regard to case (see
             // riskLevelFromWord).
             inv.scan.maxRisk = riskLevelFromWord(value);
             if (inv.scan.maxRisk)
                 return QString();
             return QCoreApplication::translate("Miotelnik", "nieprawidłowa wartość %1 opcji %2; dozwolone: %3")
                 .arg(quoted(value), quoted(QStringLiteral("--max-risk")),
                      QStringLiteral("niskie, srednie, podwyzszone, wysokie, bardzo-wysokie, "
                                     "low, medium, elevated, high, very-high"));
         }},
        {"null", false, [](Invocation& inv, const QString&) { inv.scan.nullSeparated = true; return QString(); }},
        jsonOption(),
    };
}

// Shared by delete, clean and caches; schedule gets it through cleanOptions.
OptionDef trashOption()
{
    return {"trash", false, [](Invocation& inv, const QString&) { inv.remove.trash = true; return QString(); }};
}

// Shared like trashOption, but schedule filters it out.
OptionDef noUndoOption()
{
    return {"no-undo", false, [](Invocation& inv, const QString&) { inv.remove.noUndo = true; return QString(); }};
}

// The options of undo: --list and --json.
std::vector<OptionDef> undoOptions()
{
    return {{"list", false, [](Invocation& inv, const QString&) { inv.undo.list = true; return QString(); }},
            jsonOption()};
}

std::vector<OptionDef> deleteOptions()
{
    return {
        trashOption(),
        noUndoOption(),
        {"null", false, [](Invocation& inv, const QString&) { inv.remove.nullSeparated = true; return QString(); }},
        {"files-from", true,
         [](Invocation& inv, const QString& value) {
             // An empty value, as in "--files-from=", is refused. Repeated --files-from values
             // accumulate here, whereas backup keeps only the last.
             if (value.isEmpty())
                 return QCoreApplication::translate("Miotelnik", "opcja %1 wymaga nazwy pliku albo „-”").arg(quoted(QStringLiteral("--files-from")));
             inv.remove.filesFrom.append(value);
             return QString();
         }},
        jsonOption(),
    };
}

// The scan's options but --details, the Trash, and -0 for the output.
std::vector<OptionDef> cleanOptions()
{
    // The scan table is built fresh on each call, so its entries can be moved out. Scan's --null
    // writes inv.scan, so it is replaced by one writing inv.remove.
    std::vector<OptionDef> options;
    for (OptionDef& option : scanOptions())
        if (std::string_view(option.name) != "details" && std::string_view(option.name) != "null")
            options.push_back(std::move(option));
    options.push_back(trashOption());
    options.push_back(noUndoOption());
    options.push_back(
        {"null", false, [](Invocation& inv, const QString&) { inv.remove.nullSeparated = true; return QString(); }});
    options.push_back(
        {"notify", false, [](Invocation& inv, const QString&) { inv.remove.notify = true; return QString(); }});
    return options;
}

// The options of clean a schedule passes on (not --no-undo: a run nobody
// watches can always be undone), and how often.
std::vector<OptionDef> scheduleOptions()
{
    std::vector<OptionDef> options;
    // Filters cleanOptions again, which already lacks --details, and drops the output-only and
    // per-run flags.
    for (OptionDef& option : cleanOptions()) {
        const std::string_view name(option.name);
        if (name != "no-undo" && name != "null" && name != "notify" && name != "json")
            options.push_back(std::move(option));
    }
    options.push_back({"every", true, [](Invocation& inv, const QString& value) {
                           // Only a word that scheduleEveryFromWord accepts is kept, stored as
                           // text. An empty every means --every was not given, which
                           // takePositionals checks.
                           if (scheduleEveryFromWord(value)) {
                               inv.schedule.every = value;
                               return QString();
                           }
                           return QCoreApplication::translate("Miotelnik", "nieprawidłowa wartość %1 opcji %2; dozwolone: %3")
                               .arg(quoted(value), quoted(QStringLiteral("--every")), QStringLiteral("day, week, month"));
                       }});
    return options;
}

// The options of caches; takePositionals checks that --list and --clean exclude each other and
// that --trash needs --clean.
std::vector<OptionDef> cachesOptions()
{
    return {
        {"list", false, [](Invocation& inv, const QString&) { inv.caches.list = true; return QString(); }},
        {"clean", false, [](Invocation& inv, const QString&) { inv.caches.clean = true; return QString(); }},
        trashOption(),
        noUndoOption(),
        {"null", false, [](Invocation& inv, const QString&) { inv.remove.nullSeparated = true; return QString(); }},
        jsonOption(),
    };
}

std::vector<OptionDef> backupOptions()
{
    return {
        {"level", true,
         [](Invocation& inv, const QString& value) {
             QString error;
             // Both "zwykly" and "zwykły" are accepted. On a bad word choose fills error and the
             // level stays unchanged.
             if (auto level = choose(QStringLiteral("--level"), value,
                                     {{"fastest", clFastest}, {"none", clNone}, {"default", clDefault}, {"max", clMax},
                                      {"najszybszy", clFastest}, {"bez", clNone}, {"zwykly", clDefault},
                                      {"zwykły", clDefault}, {"najmocniejszy", clMax}},
                                     error))
                 inv.backup.level = TCompressionLevel(*level);
             return error;
         }},
        {"no-id-list", false, [](Invocation& inv, const QString&) { inv.backup.idList = false; return QString(); }},
        {"max-size", true,
         [](Invocation& inv, const QString& value) {
             // 0 means a single file; otherwise the size must lie between minimumVolumeSize and
             // the qint32 maximum. For example, "-1" fails size < 0, "3000000000" exceeds
             // 2147483647, and "10M" fails toLongLong.
             bool ok = false;
             const qlonglong size = value.toLongLong(&ok);
             if (!ok || size < 0 || (size > 0 && size < minimumVolumeSize) ||
                 size > std::numeric_limits<qint32>::max())
                 return QCoreApplication::translate("Miotelnik", "nieprawidłowa wartość %1 opcji %2; podaj 0 (jeden plik) albo liczbę "
                                       "bajtów od %3 do %4")
                     .arg(quoted(value), quoted(QStringLiteral("--max-size")))
                     .arg(minimumVolumeSize)
                     .arg(std::numeric_limits<qint32>::max());
             inv.backup.maxSize = qint32(size);
             return QString();
         }},
        {"title", true, [](Invocation& inv, const QString& value) { inv.backup.title = value; return QString(); }},
        {"force", false, [](Invocation& inv, const QString&) { inv.backup.force = true; return QString(); }},
        {"files-from", true,
         [](Invocation& inv, const QString& value) {
             if (value.isEmpty())
                 return QCoreApplication::translate("Miotelnik", "opcja %1 wymaga nazwy pliku albo %2")
                     .arg(quoted(QStringLiteral("--files-from")), quoted(QStringLiteral("-")));
             // A later --files-from replaces an earlier one; parseCommandLine later tests it only
             // for presence.
             inv.backup.filesFrom = value;
             return QString();
         }},
        {"null", false, [](Invocation& inv, const QString&) { inv.backup.nullSeparated = true; return QString(); }},
    };
}

std::vector<OptionDef> restoreOptions()
{
    return {
        {"mode", true,
         [](Invocation& inv, const QString& value) {
             // Restore mode words are English only, matched exactly through choose.
             QString error;
             if (auto mode = choose(QStringLiteral("--mode"), value,
                                    {{"all", rmAll},
                                     {"no-overwrite", rmNoOverwrite},
                                     {"newer", rmNewer},
                                     {"existing", rmExisting},
                                     {"existing-newer", rmExistingNewer}},
                                    error))
                 inv.restore.mode = TRestoreMode(*mode);
             return error;
         }},
        {"to", true,
         [](Invocation& inv, const QString& value) {
             // An empty folder is refused so that an empty --to can keep meaning "not given" in
             // the restore checks at the end of parseCommandLine.
             if (value.isEmpty())
                 return QCoreApplication::translate("Miotelnik", "opcja %1 wymaga nazwy folderu").arg(quoted(QStringLiteral("--to")));
             inv.restore.to = value;
             return QString();
         }},
        {"full-path", false, [](Invocation& inv, const QString&) { inv.restore.fullPath = true; return QString(); }},
        {"original-location", false,
         [](Invocation& inv, const QString&) { inv.restore.originalLocation = true; return QString(); }},
    };
}

// The options of info: --entries and --json.
std::vector<OptionDef> infoOptions()
{
    return {
        {"entries", false, [](Invocation& inv, const QString&) { inv.info.entries = true; return QString(); }},
        jsonOption(),
    };
}

// The positional arguments of a command, checked for their number.
QString takePositionals(Invocation& inv, const QStringList& positionals)
{
    // Names the first argument past the allowed count.
    const auto tooMany = [](const QString& extra) {
        return QCoreApplication::translate("Miotelnik", "za dużo argumentów: %1").arg(quoted(extra));
    };
    switch (inv.command) {
    case Command::Scan:
    case Command::Clean:  // one folder, scanned (and cleaned)
        // Scan and clean need exactly one folder; the message names the missing action.
        if (positionals.isEmpty())
            return inv.command == Command::Scan ? QCoreApplication::translate("Miotelnik", "nie podano folderu do przeszukania")
                                                : QCoreApplication::translate("Miotelnik", "nie podano folderu do wyczyszczenia");
        if (positionals.size() > 1)
            return tooMany(positionals[1]);
        inv.scan.folder = positionals[0];
        return {};
    case Command::Delete:
        // Paths and --files-from may be combined; at least one of them must be given.
        if (positionals.isEmpty() && inv.remove.filesFrom.isEmpty())
            return QCoreApplication::translate("Miotelnik", "nie podano plików do usunięcia (ŚCIEŻKA... albo --files-from)");
        inv.remove.paths = positionals;
        return {};
    case Command::Restore:
    case Command::Info: {
        // A reference picks which field receives the archive path, so both commands share one
        // check.
        QString& archive = inv.command == Command::Restore ? inv.restore.archive : inv.info.archive;
        if (positionals.isEmpty())
            return QCoreApplication::translate("Miotelnik", "nie podano pliku kopii zapasowej");
        if (positionals.size() > 1)
            return tooMany(positionals[1]);
        archive = positionals[0];
        return {};
    }
    case Command::Caches:
        // Every name is checked against the catalogue, and the error lists all known ids.
        for (const QString& word : positionals)
            if (!cacheEntryById(word)) {
                QStringList words;
                for (const CacheEntry& entry : cacheEntries())
                    words.append(entry.idText());
                return QCoreApplication::translate("Miotelnik", "nieznana pozycja %1; dostępne: %2")
                    .arg(quoted(word), words.join(QStringLiteral(", ")));
            }
        // Both flags are checked only after the names, so an unknown name is reported first.
        if (inv.caches.list && inv.caches.clean)
            return QCoreApplication::translate("Miotelnik", "opcje %1 i %2 wykluczają się")
                .arg(quoted(QStringLiteral("--list")), quoted(QStringLiteral("--clean")));
        if (inv.remove.trash && !inv.caches.clean)
            return QCoreApplication::translate("Miotelnik", "opcja %1 działa tylko razem z %2")
                .arg(quoted(QStringLiteral("--trash")), quoted(QStringLiteral("--clean")));
        inv.caches.entries = positionals;
        return {};
    case Command::Undo:
        // At most one id; with none, value(0) leaves the id empty.
        if (positionals.size() > 1)
            return tooMany(positionals[1]);
        if (inv.undo.list && !positionals.isEmpty())
            return QCoreApplication::translate("Miotelnik", "opcja %1 nie przyjmuje identyfikatora").arg(quoted(QStringLiteral("--list")));
        inv.undo.id = positionals.value(0);
        return {};
    case Command::Schedule: {
        // value(0) is empty when there are no positionals, which leads to the "no action" error
        // below.
        const QString action = positionals.value(0);
        if (action == u"add") {
            inv.schedule.action = ScheduleOptions::Action::Add;
            // --every is checked before the folder, so "schedule add" with neither reports the
            // missing --every first.
            if (inv.schedule.every.isEmpty())
                return QCoreApplication::translate("Miotelnik", "podaj, jak często czyścić: %1").arg(quoted(QStringLiteral("--every day|week|month")));
            if (positionals.size() < 2)
                return QCoreApplication::translate("Miotelnik", "nie podano folderu do wyczyszczenia");
            if (positionals.size() > 2)
                return tooMany(positionals[2]);
            inv.scan.folder = positionals[1];
            return {};
        }
        if (action == u"list" || action == u"remove") {
            inv.schedule.action = action == u"list" ? ScheduleOptions::Action::List : ScheduleOptions::Action::Remove;
            // list and remove refuse any clean option. A changed option is detected by the value
            // it sets: a mode or risk level present, trash on, recursive or ignore off, or Linux
            // leftovers on.
            if (!inv.schedule.every.isEmpty() || inv.scan.mode || inv.scan.maxRisk || inv.remove.trash
                || !inv.scan.recursive || !inv.scan.ignore || inv.scan.linuxLeftovers)
                return QCoreApplication::translate("Miotelnik", "opcje czyszczenia działają tylko z %1").arg(quoted(QStringLiteral("schedule add")));
            // list takes no further word and remove takes exactly one id.
            const qsizetype wanted = action == u"list" ? 1 : 2;
            if (positionals.size() > wanted)
                return tooMany(positionals[wanted]);
            if (action == u"remove") {
                if (positionals.size() < 2)
                    return QCoreApplication::translate("Miotelnik", "nie podano identyfikatora harmonogramu (miotelnik-cli schedule list)");
                inv.schedule.id = positionals[1];
            }
            return {};
        }
        if (action.isEmpty())
            return QCoreApplication::translate("Miotelnik", "nie podano czynności: add, list albo remove");
        return QCoreApplication::translate("Miotelnik", "nieznana czynność %1; dostępne: add, list, remove").arg(quoted(action));
    }
    // Backup never reaches here because parseCommandLine checks it itself, and None has nothing to
    // check.
    case Command::Backup:
    case Command::None:
        return {};
    }
    // Reached only for a value outside the enum.
    return {};
}

// Exact, case-sensitive command words.
std::optional<Command> commandFromWord(const QString& word)
{
    if (word == u"scan")
        return Command::Scan;
    if (word == u"backup")
        return Command::Backup;
    if (word == u"restore")
        return Command::Restore;
    if (word == u"info")
        return Command::Info;
    if (word == u"delete")
        return Command::Delete;
    if (word == u"clean")
        return Command::Clean;
    if (word == u"caches")
        return Command::Caches;
    if (word == u"undo")
        return Command::Undo;
    if (word == u"schedule")
        return Command::Schedule;
    return std::nullopt;
}

}  // namespace

// Exact match. "pośredni" is accepted with and without its diacritic, and scanModeWord's words
// round-trip.
std::optional<ScanMode> scanModeFromWord(const QString& word)
{
    // The Polish words of the program and their English glosses.
    if (word == u"bezpieczny" || word == u"safe")
        return ScanMode::Safe;
    if (word == u"mniej-bezpieczny" || word == u"less-safe")
        return ScanMode::LessSafe;
    if (word == u"posredni" || word == u"pośredni" || word == u"intermediate")
        return ScanMode::Intermediate;
    if (word == u"zaawansowany" || word == u"advanced")
        return ScanMode::Advanced;
    return std::nullopt;
}

// Matched without regard to case. "bardzo wysokie" is accepted with a space as well as a hyphen.
std::optional<RiskLevel> riskLevelFromWord(const QString& word)
{
    struct Word {
        const char* text;
        RiskLevel level;
    };
    static constexpr Word words[] = {
        {"niskie", RiskLevel::Niskie},           {"low", RiskLevel::Niskie},
        {"srednie", RiskLevel::Srednie},         {"średnie", RiskLevel::Srednie},
        {"medium", RiskLevel::Srednie},          {"podwyzszone", RiskLevel::Podwyzszone},
        {"podwyższone", RiskLevel::Podwyzszone}, {"elevated", RiskLevel::Podwyzszone},
        {"wysokie", RiskLevel::Wysokie},         {"high", RiskLevel::Wysokie},
        {"bardzo-wysokie", RiskLevel::BardzoWysokie}, {"bardzo wysokie", RiskLevel::BardzoWysokie},
        {"very-high", RiskLevel::BardzoWysokie},
    };
    // A linear search over 13 words; the first match wins, and no two entries share a spelling.
    for (const Word& entry : words)
        if (word.compare(QString::fromUtf8(entry.text), Qt::CaseInsensitive) == 0)
            return entry.level;
    return std::nullopt;
}

// Gives the English word, which riskLevelFromWord accepts back: Wysokie becomes "high", and "high"
// becomes Wysokie.
QString riskLevelWord(RiskLevel level)
{
    switch (level) {
    case RiskLevel::Niskie: return QStringLiteral("low");
    case RiskLevel::Srednie: return QStringLiteral("medium");
    case RiskLevel::Podwyzszone: return QStringLiteral("elevated");
    case RiskLevel::Wysokie: return QStringLiteral("high");
    case RiskLevel::BardzoWysokie: return QStringLiteral("very-high");
    }
    // An empty string for a value outside the enum.
    return {};
}

// Gives the Polish word without diacritics, which scanModeFromWord accepts back.
QString scanModeWord(ScanMode mode)
{
    switch (mode) {
    case ScanMode::Safe: return QStringLiteral("bezpieczny");
    case ScanMode::LessSafe: return QStringLiteral("mniej-bezpieczny");
    case ScanMode::Intermediate: return QStringLiteral("posredni");
    case ScanMode::Advanced: return QStringLiteral("zaawansowany");
    }
    return {};
}

Invocation parseCommandLine(const QStringList& arguments)
{
    Invocation inv;
    // i carries over from the leading-option loop into the command word and the command's own
    // arguments.
    qsizetype i = 0;
    // Options before the command: only the program's own.
    for (; i < arguments.size() && arguments[i].startsWith(u'-'); ++i) {
        const QString& arg = arguments[i];
        if (arg == u"--help" || arg == u"-h") {
            inv.help = true;
        } else if (arg == u"--version" || arg == u"-V") {
            inv.version = true;
        } else {
            inv.error = QCoreApplication::translate("Miotelnik", "nieznana opcja %1").arg(quoted(arg));
            return inv;
        }
    }
    // With no command word, help or version alone succeeds and the command stays None.
    if (i == arguments.size()) {
        if (!inv.help && !inv.version)
            inv.error = QCoreApplication::translate("Miotelnik", "nie podano polecenia (scan, clean, caches, delete, backup, restore albo info)");
        return inv;
    }
    const std::optional<Command> command = commandFromWord(arguments[i]);
    if (!command) {
        inv.error = QCoreApplication::translate("Miotelnik", "nieznane polecenie %1; dostępne: scan, clean, caches, delete, undo, schedule, backup, restore, info").arg(quoted(arguments[i]));
        return inv;
    }
    inv.command = *command;
    ++i;
    // Help or version before the command returns as soon as the command is known, so "-h scan
    // --bogus" shows help and reports no error.
    if (inv.help || inv.version)
        return inv;

    // The table is chosen by the command; Info falls through to the final branch.
    const std::vector<OptionDef> options = inv.command == Command::Scan      ? scanOptions()
                                            : inv.command == Command::Clean   ? cleanOptions()
                                            : inv.command == Command::Delete  ? deleteOptions()
                                            : inv.command == Command::Backup  ? backupOptions()
                                            : inv.command == Command::Restore ? restoreOptions()
                                            : inv.command == Command::Caches  ? cachesOptions()
                                            : inv.command == Command::Undo    ? undoOptions()
                                            : inv.command == Command::Schedule ? scheduleOptions()
                                                                              : infoOptions();
    QStringList positionals;
    bool optionsEnded = false;
    bool recursiveNext = false;  // backup: --recursive applies to the next pattern

    // Non-backup arguments are only collected. For backup the first becomes the archive, and later
    // ones become patterns, with "/s" folded into them.
    const auto addPositional = [&](const QString& arg) -> QString {
        if (inv.command != Command::Backup) {
            positionals.append(arg);
            return {};
        }
        // Only the archive ever enters positionals for backup, which keeps this test true just
        // once.
        if (inv.backup.archive.isEmpty() && positionals.isEmpty()) {
            positionals.append(arg);  // the archive
            inv.backup.archive = arg;
            return {};
        }
        // A bare "/s" marks the previous pattern recursive, at most once: "a.zip *.txt /s /s"
        // yields "*.txt /s". After "--", "/s" is taken as a pattern.
        if (arg == u"/s" && !optionsEnded) {
            if (inv.backup.patterns.isEmpty())
                return QCoreApplication::translate("Miotelnik", "%1 musi stać po wzorcu plików").arg(quoted(QStringLiteral("/s")));
            QString& last = inv.backup.patterns.last();
            if (!last.endsWith(u" /s"))
                last += QStringLiteral(" /s");
            return {};
        }
        // "--recursive *.log" yields "*.log /s", and the flag is consumed by that one pattern.
        inv.backup.patterns.append(recursiveNext ? arg + QStringLiteral(" /s") : arg);
        recursiveNext = false;
        return {};
    };

    for (; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        QString error;
        // After "--", every argument is positional; "-" on its own is always positional.
        if (optionsEnded || arg == u"-" || !arg.startsWith(u'-')) {
            error = addPositional(arg);
        } else if (arg == u"--") {
            optionsEnded = true;
        } else if (arg == u"--help" || arg == u"-h") {
            inv.help = true;
            return inv;
        } else if (arg == u"-0" && inv.command == Command::Scan) {
            inv.scan.nullSeparated = true;
        } else if (arg == u"-0"
                   && (inv.command == Command::Delete || inv.command == Command::Clean || inv.command == Command::Caches)) {
            inv.remove.nullSeparated = true;
        } else if (arg == u"-0" && inv.command == Command::Backup) {
            inv.backup.nullSeparated = true;
        } else if (arg == u"--recursive" && inv.command == Command::Backup) {
            recursiveNext = true;
        } else if (arg.startsWith(u"--")) {
            // The name ends at the first '=': "--mode=safe" has equals 6, so mid(2, 4) gives
            // "mode" and the value is "safe".
            const qsizetype equals = arg.indexOf(u'=');
            const QString name = arg.mid(2, equals < 0 ? -1 : equals - 2);
            const auto match = std::find_if(options.begin(), options.end(), [&](const OptionDef& o) {
                return name == QString::fromUtf8(o.name);
            });
            const QString shown = QStringLiteral("--") + name;
            if (match == options.end()) {
                error = QCoreApplication::translate("Miotelnik", "nieznana opcja %1").arg(quoted(shown));
            } else if (!match->takesValue) {
                // A flag given a value, such as "--json=1", is refused.
                error = equals < 0 ? match->apply(inv, QString())
                                   : QCoreApplication::translate("Miotelnik", "opcja %1 nie przyjmuje wartości").arg(quoted(shown));
            } else if (equals >= 0) {
                error = match->apply(inv, arg.mid(equals + 1));
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken as the value even if it starts with '-', so "--title
                // -x" sets the title to "-x".
                error = match->apply(inv, arguments[++i]);
            } else {
                error = QCoreApplication::translate("Miotelnik", "opcja %1 wymaga wartości").arg(quoted(shown));
            }
        } else {
            error = QCoreApplication::translate("Miotelnik", "nieznana opcja %1").arg(quoted(arg));
        }
        if (!error.isEmpty()) {
            inv.error = error;
            return inv;
        }
    }

    // The backup checks run in order and the first failure wins; positionals are not checked
    // further here.
    if (inv.command == Command::Backup) {
        if (inv.backup.archive.isEmpty())
            inv.error = QCoreApplication::translate("Miotelnik", "nie podano pliku kopii zapasowej");
        else if (recursiveNext)
            inv.error = QCoreApplication::translate("Miotelnik", "opcja %1 musi stać przed wzorcem plików").arg(quoted(QStringLiteral("--recursive")));
        else if (inv.backup.filesFrom && !inv.backup.patterns.isEmpty())
            inv.error = QCoreApplication::translate("Miotelnik", "opcja %1 nie łączy się z wzorcami plików").arg(quoted(QStringLiteral("--files-from")));
        else if (inv.backup.nullSeparated && !inv.backup.filesFrom)
            inv.error = QCoreApplication::translate("Miotelnik", "opcja %1 działa tylko razem z %2")
                            .arg(quoted(QStringLiteral("-0")), quoted(QStringLiteral("--files-from")));
        else if (inv.backup.patterns.isEmpty() && !inv.backup.filesFrom)
            inv.error = QCoreApplication::translate("Miotelnik", "nie podano plików do spakowania");
        return inv;
    }
    // An empty return clears nothing new; the restore checks below run only while no error is set.
    inv.error = takePositionals(inv, positionals);
    // The order matters: --full-path without --to is reported before the missing-destination
    // error.
    if (inv.ok() && inv.command == Command::Restore && inv.restore.fullPath && inv.restore.to.isEmpty())
        inv.error = QCoreApplication::translate("Miotelnik", "opcja %1 działa tylko razem z %2")
                        .arg(quoted(QStringLiteral("--full-path")), quoted(QStringLiteral("--to")));
    // The stored locations are absolute paths from wherever the archive was
    // made: writing there must be asked for, never a default.
    if (inv.ok() && inv.command == Command::Restore && inv.restore.to.isEmpty() && !inv.restore.originalLocation)
        inv.error = QCoreApplication::translate("Miotelnik", "podaj folder docelowy (%1 FOLDER) albo %2, aby odzyskać pliki na miejsca "
                                   "zapisane w kopii")
                        .arg(quoted(QStringLiteral("--to")), quoted(QStringLiteral("--original-location")));
    // A destination folder and the original locations exclude each other.
    if (inv.ok() && inv.command == Command::Restore && !inv.restore.to.isEmpty() && inv.restore.originalLocation)
        inv.error = QCoreApplication::translate("Miotelnik", "opcje %1 i %2 wykluczają się")
                        .arg(quoted(QStringLiteral("--to")), quoted(QStringLiteral("--original-location")));
    return inv;
}

}  // namespace miotelnik::cli
