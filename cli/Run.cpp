// miotelnik-cli: from the command line to a command and its exit status.

#include "cli/Commands.h"

#include <QCoreApplication>

namespace miotelnik::cli {

// Checks in a fixed order. A parse error prints the error and a hint and returns ExitUsage; after
// that come --help, then --version, each written with console.out and ExitSuccess. console.json is
// set only after these, so help and version never come out as JSON.
int run(const QStringList& arguments, Console& console)
{
    const Invocation inv = parseCommandLine(arguments);
    if (!inv.ok()) {
        console.message(inv.error);
        console.message(QCoreApplication::translate("Miotelnik", "Spróbuj „miotelnik-cli --help”."));
        return ExitUsage;
    }
    if (inv.help) {
        console.out(helpText(inv.command).toUtf8());
        return ExitSuccess;
    }
    if (inv.version) {
        console.out(QStringLiteral("miotelnik-cli %1\n").arg(QStringLiteral(MIOTELNIK_VERSION)).toUtf8());
        return ExitSuccess;
    }
    console.json = inv.json;
    switch (inv.command) {
    case Command::Scan: return runScan(inv.scan, console);
    case Command::Backup: return runBackup(inv.backup, console);
    case Command::Restore: return runRestore(inv.restore, console);
    case Command::Info: return runInfo(inv.info, console);
    case Command::Delete: return runDelete(inv.remove, console);
    // clean, caches and schedule share the deletion options, and clean and schedule also reuse the
    // scan options.
    case Command::Clean: return runClean(inv.scan, inv.remove, console);
    case Command::Caches: return runCaches(inv.caches, inv.remove, console);
    case Command::Undo: return runUndo(inv.undo, console);
    case Command::Schedule: return runSchedule(inv.schedule, inv.scan, inv.remove, console);
    case Command::None: break;
    }
    // Command::None after a successful parse ends here as a bad invocation.
    return ExitUsage;
}

}  // namespace miotelnik::cli
