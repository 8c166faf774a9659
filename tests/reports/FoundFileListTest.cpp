// Found-file list files: saving, the reading rules and the encodings.

#include "ReportsSamples.h"
#include "support/Scripted.h"

#include "platform/NativeName.h"
#include "reports/FoundFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Rows shared by these tests: plain ASCII, Polish letters with blanks, and a name holding '[',
// ']', '&', '=' and '~'.
const QStringList threeRows = {"/home/ola/a.tmp", QString::fromUtf8("/home/ola/zażółć gęślą.bak"),
                               "/tmp/[x] & y=1.~mp"};

}  // namespace

TEST(FoundFileList, SaveAndLoadRoundTrips)
{
    struct Case {
        QStringList rows;
        const char* fixture;
    };
    // The empty list has its own expected file and must load back as no rows, not as one empty
    // row.
    const Case cases[] = {{{}, "list-empty.mff"}, {threeRows, "list-three-rows.mff"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        QTemporaryDir dir;
        // listFilePath appends ".mff", so the file lands at wyniki.mff, the name checked below.
        const QString path = listFilePath(dir.path() + "/wyniki");
        // saveFoundFileList answers an error only on failure, so an empty answer means the list
        // was saved.
        EXPECT_FALSE(saveFoundFileList(path, c.rows));
        expectSameBytes(fileBytes(dir.path() + "/wyniki.mff"), fixtureBytes(c.fixture));
        const LoadedList loaded = loadFoundFileList(path);
        ASSERT_TRUE(loaded.rows);
        EXPECT_EQ(*loaded.rows, c.rows);
        // rowCountText puts "plików" after any count, here 0 and 3.
        EXPECT_EQ(rowCountText(loaded.rows->size()),
                  QString::number(c.rows.size()) + QString::fromUtf8(" plików"));
    }
}

TEST(FoundFileList, ExtensionIsAlwaysAppendedOnSave)
{
    QTemporaryDir dir;
    const QString chosen = dir.path() + "/wyniki.mff";
    // Saving straight under the chosen name, without listFilePath, makes wyniki.mff holding the
    // one row.
    EXPECT_FALSE(saveFoundFileList(chosen, {"stary"}));  // an existing wyniki.mff
    // The suffix is appended even to a name that already ends in ".mff".
    EXPECT_EQ(listFilePath(chosen), dir.path() + "/wyniki.mff.mff");
    EXPECT_FALSE(saveFoundFileList(listFilePath(chosen), threeRows));
    // The first file still holds its single row with its CR LF ending, because the second save
    // went only to wyniki.mff.mff.
    EXPECT_EQ(fileBytes(chosen), "stary\r\n");
    expectSameBytes(fileBytes(dir.path() + "/wyniki.mff.mff"), fixtureBytes("list-three-rows.mff"));
}

TEST(FoundFileList, FilesFromElsewhereLoad)
{
    struct Case {
        const char* fixture;
        QStringList rows;
    };
    // One file ends its lines with LF only and the other holds windows-1250 text; both load as the
    // listed rows.
    const Case cases[] = {
        {"list-lf-only.mff", threeRows},
        {"list-windows-1250.mff",
         {QString::fromUtf8("C:\\Windows\\Temp\\zażółć.tmp"),
          QString::fromUtf8("D:\\Kopie\\ŚWIĘTA ŁÓDŹ.bak")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const LoadedList loaded = loadFoundFileList(fixturePath(c.fixture));
        ASSERT_TRUE(loaded.rows);
        EXPECT_EQ(*loaded.rows, c.rows);
    }
}

// One stray byte spoils only its own line: a line made on Windows is
// windows-1250, while a row whose name is not UTF-8 is saved with its exact
// bytes and, the file being there, loaded back as the same row.
TEST(FoundFileList, EachLineIsDecodedOnItsOwn)
{
    // The first line is valid UTF-8 and decodes as such. The second is not, and, as the expected
    // rows show, it is read as windows-1250 without spoiling the first.
    const QByteArray bytes = "/home/ola/Zdj\xc4\x99" "cia/a.tmp\r\nC:\\Temp\\\xb9.tmp\r\n";
    EXPECT_EQ(listRowsFromBytes(bytes),
              (QStringList{QStringLiteral("/home/ola/Zdjęcia/a.tmp"), QStringLiteral("C:\\Temp\\ą.tmp")}));

    QTemporaryDir dir;
    // The temporary folder's path in its local 8-bit form, to which raw name bytes are appended.
    const QByteArray root = QFile::encodeName(dir.path());
    // A folder and two files whose names are not UTF-8 are made on disk, so the saved list has to
    // keep their exact bytes.
    ASSERT_TRUE(makeFolders(nativeName(root + "/dir\xff")));
    const QByteArray names[] = {root + "/caf\xe9.tmp", root + "/dir\xff/\xb9 x.tmp"};
    for (const QByteArray& name : names)
        ASSERT_EQ(::close(openNative(nativeName(name), O_WRONLY | O_CREAT)), 0);
    // Two names that exist on disk, one UTF-8 row, and a non-UTF-8 name with no file behind it.
    const QStringList rows = {nativeName(names[0]), nativeName(names[1]), QStringLiteral("/home/ola/Zdjęcia/a.tmp"),
                              nativeName(root + "/gone\xb9.tmp")};
    const QString path = listFilePath(dir.path() + "/wyniki");
    EXPECT_FALSE(saveFoundFileList(path, rows));
    // Each row is saved as its own bytes, the UTF-8 row as UTF-8, and each is ended by CR LF.
    EXPECT_EQ(fileBytes(path), names[0] + "\r\n" + names[1] + "\r\n/home/ola/Zdj\xc4\x99" "cia/a.tmp\r\n" + root
                                   + "/gone\xb9.tmp\r\n");
    const LoadedList loaded = loadFoundFileList(path);
    // The first three rows come back equal. Only the missing file's row is read as windows-1250,
    // so it differs from what was saved.
    ASSERT_TRUE(loaded.rows);
    // A file that is not there any more: read as a line made on Windows.
    EXPECT_EQ(*loaded.rows, QStringList(rows.mid(0, 3)) << dir.path() + QStringLiteral("/goneą.tmp"));
    // The raw names are removed through the native calls before the temporary folder cleans up.
    for (const QByteArray& name : names)
        EXPECT_EQ(removeNative(nativeName(name)), 0);  // QTemporaryDir cannot remove them
    EXPECT_EQ(::rmdir(root + "/dir\xff"), 0);
}

TEST(FoundFileList, LineEndsAndNul)
{
    struct Case {
        QByteArray bytes;
        QStringList rows;
    };
    // CR, LF and CR LF each end a line. "\r\r\n" is a CR followed by a CR LF, so it makes an empty
    // row, while "\n\r" counts as two ends. A last line end adds no row, and text after the last
    // end is still a row. A NUL ends the reading: "b\0c" gives "b", "d" is never reached, and a
    // leading NUL gives no rows. The NUL cases pass their length, since the literal would
    // otherwise stop at the NUL.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\r\n\r\n", {"a", "", "b", ""}},
        {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {QByteArray("a\r\nb\0c\r\nd\r\n", 11), {"a", "b"}},
        {QByteArray("\0a\r\n", 4), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(listRowsFromBytes(c.bytes), c.rows);
    }
}

TEST(FoundFileList, UnreadableFileIsReportedAndGivesNoRows)
{
    QTemporaryDir dir;
    // A missing file and a folder both count as unreadable.
    const QString cases[] = {dir.path() + "/brak.mff", dir.path()};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        const LoadedList loaded = loadFoundFileList(path);
        EXPECT_FALSE(loaded.rows);
        EXPECT_TRUE(loaded.error.message.startsWith(QString::fromUtf8("Nie można odczytać pliku")))
            << loaded.error.message.toStdString();
    }
}

TEST(FoundFileList, TooLargeFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/duzy.mff";
    // One row of 100 'a' plus CR LF is 102 bytes. A limit of 50 refuses it and a limit of 102
    // reads it, so a file exactly at the limit is read.
    EXPECT_FALSE(saveFoundFileList(path, {QString(100, 'a')}));
    const ReadBytes read = readFileBytes(path, 50);
    EXPECT_FALSE(read.bytes);
    EXPECT_TRUE(read.error.message.contains(QString::fromUtf8("za duży")));
    EXPECT_TRUE(readFileBytes(path, 102).bytes);
}

TEST(FoundFileList, UnwritableFileIsReported)
{
    QTemporaryDir dir;
    // The folder brak does not exist; the message names the file with its appended suffix.
    const auto error = saveFoundFileList(listFilePath(dir.path() + "/brak/wyniki"), threeRows);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.contains("wyniki.mff"));
}

TEST(FoundFileList, Commands)
{
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // Save and open dialogs take these answers in call order, with std::nullopt standing for a
    // cancel: save to wyniki, cancel, load wyniki.mff, cancel, load a missing file, then save into
    // a missing folder.
    prompts.fileAnswers = {dir.path() + "/wyniki", std::nullopt, dir.path() + "/wyniki.mff",
                           std::nullopt, dir.path() + "/brak.mff", dir.path() + "/brak/x"};

    const ListSaveResult saved = saveListCommand(prompts, threeRows);
    EXPECT_EQ(saved.path, dir.path() + "/wyniki.mff");
    EXPECT_FALSE(saved.error);
    const ListSaveResult saveCancelled = saveListCommand(prompts, threeRows);
    // A cancel gives neither a path nor an error.
    EXPECT_FALSE(saveCancelled.path || saveCancelled.error);

    const ListLoadResult loaded = loadListCommand(prompts);
    EXPECT_EQ(loaded.rows, threeRows);
    EXPECT_FALSE(loaded.error);
    const ListLoadResult loadCancelled = loadListCommand(prompts);
    EXPECT_FALSE(loadCancelled.rows || loadCancelled.error);
    const ListLoadResult loadFailed = loadListCommand(prompts);
    EXPECT_FALSE(loadFailed.rows);
    EXPECT_TRUE(loadFailed.error);

    const ListSaveResult saveFailed = saveListCommand(prompts, threeRows);
    EXPECT_FALSE(saveFailed.path);
    EXPECT_TRUE(saveFailed.error);

    // Cancelled and failed commands still showed their dialogs, giving three saves and three
    // opens.
    ASSERT_EQ(prompts.saveDialogs.size(), 3u);
    EXPECT_EQ(prompts.saveDialogs[0].title, QString::fromUtf8("Zapisz listę"));
    EXPECT_EQ(prompts.saveDialogs[0].filter, "Miotelnik Find Files - *.MFF|*.mff");
    // The dialog is asked for no default suffix, yet the path saved above ends in ".mff".
    EXPECT_EQ(prompts.saveDialogs[0].defaultSuffix, "");
    ASSERT_EQ(prompts.openDialogs.size(), 3u);
    EXPECT_EQ(prompts.openDialogs[0].title, QString::fromUtf8("Wczytaj listę wyszukanych plików"));
    EXPECT_EQ(prompts.openDialogs[0].filter, prompts.saveDialogs[0].filter);
}
