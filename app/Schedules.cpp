/*
 * Turns a Schedule into a systemd user service and timer, writes them into a unit folder and reads
 * them back. The service's [Unit] section carries X- keys with the period, the percent-encoded
 * folder bytes and the options, and readSchedule parses these keys. ExecStart runs the program
 * with each word quoted by systemdWord. installSchedule and uninstallSchedule wrap writing and
 * deleting with systemctl --user calls when a user manager runs; otherwise the commands are handed
 * back for the user to run.
 */
#include "app/Schedules.h"

#include "platform/NativeName.h"
#include "platform/UserManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

namespace miotelnik {

namespace {

// The keys of the service's [Unit] section that say what the schedule is;
// systemd ignores keys beginning with X-.
constexpr char kEveryKey[] = "X-Miotelnik-Every=";
constexpr char kFolderKey[] = "X-Miotelnik-Folder=";
constexpr char kOptionsKey[] = "X-Miotelnik-Options=";

// The return after the switch is reached only for a value outside the enum, and it matches
// Schedule's default period.
const char* onCalendar(ScheduleEvery every)
{
    switch (every) {
    case ScheduleEvery::Day: return "daily";
    case ScheduleEvery::Week: return "weekly";
    case ScheduleEvery::Month: return "monthly";
    }
    return "weekly";
}

// Unit files are UTF-8 text: a description never carries the folder's raw
// bytes, and '%' starts a specifier there.
QByteArray unitText(const QString& text)
{
    // Each newline becomes a space, so the text stays on the single Description= line.
    return displayName(text).toUtf8().replace('%', "%%").replace('\n', ' ');
}

// The head both units of a schedule begin with: who wrote them, and what
// systemctl shows for them.
QByteArray unitHead(const Schedule& schedule)
{
    // Both units carry the same comment and Description, with the folder shown through unitText.
    return "# "
           + QCoreApplication::translate("Miotelnik", "Zapisane przez Miotelnik; zmieniaj przez „miotelnik-cli schedule”.")
                 .toUtf8()
           + "\n[Unit]\nDescription="
           + unitText(QCoreApplication::translate("Miotelnik", "Miotelnik: czyszczenie %1").arg(schedule.folder)) + '\n';
}

const QString kUnitPrefix = QStringLiteral("miotelnik-clean-");
const QString kTimerSuffix = QStringLiteral(".timer");

}  // namespace

QString scheduleEveryWord(ScheduleEvery every)
{
    switch (every) {
    case ScheduleEvery::Day: return QStringLiteral("day");
    case ScheduleEvery::Week: return QStringLiteral("week");
    case ScheduleEvery::Month: return QStringLiteral("month");
    }
    return {};
}

std::optional<ScheduleEvery> scheduleEveryFromWord(const QString& word)
{
    const QString w = word.toLower();
    if (w == u"day" || w == u"dzien" || w == u"dzień")
        return ScheduleEvery::Day;
    if (w == u"week" || w == u"tydzien" || w == u"tydzień")
        return ScheduleEvery::Week;
    if (w == u"month" || w == u"miesiac" || w == u"miesiąc")
        return ScheduleEvery::Month;
    return std::nullopt;
}

bool validScheduleId(const QString& id)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9-]{1,32}$"));
    return pattern.match(id).hasMatch();
}

QString newScheduleId(const QString& folder)
{
    for (;;) {
        // OR-ing in bit 28 gives every id exactly eight lowercase hex digits, which
        // validScheduleId accepts. For example, 0x000000a3 becomes 100000a3. A new id is drawn
        // while a timer of that id already exists in folder.
        const QString id = QString::number(QRandomGenerator::system()->generate() | 0x10000000u, 16);
        if (!QFileInfo::exists(folder + u'/' + scheduleTimerName(id)))
            return id;
    }
}

QString scheduleTimerName(const QString& id)
{
    return kUnitPrefix + id + kTimerSuffix;
}

QString scheduleServiceName(const QString& id)
{
    return kUnitPrefix + id + QStringLiteral(".service");
}

QByteArray systemdWord(const QByteArray& bytes, bool argument)
{
    // Example: the bytes a"b% give "a\x22b%%".
    QByteArray word = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '%')
            word += "%%";
        else if (c == '$' && argument)
            word += "$$";
        else if (c == '"' || c == '\\' || b < 0x20 || b >= 0x7f)
            word += "\\x" + QByteArray::number(b, 16).rightJustified(2, '0');
        else
            word += c;
    }
    return word + '"';
}

bool systemdRunsProgramAt(const QString& program)
{
    // Raw bytes are refused first. Then control characters, DEL, both quotes and the backslash are
    // refused; other non-ASCII characters pass.
    if (hasRawBytes(program))
        return false;
    for (const QChar c : program)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'"' || c == u'\\' || c == u'\'')
            return false;
    return true;
}

QByteArray scheduleServiceUnit(const Schedule& schedule, const QString& program)
{
    // The words run as program, clean, --notify, each option as UTF-8, --, and then the folder's
    // native bytes. The program word passes argument=false, so a '$' in its path is not doubled.
    QByteArray command = systemdWord(nativeBytes(program), false) + " \"clean\" \"--notify\"";
    for (const QString& option : schedule.cleanOptions)
        command += ' ' + systemdWord(option.toUtf8());
    command += " \"--\" " + systemdWord(nativeBytes(schedule.folder));

    QByteArray unit = unitHead(schedule);
    unit += kEveryKey + scheduleEveryWord(schedule.every).toUtf8() + '\n';
    // Every byte except unreserved ones and '/' is percent-encoded, so newlines or '%' in the
    // folder still fit on one line. readSchedule decodes the exact bytes back.
    unit += kFolderKey + nativeBytes(schedule.folder).toPercentEncoding("/") + '\n';
    // Spaces between options are left unencoded, and readSchedule splits on them again.
    unit += kOptionsKey + schedule.cleanOptions.join(u' ').toUtf8().toPercentEncoding(" ") + '\n';
    unit += "\n[Service]\n";
    unit += "Type=oneshot\n";
    unit += "ExecStart=" + command + '\n';
    // Out of the way of whatever the user does meanwhile.
    unit += "Nice=19\n";
    unit += "CPUSchedulingPolicy=idle\n";
    unit += "IOSchedulingClass=idle\n";
    return unit;
}

QByteArray scheduleTimerUnit(const Schedule& schedule)
{
    QByteArray unit = unitHead(schedule);
    unit += "\n[Timer]\n";
    unit += QByteArray("OnCalendar=") + onCalendar(schedule.every) + '\n';
    // A run missed while the machine was off comes at the next start; the
    // delay spreads the machines of one administrator over an hour.
    unit += "Persistent=true\n";
    unit += "RandomizedDelaySec=1h\n";
    // Ties the timer to the service of the same id.
    unit += "Unit=" + scheduleServiceName(schedule.id).toUtf8() + '\n';
    unit += "\n[Install]\n";
    unit += "WantedBy=timers.target\n";
    return unit;
}

QString writeSchedule(const QString& folder, const Schedule& schedule, const QString& program)
{
    // All checks run before the folder or any file is touched.
    if (!validScheduleId(schedule.id))
        return QCoreApplication::translate("Miotelnik", "nieprawidłowy identyfikator harmonogramu");
    if (!systemdRunsProgramAt(program))
        return QCoreApplication::translate("Miotelnik", "systemd nie uruchomi programu o ścieżce %1 (cudzysłów, ukośnik "
                                                        "wsteczny, znak sterujący albo nazwa spoza UTF-8)")
            .arg(displayName(program));
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("Miotelnik", "nie można utworzyć folderu %1").arg(folder);
    // The service is written before the timer. Each QSaveFile commit replaces its file whole, and
    // the first failure returns "file: error" at once.
    const std::pair<QString, QByteArray> units[] = {
        {scheduleServiceName(schedule.id), scheduleServiceUnit(schedule, program)},
        {scheduleTimerName(schedule.id), scheduleTimerUnit(schedule)},
    };
    for (const auto& [name, text] : units) {
        QSaveFile file(folder + u'/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            return QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
    }
    return {};
}

std::optional<Schedule> readSchedule(const QString& folder, const QString& id)
{
    if (!validScheduleId(id))
        return std::nullopt;
    QFile service(folder + u'/' + scheduleServiceName(id));
    // Both files must exist: the timer only has to be present, while the service is read for its
    // X- keys.
    if (!QFileInfo::exists(folder + u'/' + scheduleTimerName(id)) || !service.open(QIODevice::ReadOnly))
        return std::nullopt;
    Schedule schedule;
    schedule.id = id;
    bool hasEvery = false;
    bool hasFolder = false;
    // A later line with the same key overrides an earlier one. A period word that does not parse
    // makes hasEvery false again.
    for (const QByteArray& line : service.readAll().split('\n')) {
        if (line.startsWith(kEveryKey)) {
            const auto every = scheduleEveryFromWord(QString::fromUtf8(line.mid(qsizetype(sizeof kEveryKey) - 1)));
            hasEvery = every.has_value();
            schedule.every = every.value_or(ScheduleEvery::Week);
        } else if (line.startsWith(kFolderKey)) {
            schedule.folder = nativeName(QByteArray::fromPercentEncoding(line.mid(qsizetype(sizeof kFolderKey) - 1)));
            hasFolder = !schedule.folder.isEmpty();
        } else if (line.startsWith(kOptionsKey)) {
            const QString options =
                QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(qsizetype(sizeof kOptionsKey) - 1)));
            schedule.cleanOptions = options.split(u' ', Qt::SkipEmptyParts);
        }
    }
    // Options may be absent, which leaves an empty list, but the period and the folder are
    // required.
    if (!hasEvery || !hasFolder)
        return std::nullopt;
    return schedule;
}

QList<Schedule> listSchedules(const QString& folder)
{
    QList<Schedule> schedules;
    const QStringList timers =
        QDir(folder).entryList({kUnitPrefix + u'*' + kTimerSuffix}, QDir::Files, QDir::Name);
    for (const QString& timer : timers) {
        // The id is the text between prefix and suffix; for example, miotelnik-clean-okno.timer
        // gives okno. readSchedule drops invalid ids and timers whose service is missing.
        const QString id = timer.mid(kUnitPrefix.size(), timer.size() - kUnitPrefix.size() - kTimerSuffix.size());
        if (std::optional<Schedule> schedule = readSchedule(folder, id))
            schedules.append(*schedule);
    }
    return schedules;
}

bool deleteSchedule(const QString& folder, const QString& id, QString& error)
{
    if (!validScheduleId(id))
        return false;
    // The timers.target.wants link is the one systemctl enable makes for WantedBy=timers.target.
    const QStringList paths = {folder + QStringLiteral("/timers.target.wants/") + scheduleTimerName(id),
                               folder + u'/' + scheduleTimerName(id), folder + u'/' + scheduleServiceName(id)};
    bool found = false;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // QFileInfo follows links, so a dangling link reports exists() false; isSymLink() catches
        // that case.
        if (!info.exists() && !info.isSymLink())
            continue;
        found = true;
        // A failed removal does not stop the others. error keeps only the last failing path, and
        // found still reports true.
        if (!QFile::remove(path))
            error = QCoreApplication::translate("Miotelnik", "nie można usunąć %1").arg(path);
    }
    return found;
}

ScheduleInstall installSchedule(const Schedule& schedule, const QString& program)
{
    ScheduleInstall done;
    const QString folder = userUnitFolder();
    done.error = writeSchedule(folder, schedule, program);
    if (!done.error.isEmpty())
        return done;
    const QString timer = scheduleTimerName(schedule.id);
    // Without a user manager the units stay written with enabled false, and commands holds the
    // shell line that enables them later.
    if (!userManagerRuns()) {
        done.commands = QStringLiteral("systemctl --user daemon-reload && systemctl --user enable --now %1").arg(timer);
        return done;
    }
    // The daemon-reload makes the manager read the new or changed units before enable --now starts
    // the timer; its own result is not checked.
    runSystemctlUser({QStringLiteral("daemon-reload")});
    const SystemctlResult enabled = runSystemctlUser({QStringLiteral("enable"), QStringLiteral("--now"), timer});
    if (!enabled.ok())
        done.error = QCoreApplication::translate("Miotelnik", "nie udało się włączyć %1: %2")
                         .arg(timer, QString::fromUtf8(enabled.errors).trimmed());
    done.enabled = enabled.ok();
    return done;
}

bool uninstallSchedule(const QString& id, QString& error)
{
    const QString folder = userUnitFolder();
    // readSchedule serves as the existence check, so units missing their X- keys are not removed
    // here.
    if (!readSchedule(folder, id))
        return false;
    const bool manager = userManagerRuns();
    // The timer is disabled while its unit still exists, which also removes the wants link. The
    // later reload drops the deleted units. The function returns true even when error was set.
    if (manager)
        runSystemctlUser({QStringLiteral("disable"), QStringLiteral("--now"), scheduleTimerName(id)});
    deleteSchedule(folder, id, error);
    if (manager)
        runSystemctlUser({QStringLiteral("daemon-reload")});
    return true;
}

}  // namespace miotelnik
