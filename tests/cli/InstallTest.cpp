// `make install DESTDIR=... PREFIX=/usr` (cmake --install with that prefix
// and DESTDIR) puts the three programs, the desktop and software-centre
// entries, the icon, the manual pages, the bash completion and the README
// where a Linux desktop, man and bash-completion look for them, and nothing
// else; the entries pass their validators.

#include "CliRunner.h"

#include <QDirIterator>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace miotelnik::test;

namespace {

// Runs a program to its end; its exit code, or -1. Standard error goes with
// standard output.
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

const QString appId = QStringLiteral("io.github.miotelnik.Miotelnik");

// Installed file (below the prefix) -> its source in the tree; empty for the programs.
const QMap<QString, QString> installedFiles = {
    {"bin/miotelnik", ""},
    {"bin/miotelnik-cli", ""},
    {"bin/miotelnik-reg", ""},
    {"share/applications/" + appId + ".desktop", "resources/" + appId + ".desktop"},
    {"share/metainfo/" + appId + ".metainfo.xml", "resources/" + appId + ".metainfo.xml"},
    {"share/icons/hicolor/scalable/apps/miotelnik.svg", "resources/icons/miotelnik.svg"},
    {"share/man/man1/miotelnik-cli.1", "doc/man/miotelnik-cli.1"},
    {"share/man/man1/miotelnik-reg.1", "doc/man/miotelnik-reg.1"},
    {"share/man/pl/man1/miotelnik-cli.1", "doc/man/pl/miotelnik-cli.1"},
    {"share/man/pl/man1/miotelnik-reg.1", "doc/man/pl/miotelnik-reg.1"},
    {"share/bash-completion/completions/miotelnik-cli", "resources/bash-completion/miotelnik-cli"},
    {"share/doc/miotelnik/README.md", "README.md"},
};

// What the software-centre entry says about the application.
struct Metainfo {
    QString id;
    QString launchable;
    QStringList screenshots;  // image addresses
    QStringList releases;     // versions, newest first
};

Metainfo readMetainfo(const QString& path)
{
    Metainfo info;
    QXmlStreamReader xml(readFile(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"id")
            info.id = xml.readElementText();
        else if (xml.name() == u"launchable")
            info.launchable = xml.readElementText();
        else if (xml.name() == u"image")
            info.screenshots.append(xml.readElementText());
        else if (xml.name() == u"release")
            info.releases.append(xml.attributes().value("version").toString());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return info;
}

}  // namespace

TEST(Install, EverythingLandsBelowDestdirAndPrefixAndNothingElse)
{
    QTemporaryDir stage;
    ASSERT_TRUE(stage.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", stage.path());
    QByteArray output;
    ASSERT_EQ(runTool("cmake", {"--install", MIOTELNIK_BINARY_DIR, "--prefix", "/usr"}, &output, environment), 0)
        << output.toStdString();

    const QString root = stage.path() + "/usr/";
    QStringList found;
    for (QDirIterator it(stage.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        found.append(it.next().mid(root.size()));
    found.sort();
    EXPECT_EQ(found, installedFiles.keys());

    for (auto file = installedFiles.begin(); file != installedFiles.end(); ++file) {
        const QString installed = root + file.key();
        if (file.value().isEmpty())
            EXPECT_TRUE(QFileInfo(installed).isExecutable()) << file.key().toStdString();
        else
            EXPECT_EQ(readFile(installed), readFile(MIOTELNIK_SOURCE_DIR "/" + file.value())) << file.key().toStdString();
    }

    // bash-completion looks for completions in this folder below its prefix.
    ASSERT_EQ(runTool("pkg-config", {"--variable=completionsdir", "bash-completion"}, &output), 0)
        << "pkg-config and bash-completion: " << output.toStdString();
    EXPECT_EQ(output.trimmed(), "/usr/share/bash-completion/completions");

    // man finds the pages in the installed tree.
    ASSERT_EQ(runTool("man", {"--manpath=" + root + "share/man", "-w", "miotelnik-cli"}, &output), 0)
        << output.toStdString();
    EXPECT_EQ(output.trimmed(), (root + "share/man/man1/miotelnik-cli.1").toUtf8());
    // (The Polish ones, in pl/man1 as listed above, are what man finds under
    // a Polish locale; a machine without that locale cannot show it here.)

    // The installed command-line program runs.
    ASSERT_EQ(runTool(root + "bin/miotelnik-cli", {"--version"}, &output), 0);
    EXPECT_TRUE(output.startsWith("miotelnik-cli 8.0"));
}

TEST(Install, DesktopAndSoftwareCentreEntriesPassTheirValidators)
{
    const QString desktop = MIOTELNIK_SOURCE_DIR "/resources/" + appId + ".desktop";
    const QString metainfo = MIOTELNIK_SOURCE_DIR "/resources/" + appId + ".metainfo.xml";

    const QByteArray entry = readFile(desktop);
    EXPECT_TRUE(entry.contains("\nExec=miotelnik\n"));
    EXPECT_TRUE(entry.contains("\nIcon=miotelnik\n"));
    QByteArray output;
    ASSERT_EQ(runTool("desktop-file-validate", {desktop}, &output), 0) << output.toStdString();
    EXPECT_EQ(output, "");  // not even a hint

    ASSERT_EQ(runTool("appstreamcli", {"validate", "--no-net", metainfo}, &output), 0)
        << "appstreamcli (package appstream): " << output.toStdString();
    // Pedantic notes are allowed (the id's capital letter); warnings and infos are not.
    EXPECT_FALSE(QRegularExpression("^[EWI]:", QRegularExpression::MultilineOption).match(output).hasMatch())
        << output.toStdString();

    const Metainfo info = readMetainfo(metainfo);
    EXPECT_EQ(info.id, appId);
    EXPECT_EQ(info.launchable, appId + ".desktop");

    // Every screenshot is one of doc/screenshots/, the first the main window.
    ASSERT_FALSE(info.screenshots.isEmpty());
    EXPECT_TRUE(info.screenshots.first().endsWith("/doc/screenshots/main-window.png"));
    for (const QString& image : info.screenshots) {
        EXPECT_TRUE(image.startsWith("https://")) << image.toStdString();
        EXPECT_TRUE(QFileInfo(MIOTELNIK_SOURCE_DIR "/doc/screenshots/" + image.section(u'/', -1)).isFile())
            << image.toStdString();
    }

    // The newest release is the program's version.
    ASSERT_FALSE(info.releases.isEmpty());
    const CliResult version = runCli({"--version"});
    EXPECT_EQ("miotelnik-cli " + info.releases.first() + "\n", QString::fromUtf8(version.out));
}
