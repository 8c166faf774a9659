// miotelnik-cli schedule: cleanings that run by themselves, as systemd user
// timers running `miotelnik-cli clean --notify`.

#include "app/Schedules.h"
#include "cli/Commands.h"
#include "platform/NativeName.h"
#include "platform/FolderReader.h"
#include "platform/UserManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace miotelnik::cli {

namespace {

QString quoted(const QString& text)
{
    return QCoreApplication::translate("Miotelnik", "„%1”").arg(text);
}

// The options of the clean run, as words clean reads back.
QStringList cleanWords(const ScanOptions& scan, const DeleteOptions& removal)
{
    QStringList words;
    if (scan.mode)
        words << QStringLiteral("--mode") << scanModeWord(*scan.mode);
    if (scan.linuxLeftovers)
        words << (*scan.linuxLeftovers ? QStringLiteral("--linux") : QStringLiteral("--no-linux"));
    if (!scan.recursive)
        words << QStringLiteral("--no-recursive");
    if (!scan.ignore)
        words << QStringLiteral("--no-ignore");
    if (scan.maxRisk)
        words << QStringLiteral("--max-risk") << riskLevelWord(*scan.maxRisk);
    if (removal.trash)
        words << QStringLiteral("--trash");
    return words;
}

// Resolves the folder to an absolute, cleaned path and checks that it is a folder before writing
// anything; an unknown or empty interval word gives a weekly schedule. On success the new ID alone
// goes to console.out.
int addSchedule(const ScheduleOptions& options, const ScanOptions& scan, const DeleteOptions& removal, Console& console)
{
    const QString folder = userUnitFolder();
    Schedule schedule;
    schedule.every = scheduleEveryFromWord(options.every).value_or(ScheduleEvery::Week);
    schedule.folder = QDir::cleanPath(QDir::current().absoluteFilePath(scan.folder));
    EntryFacts facts;
    if (!factsAt(schedule.folder, facts, true) || facts.kind != EntryKind::Folder) {
        console.message(QCoreApplication::translate("Miotelnik", "Folder %1 nie istnieje albo nie jest folderem.").arg(quoted(scan.folder)));
        return ExitFailure;
    }
    schedule.cleanOptions = cleanWords(scan, removal);
    schedule.id = newScheduleId(folder);
    const ScheduleInstall done = installSchedule(schedule, QCoreApplication::applicationFilePath());
    // An install error counts as a total failure only when the timer file is absent. If the timer
    // was written, the ID is still printed and the error reported, with ExitFailure.
    if (!done.error.isEmpty() && !QFileInfo::exists(folder + u'/' + scheduleTimerName(schedule.id))) {
        console.message(QCoreApplication::translate("Miotelnik", "Nie można zapisać harmonogramu: %1").arg(done.error));
        return ExitFailure;
    }
    console.out(schedule.id.toUtf8() + '\n');
    if (!done.error.isEmpty()) {
        console.message(QCoreApplication::translate("Miotelnik", "Harmonogram zapisano, ale %1").arg(done.error));
        return ExitFailure;
    }
    // The schedule is written but not enabled because the user service manager is not running: the
    // commands to enable it are printed, and the exit status is still success.
    if (!done.enabled) {
        console.message(QCoreApplication::translate("Miotelnik", "Zapisano %1 i %2 w %3, ale menedżer usług użytkownika (systemd --user) "
                                                                 "nie działa. Aby włączyć harmonogram, uruchom w sesji użytkownika:")
                            .arg(quoted(scheduleTimerName(schedule.id)), quoted(scheduleServiceName(schedule.id)), quoted(folder)));
        console.message(QStringLiteral("  ") + done.commands);
    }
    return ExitSuccess;
}

}  // namespace

int runSchedule(const ScheduleOptions& options, const ScanOptions& scan, const DeleteOptions& removal, Console& console)
{
    const QString folder = userUnitFolder();
    switch (options.action) {
    case ScheduleOptions::Action::Add: return addSchedule(options, scan, removal, console);
    case ScheduleOptions::Action::List: {
        // ID, how often, the clean options, the folder (exact bytes): TAB-separated.
        QByteArray text;
        for (const Schedule& schedule : listSchedules(folder))
            text += schedule.id.toUtf8() + '\t' + scheduleEveryWord(schedule.every).toUtf8() + '\t'
                    + schedule.cleanOptions.join(u' ').toUtf8() + '\t' + nativeBytes(schedule.folder) + '\n';
        console.out(text);
        return ExitSuccess;
    }
    case ScheduleOptions::Action::Remove: {
        QString error;
        // An ID that is not valid, or that uninstallSchedule rejects, is reported as not existing.
        // A true result that still sets `error` means the schedule was found but not fully
        // removed.
        if (!validScheduleId(options.id) || !uninstallSchedule(options.id, error)) {
            console.message(QCoreApplication::translate("Miotelnik", "Nie ma harmonogramu %1; lista: miotelnik-cli schedule list")
                                .arg(quoted(options.id)));
            return ExitFailure;
        }
        if (!error.isEmpty()) {
            console.message(QCoreApplication::translate("Miotelnik", "Nie usunięto harmonogramu: %1").arg(error));
            return ExitFailure;
        }
        return ExitSuccess;
    }
    }
    // Only reached for an action value outside the three cases.
    return ExitUsage;
}

}  // namespace miotelnik::cli
