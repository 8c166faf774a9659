/*
 * Tests RegistryHive, which keeps one RegistryDocument per root in a REGEDIT4 file. The fixture
 * points each test at a file in a temporary folder and gives helpers to read, write and stat it.
 * hive() builds a new object each time, so its reads cannot rely on state held by another hive
 * object. The tests cover default paths, creating on demand, keeping typed values, replacing the
 * file with owner-only access, update() as a single save that can be declined, two writers
 * serialized by a lock file, refusing corrupt files, and reporting I/O errors.
 */
#include "platform/RegistryHive.h"
#include "platform/SpecialFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <thread>

using namespace miotelnik;

namespace {

const QString Skanowan = QStringLiteral("Miotelnik\\Skanowan");

class RegistryHiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Named like the default current-user file, in a folder deleted after the test.
        m_path = m_dir.filePath(QStringLiteral("HKEY_CURRENT_USER.reg"));
    }

    QByteArray contents() const
    {
        QFile file(m_path);
        // A missing file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void put(const QByteArray& bytes)
    {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Tests use the inode to tell a file that was replaced from one that was rewritten in place,
    // and the mode bits to check access.
    struct stat status() const
    {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(m_path).constData(), &st), 0);
        return st;
    }

    RegistryHive hive() const { return RegistryHive(RegistryRoot::CurrentUser, m_path); }

    QTemporaryDir m_dir;
    QString m_path;
};

// Adds 1 to the decimal text of a value, the way the program counts scans.
RegistryStatus increment(RegistryHive& hive, const QString& key, const QString& name)
{
    // The read and the write happen in one update call, so no other writer can slip in between. A
    // value that is not decimal text makes the callback return false, which declines the change.
    // For example, "5" becomes "6".
    return hive.update([&](RegistryDocument& doc) {
        const RegistryText text = doc.readString(key, name);
        bool ok = false;
        const int value = text.value.toInt(&ok);
        return ok && doc.writeString(key, name, QString::number(value + 1)) == RegistryStatus::Ok;
    });
}

}  // namespace

// The default path is the settings folder plus a file name fixed per root, and a default-built
// hive uses the current-user root.
TEST_F(RegistryHiveTest, DefaultFilesLiveInTheSettingsFolder)
{
    EXPECT_EQ(RegistryHive::defaultPath(RegistryRoot::CurrentUser),
              folders::config() + QStringLiteral("/HKEY_CURRENT_USER.reg"));
    EXPECT_EQ(RegistryHive::defaultPath(RegistryRoot::UsersDefault),
              folders::config() + QStringLiteral("/HKEY_USERS.DEFAULT.reg"));
    EXPECT_EQ(RegistryHive().filePath(), RegistryHive::defaultPath(RegistryRoot::CurrentUser));
}

TEST_F(RegistryHiveTest, OpenExistingOrCreating)
{
    RegistryHive h = hive();
    EXPECT_EQ(h.openKey(Skanowan, false), RegistryStatus::NotFound);
    EXPECT_FALSE(QFile::exists(m_path));  // opening without creating writes nothing
    EXPECT_EQ(h.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("1")), RegistryStatus::NotFound);
    EXPECT_EQ(h.readString(Skanowan, QStringLiteral("Liczba")).status, RegistryStatus::NotFound);

    // Passing true creates the key with its parent. The second call then finds it despite
    // different case.
    EXPECT_EQ(h.openKey(Skanowan, true), RegistryStatus::Ok);
    EXPECT_EQ(h.openKey(QStringLiteral("miotelnik\\SKANOWAN"), false), RegistryStatus::Ok);
    EXPECT_TRUE(h.keyExists(QStringLiteral("Miotelnik")));
    EXPECT_EQ(h.openKey(QStringLiteral("A\\\\B"), true), RegistryStatus::InvalidName);

    EXPECT_EQ(h.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("5")), RegistryStatus::Ok);
    // A new object reading "5" shows the write reached the file.
    EXPECT_EQ(hive().readString(Skanowan, QStringLiteral("LICZBA")).value, QStringLiteral("5"));
    EXPECT_EQ(h.deleteValue(Skanowan, QStringLiteral("liczba")), RegistryStatus::Ok);
    EXPECT_EQ(h.readString(Skanowan, QStringLiteral("Liczba")).status, RegistryStatus::NotFound);
    EXPECT_EQ(h.deleteKey(QStringLiteral("Miotelnik")), RegistryStatus::Ok);
    EXPECT_FALSE(h.keyExists(Skanowan));
    // Deleting the last key leaves a file holding only the header and a blank line; the file is
    // not removed.
    EXPECT_EQ(contents(), QByteArray("REGEDIT4\n\n"));
}

// The file starts with CR LF endings and typed values. After an unrelated string write, the typed
// lines appear with LF endings and their original continuation indentation, so typed data is kept
// as written rather than reformatted.
TEST_F(RegistryHiveTest, OtherTypesAreKeptVerbatimAndRefused)
{
    const QByteArray typed = "\"Flaga\"=dword:0000002A\n"
                             "\"Lista\"=hex(7):41,00,\\\n"
                             "    42,00,00,00\n";
    put("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\r\n\"Liczba\"=dword:00000005\r\n"
        + QByteArray(typed).replace("\n", "\r\n"));
    RegistryHive h = hive();
    EXPECT_EQ(h.readString(Skanowan, QStringLiteral("Liczba")).status, RegistryStatus::WrongType);
    EXPECT_EQ(h.readString(Skanowan, QStringLiteral("Flaga")).status, RegistryStatus::WrongType);
    EXPECT_EQ(h.readString(Skanowan, QStringLiteral("Brak")).status, RegistryStatus::NotFound);

    ASSERT_EQ(h.writeString(Skanowan, QStringLiteral("Data"), QStringLiteral("16-12-2024")), RegistryStatus::Ok);
    EXPECT_TRUE(contents().contains(typed)) << contents().constData();
    // Overwriting a typed value with a string changes its type.
    ASSERT_EQ(h.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("6")), RegistryStatus::Ok);
    EXPECT_EQ(h.readString(Skanowan, QStringLiteral("Liczba")).value, QStringLiteral("6"));
}

// The file starts as 0644. After a save it is 0600 with a new inode, so the hive writes a new file
// and moves it over the old name. The folder check shows no temporary file remains, only the hive
// and its lock.
TEST_F(RegistryHiveTest, SavesAtomicallyWithOwnerOnlyAccess)
{
    put("REGEDIT4\n\n[HKEY_CURRENT_USER\\Miotelnik]\n\"Autor\"=\"x\"\n");
    ASSERT_EQ(::chmod(QFile::encodeName(m_path).constData(), 0644), 0);
    const ino_t before = status().st_ino;

    RegistryHive h = hive();
    ASSERT_EQ(h.writeString(QStringLiteral("Miotelnik"), QStringLiteral("Autor"), QStringLiteral("y")),
              RegistryStatus::Ok);
    const struct stat after = status();
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    EXPECT_NE(after.st_ino, before);  // a new file took the old one's name
    EXPECT_EQ(contents(), QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Miotelnik]\n\"Autor\"=\"y\"\n\n"));
    // Nothing is left beside the hive but its lock.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("HKEY_CURRENT_USER.reg"), QStringLiteral("HKEY_CURRENT_USER.reg.lock")}));

    // Writing what is already there leaves the file alone.
    ASSERT_EQ(h.writeString(QStringLiteral("miotelnik"), QStringLiteral("AUTOR"), QStringLiteral("y")),
              RegistryStatus::Ok);
    // The same data under other spellings of key and name counts as no change, so the file keeps
    // its inode.
    EXPECT_EQ(status().st_ino, after.st_ino);
}

// update returns Ok even when the callback declines, and then nothing is saved. When the callback
// accepts, both writes land in the same save.
TEST_F(RegistryHiveTest, UpdateIsOneTransaction)
{
    RegistryHive h = hive();
    ASSERT_EQ(h.openKey(Skanowan, true), RegistryStatus::Ok);
    const QByteArray saved = contents();
    // Declined: nothing is saved, even what was changed.
    EXPECT_EQ(h.update([](RegistryDocument& doc) {
        doc.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("1"));
        return false;
    }),
              RegistryStatus::Ok);
    EXPECT_EQ(contents(), saved);

    ASSERT_EQ(h.update([](RegistryDocument& doc) {
        return doc.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("0")) == RegistryStatus::Ok
               && doc.writeString(Skanowan, QStringLiteral("Data"), QStringLiteral("0")) == RegistryStatus::Ok;
    }),
              RegistryStatus::Ok);
    EXPECT_EQ(h.readString(Skanowan, QStringLiteral("Data")).value, QStringLiteral("0"));
    EXPECT_EQ(increment(h, Skanowan, QStringLiteral("Liczba")), RegistryStatus::Ok);
    EXPECT_EQ(h.readString(Skanowan, QStringLiteral("Liczba")).value, QStringLiteral("1"));
}

// Starting at 5, two workers each add 1 a hundred times: 5 + 200 = 205. Any lost update would
// leave less.
TEST_F(RegistryHiveTest, TwoWritersNeverLoseAnUpdate)
{
    {
        RegistryHive h = hive();
        ASSERT_EQ(h.openKey(Skanowan, true), RegistryStatus::Ok);
        ASSERT_EQ(h.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("5")), RegistryStatus::Ok);
    }
    // Each thread has its own hive object and lock descriptor, as two running
    // copies of the program would.
    auto worker = [this](int* failures) {
        RegistryHive h = hive();
        for (int i = 0; i < 100; ++i) {
            // Each increment re-reads under the lock; the read after it fails if it meets a partly
            // written file.
            if (increment(h, Skanowan, QStringLiteral("Liczba")) != RegistryStatus::Ok)
                ++*failures;
            // Readers never see a half-written file.
            if (!h.readString(Skanowan, QStringLiteral("Liczba")).ok())
                ++*failures;
        }
    };
    int failuresA = 0;
    int failuresB = 0;
    std::thread a(worker, &failuresA);
    std::thread b(worker, &failuresB);
    a.join();
    b.join();
    EXPECT_EQ(failuresA + failuresB, 0);
    EXPECT_EQ(hive().readString(Skanowan, QStringLiteral("Liczba")).value, QStringLiteral("205"));
}

// The cases are bytes that are not REGEDIT4, a version 5 header, an unclosed quote, a root this
// hive does not hold, and the other hive's root. Reading, creating and writing all return Corrupt,
// lastError names the file, and the bytes on disk stay exactly as they were.
TEST_F(RegistryHiveTest, CorruptFilesAreReportedAndNeverOverwritten)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"garbage", "\x01\x02garbage\xff"},
        {"version 5", "Windows Registry Editor Version 5.00\r\n"},
        {"bad line", "REGEDIT4\n[HKEY_CURRENT_USER\\Miotelnik]\n\"Liczba\"=\"5\n"},
        {"foreign root", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Miotelnik]\n"},
        {"other hive", "REGEDIT4\n[HKEY_USERS\\.DEFAULT\\Miotelnik]\n"},
    };
    for (const Case& c : cases) {
        put(c.bytes);
        RegistryHive h = hive();
        EXPECT_EQ(h.readString(Skanowan, QStringLiteral("Liczba")).status, RegistryStatus::Corrupt) << c.what;
        EXPECT_EQ(h.openKey(Skanowan, true), RegistryStatus::Corrupt) << c.what;
        EXPECT_EQ(h.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("1")), RegistryStatus::Corrupt);
        EXPECT_TRUE(h.lastError().contains(m_path)) << h.lastError().toStdString();
        EXPECT_EQ(contents(), c.bytes) << c.what;
    }
    put("REGEDIT4\n[HKEY_CURRENT_USER\\Miotelnik]\n\"Liczba\"=\"5\n");
    RegistryHive h = hive();
    h.readString(Skanowan, QStringLiteral("Liczba"));
    EXPECT_TRUE(h.lastError().contains(QStringLiteral("Wiersz 3"))) << h.lastError().toStdString();
}

TEST_F(RegistryHiveTest, EmptyOrMissingFileIsAnEmptyHive)
{
    // An empty file reads like a missing one. The first key created writes a full file with its
    // header.
    put("");
    EXPECT_FALSE(hive().keyExists(QStringLiteral("Miotelnik")));
    RegistryHive h = hive();
    EXPECT_EQ(h.openKey(QStringLiteral("Miotelnik"), true), RegistryStatus::Ok);
    EXPECT_EQ(contents(), QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Miotelnik]\n\n"));
}

TEST_F(RegistryHiveTest, UnwritablePlaceIsAnIoError)
{
    // The hive's parent path is a regular file, so the hive cannot be written there; the open
    // fails with IoError and a message is set.
    put("not a folder");
    RegistryHive h(RegistryRoot::CurrentUser, m_path + QStringLiteral("/HKEY_CURRENT_USER.reg"));
    EXPECT_EQ(h.openKey(Skanowan, true), RegistryStatus::IoError);
    EXPECT_FALSE(h.lastError().isEmpty());
}
