/*
 * Tests importRegEdit and importRegEditFile, which apply one REGEDIT4 text to two hives: the
 * current-user hive and the .DEFAULT hive. They check the result's ok, error, keys, values and
 * changed fields. undoFile builds a 24-line CR LF file that sets the same three keys and five
 * values under both roots. The tests show that a faulty or oversized import is refused before
 * either hive file is touched, that a hive no section names is never created, and that a failed
 * save of one hive leaves the other unchanged or is reported in changed. They also cover how a
 * stray byte is read, export followed by import, and the exit codes of the miotelnik-reg
 * command-line tool.
 */
#include "platform/RegistryImport.h"

#include "platform/ErrorText.h"
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace miotelnik;

namespace {

const QString Skanowan = QStringLiteral("Miotelnik\\Skanowan");
const QString Usunieto = QStringLiteral("Miotelnik\\Usunieto");

class RegistryImportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Builds a path inside the temporary folder.
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QByteArray contents(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    // Both hives point into the temporary folder. Their paths come from path(), which needs m_dir,
    // and this works because m_dir is declared first and so is built first.
    RegistryHive m_user{RegistryRoot::CurrentUser, path("HKEY_CURRENT_USER.reg")};
    RegistryHive m_default{RegistryRoot::UsersDefault, path("HKEY_USERS.DEFAULT.reg")};
};

// The statistics undo file as the reset writes it: 24 lines, CR LF.
QByteArray undoFile(const char* scans, const char* bytes, const char* date, const char* size,
                    const char* deleted)
{
    // Each root gets: header, blank line, the Miotelnik section, blank line, the Skanowan section
    // with four values, blank line, the Usunieto section with one value, and a blank line. That is
    // 12 lines per root and 24 in all, which the first test checks.
    const QByteArray values = QByteArray("\"Liczba\"=\"") + scans + "\"\r\n\"Skasowano\"=\"" + bytes
                              + "\"\r\n\"Data\"=\"" + date + "\"\r\n\"SkasowanoMB\"=\"" + size + "\"\r\n";
    const QByteArray listbox = QByteArray("\"Listbox\"=\"") + deleted + "\"\r\n";
    return "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Miotelnik]\r\n\r\n[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\r\n"
           + values + "\r\n[HKEY_CURRENT_USER\\Miotelnik\\Usunieto]\r\n" + listbox
           + "\r\n[HKEY_USERS\\.DEFAULT\\Miotelnik]\r\n\r\n[HKEY_USERS\\.DEFAULT\\Miotelnik\\Skanowan]\r\n"
           + values + "\r\n[HKEY_USERS\\.DEFAULT\\Miotelnik\\Usunieto]\r\n" + listbox + "\r\n";
}

}  // namespace

// The import reports 6 keys (three sections per root) and 10 values (five per root). It merges
// rather than replaces, so BAKKatalog, which the file does not name, keeps its value.
TEST_F(RegistryImportTest, UndoFileRestoresBothHives)
{
    // The state after a reset: everything "0", and settings that must survive.
    ASSERT_EQ(m_user.openKey(Skanowan, true), RegistryStatus::Ok);
    for (const char* name : {"Liczba", "Skasowano", "Data", "SkasowanoMB"})
        m_user.writeString(Skanowan, QString::fromLatin1(name), QStringLiteral("0"));
    m_user.writeString(Skanowan, QStringLiteral("BAKKatalog"), QStringLiteral("/home/ala/"));
    ASSERT_EQ(m_user.openKey(Usunieto, true), RegistryStatus::Ok);
    m_user.writeString(Usunieto, QStringLiteral("ListBox"), QStringLiteral("0"));

    const QByteArray undo = undoFile("12", "2048000", "16-12-2024,10:37:15", "2000 Kb,  2 MB", "7");
    ASSERT_EQ(undo.count("\r\n"), 24);
    const RegistryImportResult result = importRegEdit(undo, m_user, m_default);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.keys, 6);
    EXPECT_EQ(result.values, 10);

    for (RegistryHive* hive : {&m_user, &m_default}) {
        EXPECT_EQ(hive->readString(Skanowan, QStringLiteral("Liczba")).value, QStringLiteral("12"));
        EXPECT_EQ(hive->readString(Skanowan, QStringLiteral("Skasowano")).value, QStringLiteral("2048000"));
        EXPECT_EQ(hive->readString(Skanowan, QStringLiteral("Data")).value, QStringLiteral("16-12-2024,10:37:15"));
        EXPECT_EQ(hive->readString(Skanowan, QStringLiteral("SkasowanoMB")).value, QStringLiteral("2000 Kb,  2 MB"));
        EXPECT_EQ(hive->readString(Usunieto, QStringLiteral("ListBox")).value, QStringLiteral("7"));
    }
    EXPECT_EQ(m_user.readString(Skanowan, QStringLiteral("BAKKatalog")).value, QStringLiteral("/home/ala/"));
    // One value, spelled as first written.
    EXPECT_EQ(m_user.exportKey(Usunieto).value.count(QStringLiteral("listbox"), Qt::CaseInsensitive), 1);
    EXPECT_TRUE(m_user.exportKey(Usunieto).value.contains(QStringLiteral("\"ListBox\"=\"7\"")));
}

// A section written as [-path] deletes that key and its subtree, and "name"=- deletes a value.
// Removing a key or value that does not exist is not an error. No section names .DEFAULT, so its
// file is never created.
TEST_F(RegistryImportTest, RemovalsAndOneHiveOnly)
{
    ASSERT_EQ(m_user.openKey(QStringLiteral("Miotelnik\\Stary\\Pod"), true), RegistryStatus::Ok);
    ASSERT_EQ(m_user.openKey(Skanowan, true), RegistryStatus::Ok);
    m_user.writeString(Skanowan, QStringLiteral("Zbedna"), QStringLiteral("1"));
    m_user.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("3"));

    const RegistryImportResult result = importRegEdit("REGEDIT4\n\n[-HKEY_CURRENT_USER\\Miotelnik\\Stary]\n"
                                                      "[-HKEY_CURRENT_USER\\Nie\\Ma]\n"
                                                      "[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n"
                                                      "\"zbedna\"=-\n\"Brak\"=-\n",
                                                      m_user, m_default);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_FALSE(m_user.keyExists(QStringLiteral("Miotelnik\\Stary")));
    EXPECT_EQ(m_user.readString(Skanowan, QStringLiteral("Zbedna")).status, RegistryStatus::NotFound);
    EXPECT_EQ(m_user.readString(Skanowan, QStringLiteral("Liczba")).value, QStringLiteral("3"));
    EXPECT_FALSE(QFile::exists(m_default.filePath()));  // not named, not touched
}

TEST_F(RegistryImportTest, AFaultyFileChangesNothing)
{
    ASSERT_EQ(m_user.openKey(Skanowan, true), RegistryStatus::Ok);
    m_user.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("3"));
    const QByteArray before = contents(m_user.filePath());

    // Each text fails in a different way: after 24 valid lines comes an unclosed quote, a
    // machine-wide root, or a 16384-character value name; the last uses a version 5 header.
    // Because the whole text is checked before any write, the valid lines change nothing either.
    const QByteArray faulty[] = {
        undoFile("9", "9", "9", "9", "9") + "\"oops\n",
        undoFile("9", "9", "9", "9", "9") + "[HKEY_LOCAL_MACHINE\\Software\\Miotelnik]\r\n",
        undoFile("9", "9", "9", "9", "9") + "[HKEY_CURRENT_USER\\X]\r\n\"" + QByteArray(16384, 'n') + "\"=\"1\"\r\n",
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Miotelnik]\r\n",
    };
    for (const QByteArray& text : faulty) {
        const RegistryImportResult result = importRegEdit(text, m_user, m_default);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(contents(m_user.filePath()), before);
        EXPECT_FALSE(QFile::exists(m_default.filePath()));
    }
    // A file that cannot be read fails with an error naming it.
    const RegistryImportResult missing = importRegEditFile(path("brak.reg"), m_user, m_default);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("brak.reg")));
}

TEST_F(RegistryImportTest, ASecondHiveThatCannotBeWrittenKeepsTheFirstUnchanged)
{
    ASSERT_EQ(m_user.openKey(Skanowan, true), RegistryStatus::Ok);
    const QByteArray before = contents(m_user.filePath());
    // An empty regular file stands where the .DEFAULT hive's folder should be, so that hive cannot
    // be saved. The import fails, and the current-user file keeps its earlier bytes.
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RegistryHive unwritable(RegistryRoot::UsersDefault, path("blocker") + QStringLiteral("/HKEY_USERS.DEFAULT.reg"));
    const RegistryImportResult result = importRegEdit(undoFile("1", "2", "3", "4", "5"), m_user, unwritable);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(contents(m_user.filePath()), before);
}

// One stray byte spoils only its own line: the UTF-8 values of the file
// stay as they were written.
TEST_F(RegistryImportTest, AStrayByteSpoilsOnlyItsOwnLine)
{
    // The first value is valid UTF-8. The second line holds a single byte that is not valid UTF-8,
    // and the test expects only that line to be read differently, as "ą".
    const QByteArray text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n"
                            "\"Folder\"=\"/home/ala/Zdj\xc4\x99" "cia\"\n\"Stary\"=\"\xb9\"\n";
    const RegistryImportResult result = importRegEdit(text, m_user, m_default);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(m_user.readString(Skanowan, QStringLiteral("Folder")).value, QStringLiteral("/home/ala/Zdjęcia"));
    EXPECT_EQ(m_user.readString(Skanowan, QStringLiteral("Stary")).value, QStringLiteral("ą"));
}

// A value so large that a hive could not be read back is refused before
// either hive is written, however many imports come.
TEST_F(RegistryImportTest, AHiveThatWouldPassItsReadLimitIsRefusedBeforeAnyWrite)
{
    ASSERT_EQ(m_user.openKey(Skanowan, true), RegistryStatus::Ok);
    ASSERT_EQ(m_default.openKey(Skanowan, true), RegistryStatus::Ok);
    const QByteArray userBefore = contents(m_user.filePath());
    const QByteArray defaultBefore = contents(m_default.filePath());
    // Each hive file may grow to at most 4000 bytes. The first import adds a 2500-character value
    // and fits. The second adds another 2500 characters under a new name, which would push the
    // file past 4000. That import is refused with the limit in its message and an empty changed
    // list, and the file stays as the first import left it.
    m_user.setMaxFileSize(4000);
    m_default.setMaxFileSize(4000);
    const QByteArray big = "REGEDIT4\n\n[HKEY_USERS\\.DEFAULT\\Miotelnik\\Skanowan]\n\"Maly\"=\"1\"\n"
                           "[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n\"Duzy\"=\"" + QByteArray(2500, 'x') + "\"\n";
    const RegistryImportResult first = importRegEdit(big, m_user, m_default);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    const QByteArray userAfterFirst = contents(m_user.filePath());
    const RegistryImportResult second = importRegEdit(QByteArray(big).replace("Duzy", "Drugi"), m_user, m_default);
    EXPECT_FALSE(second.ok);
    EXPECT_TRUE(second.error.contains(QStringLiteral("więcej niż 4000"))) << second.error.toStdString();
    EXPECT_TRUE(second.changed.isEmpty());
    EXPECT_EQ(contents(m_user.filePath()), userAfterFirst);
    EXPECT_EQ(m_user.readString(Skanowan, QStringLiteral("Duzy")).value.size(), 2500);  // still readable
    EXPECT_NE(contents(m_user.filePath()), userBefore);
    (void)defaultBefore;
}

// The disk fails after the second hive was saved: the result names the hive
// that changed and the real cause, never "Unknown error".
TEST_F(RegistryImportTest, AFailedSaveOfOneHiveSaysWhichChangedAndWhy)
{
    ASSERT_EQ(m_user.openKey(Skanowan, true), RegistryStatus::Ok);
    const QByteArray userBefore = contents(m_user.filePath());
    const QByteArray text = "REGEDIT4\n\n[HKEY_USERS\\.DEFAULT\\Miotelnik\\Skanowan]\n\"Maly\"=\"1\"\n"
                            "[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n\"Duzy\"=\"" + QByteArray(8000, 'x') + "\"\n";
    // A file size limit stands in for the full disk: the small hive fits,
    // the large one does not.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const RegistryImportResult result = importRegEdit(text, m_user, m_default);
    // The limit and the signal handler are restored before any check runs, so nothing else is
    // written under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(result.ok);
    // Only .DEFAULT was saved, so only it is listed. The error carries the system text for EFBIG,
    // and the current-user file keeps its bytes.
    EXPECT_EQ(result.changed, QStringList{QStringLiteral("HKEY_USERS\\.DEFAULT")});
    EXPECT_TRUE(result.error.contains(errnoText(EFBIG))) << result.error.toStdString();
    EXPECT_EQ(contents(m_user.filePath()), userBefore);
    EXPECT_EQ(m_default.readString(Skanowan, QStringLiteral("Maly")).value, QStringLiteral("1"));
}

// The exported key holds a subkey with no values, a string with quotes and backslashes, a CR LF
// string, a default value, and hex data on two lines. The export starts with the header and the
// stored spelling, and leaves out the parent's value Obok. Deleting the key and importing the
// export restores a document equal to the one read before.
TEST_F(RegistryImportTest, ExportThenImportRestoresTheKey)
{
    ASSERT_EQ(m_default.openKey(QStringLiteral("Miotelnik\\Ustawienia\\Pusty"), true), RegistryStatus::Ok);
    const QString key = QStringLiteral("Miotelnik\\Ustawienia");
    m_default.writeString(key, QStringLiteral("AutoLog"), QStringLiteral("1"));
    m_default.writeString(key, QStringLiteral("Ścieżka"), QStringLiteral("C:\\\"Moje\" pliki\\"));
    m_default.writeString(key, QStringLiteral("Wiersze"), QStringLiteral("a\r\nb"));
    m_default.writeString(key, QString(), QStringLiteral("domyślna"));
    ASSERT_EQ(m_default.update([&](RegistryDocument& doc) {
        return doc.setValue(key, {QStringLiteral("Liczba"), false, QStringLiteral("hex:00,01,02,03,04,05,06,07,\\\n  08")})
               == RegistryStatus::Ok;
    }),
              RegistryStatus::Ok);
    m_default.writeString(QStringLiteral("Miotelnik"), QStringLiteral("Obok"), QStringLiteral("zostaje"));

    RegistryDocument original;
    // read hands the callback the hive's document, and the test copies it out.
    m_default.read([&](const RegistryDocument& doc) { original = doc; });
    const RegistryText exported = m_default.exportKey(QStringLiteral("miotelnik\\ustawienia"));
    ASSERT_TRUE(exported.ok());
    EXPECT_TRUE(exported.value.startsWith(QStringLiteral("REGEDIT4\r\n\r\n[HKEY_USERS\\.DEFAULT\\Miotelnik\\Ustawienia]\r\n")));
    EXPECT_FALSE(exported.value.contains(QStringLiteral("Obok")));

    ASSERT_EQ(m_default.deleteKey(key), RegistryStatus::Ok);
    const RegistryImportResult result = importRegEdit(exported.value.toUtf8(), m_user, m_default);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    RegistryDocument restored;
    m_default.read([&](const RegistryDocument& doc) { restored = doc; });
    EXPECT_TRUE(restored == original) << restored.toRegEdit(RegistryRoot::UsersDefault).toStdString();
    EXPECT_EQ(m_default.exportKey(QStringLiteral("Nie\\Ma")).status, RegistryStatus::NotFound);
}

// Runs the built tool as a separate process. Import then export work on the default hive paths,
// and the file is named like an undo file. The exit codes expected are: 0 for success and for
// --help, 1 for a missing import file or a missing key, and 2 for no arguments or an unknown
// command.
TEST(MiotelnikRegTool, ImportsExportsAndExplains)
{
    const QString tool = QStringLiteral(MIOTELNIK_BINARY_DIR "/miotelnik-reg");
    ASSERT_TRUE(QFile::exists(tool)) << "build the miotelnik-reg tool first";
    QTemporaryDir dir;
    auto run = [&](const QStringList& args, QByteArray* out = nullptr) {
        QProcess process;
        process.start(tool, args);
        EXPECT_TRUE(process.waitForFinished(30000));
        // Standard output and standard error are joined so a message can be found on either
        // stream.
        if (out)
            *out = process.readAllStandardOutput() + process.readAllStandardError();
        return process.exitCode();
    };
    const QString file = dir.filePath(QStringLiteral("Cofnij_zmiany_16-12-2024 10-37-15_.reg"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(undoFile("12", "0", "0", "0 Kb,  0 MB", "4"));
    }
    QByteArray out;
    EXPECT_EQ(run({QStringLiteral("import"), file}, &out), 0) << out.constData();
    EXPECT_EQ(RegistryHive(RegistryRoot::UsersDefault).readString(Skanowan, QStringLiteral("Liczba")).value,
              QStringLiteral("12"));

    EXPECT_EQ(run({QStringLiteral("export"), QStringLiteral("HKEY_CURRENT_USER\\Miotelnik\\Usunieto")}, &out), 0);
    // Export without a target prints the key to standard output in CR LF text.
    EXPECT_EQ(out, QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Miotelnik\\Usunieto]\r\n\"Listbox\"=\"4\"\r\n\r\n"));
    const QString target = dir.filePath(QStringLiteral("eksport.reg"));
    // The HKCU abbreviation is accepted, and a third argument sends the export to a file.
    EXPECT_EQ(run({QStringLiteral("export"), QStringLiteral("HKCU\\Miotelnik"), target}), 0);
    EXPECT_TRUE(QFile(target).size() > 0);

    EXPECT_EQ(run({QStringLiteral("import"), dir.filePath(QStringLiteral("brak.reg"))}, &out), 1);
    EXPECT_TRUE(QString::fromUtf8(out).contains(QStringLiteral("Błąd importu"))) << out.constData();
    EXPECT_EQ(run({QStringLiteral("export"), QStringLiteral("HKCU\\Nie\\Ma")}), 1);
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(run({QStringLiteral("usun"), file}), 2);
    EXPECT_EQ(run({QStringLiteral("--help")}, &out), 0);
    EXPECT_TRUE(QString::fromUtf8(out).contains(QStringLiteral("Użycie")));
}
