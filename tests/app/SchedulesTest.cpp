// The units of a schedule as systemd reads them: a program whose name holds
// what ExecStart would otherwise take as specifiers, variables or separators
// is found by systemd-analyze under exactly its bytes; one systemd would not
// run (quotes, backslashes, bytes that are not UTF-8) is refused with a
// reason instead of written as a unit that cannot start.

#include "app/Schedules.h"
#include "platform/NativeName.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace miotelnik;

TEST(Schedules, SystemdFindsTheProgramUnderItsExactBytes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty())
        GTEST_SKIP() << "systemd-analyze is not installed (tools/install-deps.sh installs systemd)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path());
    const QList<QByteArray> names = {"plain", "spacja i ś", "%h%%$HOME$$", "średnik;", "a=b,c[d]*"};
    const QList<QByteArray> refused = {"\"cudzysłów\"", "apo'strof", "back\\slash", QByteArray("bajty-\xff\xfe", 8),
                                       "linia\nnowa"};
    int n = 0;
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.constData());
        const QByteArray program = root + '/' + name;
        const int fd = ::open(program.constData(), O_WRONLY | O_CREAT | O_EXCL, 0755);
        ASSERT_GE(fd, 0);
        ::close(fd);
        Schedule schedule;
        schedule.id = QStringLiteral("t%1").arg(n++);
        schedule.folder = nativeName(program);  // any folder will do; this one exists
        schedule.cleanOptions = {QStringLiteral("--mode"), QStringLiteral("bezpieczny")};
        const QString units = dir.path() + QStringLiteral("/units");
        ASSERT_EQ(writeSchedule(units, schedule, nativeName(program)), QString());
        QProcess verify;
        verify.setProcessChannelMode(QProcess::MergedChannels);
        verify.start(QStringLiteral("systemd-analyze"),
                     {QStringLiteral("verify"), units + u'/' + scheduleServiceName(schedule.id),
                      units + u'/' + scheduleTimerName(schedule.id)});
        ASSERT_TRUE(verify.waitForFinished(60000));
        const QByteArray said = verify.readAll();
        // A word read otherwise would name a program that is not there.
        EXPECT_EQ(verify.exitCode(), 0) << said.constData();
        EXPECT_TRUE(said.trimmed().isEmpty()) << said.constData();
        ::unlink(program.constData());
    }
    for (const QByteArray& name : refused) {
        Schedule schedule;
        schedule.id = QStringLiteral("zly");
        schedule.folder = dir.path();
        const QString error = writeSchedule(dir.path() + QStringLiteral("/units"), schedule,
                                            nativeName(root + '/' + name));
        EXPECT_TRUE(error.contains(QStringLiteral("systemd nie uruchomi"))) << name.constData();
    }
    // The folder read back from the unit, byte for byte.
    const QList<Schedule> listed = listSchedules(dir.path() + QStringLiteral("/units"));
    ASSERT_EQ(listed.size(), names.size());
    for (const Schedule& schedule : listed)
        EXPECT_TRUE(names.contains(nativeBytes(schedule.folder).mid(root.size() + 1))) << schedule.id.toStdString();
}
