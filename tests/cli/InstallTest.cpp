// `make install` puts the programs, the desktop entry, the icon and the
// README where a Linux desktop looks for them, below DESTDIR and PREFIX; the
// desktop entry passes desktop-file-validate.

#include "CliRunner.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Runs a program to its end; its exit code, or -1.
int runTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(10 * 60 * 1000))
        return -1;
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

TEST(Install, EverythingLandsBelowDestdirAndPrefix)
{
    QTemporaryDir stage;
    ASSERT_TRUE(stage.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", stage.path());
    QByteArray output;
    ASSERT_EQ(runTool("cmake", {"--install", MIOTELNIK_BINARY_DIR, "--prefix", "/opt/miotelnik"}, &output,
                      environment),
              0)
        << output.toStdString();

    const QString root = stage.path() + "/opt/miotelnik";
    for (const char* program : {"/bin/miotelnik", "/bin/miotelnik-cli"})
        EXPECT_TRUE(QFileInfo(root + program).isExecutable()) << program;
    EXPECT_EQ(miotelnik::test::readFile(root + "/share/doc/miotelnik/README.md"),
              miotelnik::test::readFile(MIOTELNIK_SOURCE_DIR "/README.md"));
    const QString icon = root + "/share/icons/hicolor/scalable/apps/miotelnik.svg";
    EXPECT_TRUE(miotelnik::test::readFile(icon).contains("<svg"));

    const QString desktop = root + "/share/applications/miotelnik.desktop";
    const QByteArray entry = miotelnik::test::readFile(desktop);
    EXPECT_TRUE(entry.contains("\nExec=miotelnik\n"));
    EXPECT_TRUE(entry.contains("\nIcon=miotelnik\n"));
    ASSERT_EQ(runTool("desktop-file-validate", {desktop}, &output), 0) << output.toStdString();
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();  // not even a hint

    // The installed command-line program runs.
    ASSERT_EQ(runTool(root + "/bin/miotelnik-cli", {"--version"}, &output), 0);
    EXPECT_TRUE(output.startsWith("miotelnik-cli 8.0"));
}
