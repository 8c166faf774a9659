#pragma once
// Runs the built miotelnik-cli as a user would, in the test's own home.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace miotelnik::test {

struct CliResult {
    int status = -1;
    QByteArray out;
    QByteArray err;

    QString errText() const { return QString::fromUtf8(err); }
    // Standard output as lines (the last line break ends the last line).
    QList<QByteArray> lines() const
    {
        QList<QByteArray> all = out.split('\n');
        if (!all.isEmpty() && all.last().isEmpty())
            all.removeLast();
        return all;
    }
};

// `childSetup`, when given, runs in the child before the program starts;
// `input` is its standard input.
inline CliResult runCli(const QStringList& arguments, const QString& workingFolder = QString(),
                        const std::function<void()>& childSetup = {}, const QByteArray& input = {})
{
    QProcess process;
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.setProgram(QStringLiteral(MIOTELNIK_CLI));
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start();
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    CliResult result;
    // A bound so that a fault shows as a failure, not as a stuck test run.
    if (!process.waitForFinished(10 * 60 * 1000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "miotelnik-cli did not end normally: " << arguments.join(' ').toStdString();
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace miotelnik::test
