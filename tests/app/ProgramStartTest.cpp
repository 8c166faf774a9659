// The program itself, started without a display: one Polish line, no crash.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Collects what one run of the program left behind: its exit code, whether it ended normally or
// crashed, and its standard error decoded as UTF-8.
struct Outcome {
    int exitCode;
    QProcess::ExitStatus status;
    QString errors;
};

// Starts the built program with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM all removed, so it
// must choose its platform on its own. An empty argument leaves DISPLAY unset, and any other
// argument becomes the DISPLAY value.
Outcome startWithout(const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(MIOTELNIK_BINARY_DIR "/miotelnik"), {});
    // The run gets up to 30 seconds. A program still running then reports no exit code 1, so the
    // checks below fail.
    program.waitForFinished(30000);
    return {program.exitCode(), program.exitStatus(), QString::fromUtf8(program.readAllStandardError())};
}

TEST(ProgramStart, WithoutADisplayItSaysSoInOneLine)
{
    if (!QFileInfo::exists(QStringLiteral(MIOTELNIK_BINARY_DIR "/miotelnik")))
        GTEST_SKIP() << "the program is not built";
    // No display named at all, and a display that cannot be reached.
    for (const QString& display : {QString(), QStringLiteral(":4999")}) {
        const Outcome run = startWithout(display);
        EXPECT_EQ(run.status, QProcess::NormalExit) << display.toStdString();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("nie można otworzyć ekranu"))) << run.errors.toStdString();
        // Exactly one newline: the message is a single line, and nothing else is printed to
        // standard error before or after it.
        EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
    }
}

}  // namespace
