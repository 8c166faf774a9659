// miotelnik-cli schedule: units written into the test's own config home and
// checked by systemd-analyze, listed and removed again, with no user manager
// running (the command says what to run); and the notification a scheduled
// clean sends, received on a private session bus.

#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace miotelnik::test;

namespace {

// The folder is only as private as XDG_CONFIG_HOME in the test's environment. If the variable is
// unset, this returns the absolute path "/systemd/user".
QString unitFolder()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/systemd/user");
}

// status stays -1 when systemd-analyze does not finish within a minute, so a hang fails the check
// for 0 instead of passing as success.
struct Verified {
    int status = -1;
    QByteArray messages;
};

Verified verifyUnits(const QStringList& files)
{
    QProcess process;
    // Merged channels put warnings from either stream into messages. The test then requires
    // messages to be empty, so a warning alone fails even when the exit code is 0.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("systemd-analyze"), QStringList{QStringLiteral("verify")} + files);
    Verified result;
    // waitForFinished is false on a timeout or a failed start; the result keeps -1 and empty
    // messages.
    if (!process.waitForFinished(60000))
        return result;
    result.status = process.exitCode();
    result.messages = process.readAll();
    return result;
}

// schedule add of a folder given as exact bytes (QProcess would pass its
// arguments as text): a shell reads them from a file.
CliResult addSchedule(const QByteArray& folder, const QString& scratch)
{
    // The name goes through a file because only a shell's command substitution can hand the exact
    // bytes, including the ones that are not UTF-8, to the CLI as one argument.
    const QString name = scratch + QStringLiteral("/folder-name");
    writeFile(name, folder);
    QProcess process;
    // $0 is the CLI and $1 the name file. The double quotes around $(cat "$1") keep spaces,
    // quotes, '$' and '%' in one argument with no further expansion. exec makes the exit code the
    // CLI's own.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec \"$0\" schedule add --every week --mode bezpieczny --trash \"$(cat \"$1\")\""),
                   QStringLiteral(MIOTELNIK_CLI), name});
    CliResult result;
    // On a timeout the result is returned as constructed, with nothing read from the process.
    if (!process.waitForFinished(60000))
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

}  // namespace

TEST(ScheduleCommand, UnitsOfOddFoldersPassSystemdAndAreListedAndRemoved)
{
    if (QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty())
        GTEST_SKIP() << "systemd-analyze is not installed (tools/install-deps.sh installs systemd)";
    // Without a session bus address the command is expected to find no user manager and print the
    // systemctl commands instead. The loop checks those exact commands.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Quotes, backslashes, '%' and '$' mean something to systemd; bytes that
    // are not UTF-8 cannot stand in a unit file as they are.
    const QList<QByteArray> names = {"zwykły", "a b%c$d\"e\\f;g", QByteArray("nie-utf8-\xff\xfe", 11), "%h$HOME"};
    struct Added {
        QByteArray folder;
        QString id;
    };
    QList<Added> added;
    for (const QByteArray& name : names) {
        // The folder stays a byte array throughout, because the name that is not UTF-8 would not
        // survive a trip through QString.
        const QByteArray folder = QFile::encodeName(dir.path()) + '/' + name;
        ASSERT_EQ(mkdir(folder.constData(), 0700), 0) << name.constData();
        const CliResult result = addSchedule(folder, dir.path());
        ASSERT_EQ(result.status, 0) << result.errText().toStdString();
        // Standard output carries exactly one line, the new schedule's id; the instructions go to
        // standard error.
        ASSERT_EQ(result.lines().size(), 1);
        const QString id = QString::fromUtf8(result.lines().first());
        // No user manager in the test: the exact commands to run.
        EXPECT_TRUE(result.errText().contains(
            QStringLiteral("systemctl --user daemon-reload && systemctl --user enable --now miotelnik-clean-%1.timer").arg(id)))
            << result.errText().toStdString();
        const QString service = unitFolder() + QStringLiteral("/miotelnik-clean-%1.service").arg(id);
        const QString timer = unitFolder() + QStringLiteral("/miotelnik-clean-%1.timer").arg(id);
        // Both units are checked in one run. Each odd name must yield units that systemd accepts
        // with no message at all.
        const Verified verified = verifyUnits({service, timer});
        EXPECT_EQ(verified.status, 0) << name.constData() << ": " << verified.messages.constData();
        EXPECT_TRUE(verified.messages.trimmed().isEmpty()) << name.constData() << ": " << verified.messages.constData();
        const QByteArray timerText = readFile(timer);
        // Persistent=true runs a missed week on the next start, RandomizedDelaySec spreads the
        // start time, and OnCalendar=weekly is what "--every week" must become.
        for (const char* key : {"Persistent=true", "RandomizedDelaySec=", "OnCalendar=weekly"})
            EXPECT_TRUE(timerText.contains(key)) << key;
        added.append({folder, id});
    }

    // list prints one tab-separated line per schedule: id, period, the clean options, then the
    // folder.
    const CliResult listed = runCli({QStringLiteral("schedule"), QStringLiteral("list")});
    ASSERT_EQ(listed.status, 0);
    for (const Added& schedule : added)
        EXPECT_TRUE(listed.lines().contains(schedule.id.toUtf8() + "\tweek\t--mode bezpieczny --trash\t" + schedule.folder))
            << listed.out.constData();

    for (const Added& schedule : added) {
        const CliResult removed = runCli({QStringLiteral("schedule"), QStringLiteral("remove"), schedule.id});
        EXPECT_EQ(removed.status, 0) << removed.errText().toStdString();
    }
    // Removing each id must take both its .service and its .timer, leaving no file in the unit
    // folder.
    EXPECT_TRUE(QDir(unitFolder()).entryList(QDir::Files).isEmpty());
    // A second removal of the same id is a runtime refusal (status 1) with a message, not a usage
    // error.
    const CliResult again = runCli({QStringLiteral("schedule"), QStringLiteral("remove"), added.first().id});
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.errText().contains(QStringLiteral("Nie ma harmonogramu")));
    for (const Added& schedule : added)
        rmdir(schedule.folder.constData());  // Qt cannot reach a name that is not UTF-8
}

TEST(ScheduleCommand, RefusesWhatNoScheduleCanBe)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    // Each of these must fail as a usage error with status 2. This is distinct from the status 1
    // the later cases expect for well-formed requests that cannot be carried out.
    const QList<QStringList> usage = {
        {QStringLiteral("schedule")},
        {QStringLiteral("schedule"), QStringLiteral("frob")},
        {QStringLiteral("schedule"), QStringLiteral("add"), folder},  // how often?
        {QStringLiteral("schedule"), QStringLiteral("add"), QStringLiteral("--every"), QStringLiteral("year"), folder},
        // A run nobody watches can always be undone.
        {QStringLiteral("schedule"), QStringLiteral("add"), QStringLiteral("--every"), QStringLiteral("day"),
         QStringLiteral("--no-undo"), folder},
        {QStringLiteral("schedule"), QStringLiteral("list"), QStringLiteral("--trash")},
        {QStringLiteral("schedule"), QStringLiteral("remove")},
    };
    for (const QStringList& arguments : usage) {
        const CliResult result = runCli(arguments);
        EXPECT_EQ(result.status, 2) << arguments.join(u' ').toStdString();
    }
    // An id is part of a file name: one that would leave the folder names
    // no schedule.
    const QString outside = QDir::cleanPath(unitFolder() + QStringLiteral("/../x.timer"));
    writeFile(outside, "keep");
    // "../x" parses as an id, so the refusal is status 1, not 2.
    const CliResult escape = runCli({QStringLiteral("schedule"), QStringLiteral("remove"), QStringLiteral("../x")});
    EXPECT_EQ(escape.status, 1);
    EXPECT_EQ(readFile(outside), "keep");
    // Adding a folder that does not exist must fail with status 1.
    const CliResult missing = runCli({QStringLiteral("schedule"), QStringLiteral("add"), QStringLiteral("--every"),
                                      QStringLiteral("day"), folder + QStringLiteral("/brak")});
    EXPECT_EQ(missing.status, 1);
    // This holds if the unit folder was never created or holds no miotelnik file; a failed add
    // must leave no unit behind.
    EXPECT_FALSE(QDir(unitFolder()).exists() && !QDir(unitFolder()).entryList({QStringLiteral("miotelnik-*")}, QDir::Files).isEmpty());
}

TEST(ScheduleCommand, ScheduledCleanNotifiesOnTheSessionBusOrWritesItsSummary)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
        GTEST_SKIP() << "dbus-run-session is not installed (tools/install-deps.sh installs dbus)";
    // The same clean runs twice: once under a private bus with a receiver, once with no bus at
    // all.
    for (const bool bus : {true, false}) {
        SCOPED_TRACE(bus ? "private session bus" : "no session bus");
        // In the bus round dbus-run-session sets its own address. In the other round nothing may
        // reach a bus inherited from the environment.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.path() + QStringLiteral("/śmieci");
        writeFile(folder + QStringLiteral("/a.tmp"), "aaaa");
        writeFile(folder + QStringLiteral("/b.tmp"), "bb");
        const QString record = dir.path() + QStringLiteral("/powiadomienia");
        const QStringList clean = {QStringLiteral(MIOTELNIK_CLI), QStringLiteral("clean"), QStringLiteral("--notify"),
                                   QStringLiteral("--mode"), QStringLiteral("bezpieczny"), folder};
        QProcess process;
        // The receiver gets the record file and, after its own "--", the clean command. The test
        // later reads record as one JSON notification per line.
        if (bus)
            process.start(QStringLiteral("dbus-run-session"),
                          QStringList{QStringLiteral("--"), QStringLiteral(MIOTELNIK_RECEIVER), record, QStringLiteral("--")}
                              + clean);
        else
            process.start(clean.first(), clean.mid(1));
        ASSERT_TRUE(process.waitForFinished(120000));
        const QByteArray out = process.readAllStandardOutput();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        // The journal's line, with or without a bus.
        EXPECT_TRUE(out.contains("Miotelnik: automatyczne czyszczenie: Usunięto plików: 2")) << out.constData();
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/a.tmp")));
        if (!bus) {
            // With no bus no receiver ran, so no record file may exist.
            EXPECT_FALSE(QFile::exists(record));
            continue;
        }
        const QList<QByteArray> sent = readFile(record).trimmed().split('\n');
        // The scheduled clean must send exactly one notification.
        ASSERT_EQ(sent.size(), 1) << readFile(record).constData();
        const QJsonObject notification = QJsonDocument::fromJson(sent.first()).object();
        EXPECT_EQ(notification.value(QStringLiteral("summary")).toString(), QStringLiteral("Miotelnik: automatyczne czyszczenie"));
        const QString body = notification.value(QStringLiteral("body")).toString();
        EXPECT_TRUE(body.contains(QStringLiteral("Usunięto plików: 2"))) << body.toStdString();
        // The body must tell how to undo the cleaning from the command line.
        EXPECT_TRUE(body.contains(QStringLiteral("miotelnik-cli undo "))) << body.toStdString();
        // The button that opens the window at the list of cleanings.
        EXPECT_EQ(notification.value(QStringLiteral("actions")).toArray().first().toString(), QStringLiteral("undo"));
    }
}
