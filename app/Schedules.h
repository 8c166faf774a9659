#pragma once
// Cleanings that run by themselves: a systemd user timer and its service per
// schedule, under the user manager's unit folder. The unit files are the
// whole state: listing a schedule reads them back, removing one deletes them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace miotelnik {

enum class ScheduleEvery { Day, Week, Month };

// The word of a period ("day", "week", "month") and back; the Polish words
// ("dzien", "tydzien", "miesiac", also with their letters) are taken too.
QString scheduleEveryWord(ScheduleEvery every);
std::optional<ScheduleEvery> scheduleEveryFromWord(const QString& word);

struct Schedule {
    QString id;             // letters, digits and '-' only
    ScheduleEvery every = ScheduleEvery::Week;
    QString folder;         // absolute, exact bytes as nativeName holds them
    // The options of the clean run before its folder ("--mode", "bezpieczny",
    // "--trash", ...): fixed words, never the user's free text.
    QStringList cleanOptions;
};

// The id the window's own schedule ("Czyść automatycznie") has.
inline const QString windowScheduleId = QStringLiteral("okno");

// Whether `id` can name a schedule (and so a unit file): 1 to 32 of a-z,
// 0-9 and '-'.
bool validScheduleId(const QString& id);
// A new id not used by any schedule in `folder`.
QString newScheduleId(const QString& folder);

// The names of a schedule's units: miotelnik-clean-ID.timer / .service.
QString scheduleTimerName(const QString& id);
QString scheduleServiceName(const QString& id);

// The unit files' text. `program` is the absolute path of miotelnik-cli.
QByteArray scheduleServiceUnit(const Schedule& schedule, const QString& program);
QByteArray scheduleTimerUnit(const Schedule& schedule);

// One word of a command line as systemd reads ExecStart: quoted, every
// byte outside printable ASCII and the quote and backslash escaped as \xNN,
// '%' doubled (no specifier expanded) and, for an argument, '$' doubled (no
// variable expanded; systemd expands none in the program's path).
QByteArray systemdWord(const QByteArray& bytes, bool argument = true);

// Whether systemd runs a program of this path: valid UTF-8 with no control
// character, quote or backslash.
bool systemdRunsProgramAt(const QString& program);

// Writes both units into `folder` (made when missing), each whole or not at
// all. An empty text, or why it failed.
QString writeSchedule(const QString& folder, const Schedule& schedule, const QString& program);

// The schedules whose units are in `folder`, by id.
QList<Schedule> listSchedules(const QString& folder);
std::optional<Schedule> readSchedule(const QString& folder, const QString& id);

// Deletes the schedule's units and its link in timers.target.wants. False
// when there was no such schedule; `error` says what could not be deleted.
bool deleteSchedule(const QString& folder, const QString& id, QString& error);

// What putting a schedule in place did: written and enabled, written but
// with no user manager to enable it (`commands` says what to run), or not
// written (`error`).
struct ScheduleInstall {
    QString error;
    bool enabled = false;
    QString commands;
};

// Writes the schedule's units into userUnitFolder() and enables its timer
// where a user manager runs. `program` is the absolute path of miotelnik-cli.
ScheduleInstall installSchedule(const Schedule& schedule, const QString& program);

// Disables the schedule's timer where a user manager runs and deletes its
// units. False when there was no such schedule; `error` as deleteSchedule.
bool uninstallSchedule(const QString& id, QString& error);

}  // namespace miotelnik
