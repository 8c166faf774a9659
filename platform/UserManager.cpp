#include "platform/UserManager.h"

#include "platform/SpecialFolders.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace miotelnik {

QString userUnitFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is to be ignored, as the XDG base directory rules say.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = folders::home() + QStringLiteral(".config");
    return QDir::cleanPath(base + QStringLiteral("/systemd/user"));
}

SystemctlResult runSystemctlUser(const QStringList& arguments)
{
    SystemctlResult result;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (program.isEmpty())
        return result;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, QStringList{QStringLiteral("--user")} + arguments);
    if (!process.waitForStarted())
        return result;
    result.started = true;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.errors = process.readAllStandardError();
    return result;
}

bool userManagerRuns()
{
    // show-environment needs the manager itself; it fails at once when
    // there is none to connect to.
    return runSystemctlUser({QStringLiteral("show-environment")}).ok();
}

bool startProgramDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

}  // namespace miotelnik
