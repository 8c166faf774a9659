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
    const QString error = writeSchedule(folder, schedule, QCoreApplication::applicationFilePath());
    if (!error.isEmpty()) {
        console.message(QCoreApplication::translate("Miotelnik", "Nie można zapisać harmonogramu: %1").arg(error));
        return ExitFailure;
    }
    console.out(schedule.id.toUtf8() + '\n');
    const QString timer = scheduleTimerName(schedule.id);
    if (!userManagerRuns()) {
        console.message(QCoreApplication::translate("Miotelnik", "Zapisano %1 i %2 w %3, ale menedżer usług użytkownika (systemd --user) "
                                                                 "nie działa. Aby włączyć harmonogram, uruchom w sesji użytkownika:")
                            .arg(quoted(timer), quoted(scheduleServiceName(schedule.id)), quoted(folder)));
        console.message(QStringLiteral("  systemctl --user daemon-reload && systemctl --user enable --now %1").arg(timer));
        return ExitSuccess;
    }
    runSystemctlUser({QStringLiteral("daemon-reload")});
    const SystemctlResult enabled = runSystemctlUser({QStringLiteral("enable"), QStringLiteral("--now"), timer});
    if (!enabled.ok()) {
        console.message(QCoreApplication::translate("Miotelnik", "Nie udało się włączyć %1: %2")
                            .arg(quoted(timer), QString::fromUtf8(enabled.errors).trimmed()));
        return ExitFailure;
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
        const QString timer = scheduleTimerName(options.id);
        if (!validScheduleId(options.id) || !readSchedule(folder, options.id)) {
            console.message(QCoreApplication::translate("Miotelnik", "Nie ma harmonogramu %1; lista: miotelnik-cli schedule list")
                                .arg(quoted(options.id)));
            return ExitFailure;
        }
        const bool manager = userManagerRuns();
        if (manager)
            runSystemctlUser({QStringLiteral("disable"), QStringLiteral("--now"), timer});
        QString error;
        deleteSchedule(folder, options.id, error);
        if (!error.isEmpty()) {
            console.message(QCoreApplication::translate("Miotelnik", "Nie usunięto harmonogramu: %1").arg(error));
            return ExitFailure;
        }
        if (manager)
            runSystemctlUser({QStringLiteral("daemon-reload")});
        return ExitSuccess;
    }
    }
    return ExitUsage;
}

}  // namespace miotelnik::cli
