// The ignore list: its file, the pass after a scan and the list edits.

#include "cleanup/IgnoreList.h"
#include "platform/NativeName.h"
#include "platform/SpecialFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>
#include <unistd.h>

using namespace miotelnik;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace

TEST(IgnorePass, OneEntryDropsOneRow)
{
    const QStringList rows{"/home/ania/tmp/a.tmp", "/home/ania/tmp/b.tmp", "/home/ania/tmp/a.tmp"};

    const IgnorePassResult one = ignorePass(rows, {"/home/ania/tmp/a.tmp"});
    EXPECT_EQ(one.kept, (QStringList{"/home/ania/tmp/b.tmp", "/home/ania/tmp/a.tmp"}));
    EXPECT_EQ(one.ignoredCountText(), "1 plików");
    EXPECT_EQ(one.foundCountText(), "2 plików");

    const IgnorePassResult two = ignorePass(rows, {"/home/ania/tmp/a.tmp", "/home/ania/tmp/a.tmp"});
    EXPECT_EQ(two.kept, QStringList{"/home/ania/tmp/b.tmp"});
    EXPECT_EQ(two.ignoredCountText(), "2 plików");
    EXPECT_EQ(two.foundCountText(), "1 plików");
}

TEST(IgnorePass, ComparesPathsExactly)
{
    // Two spellings are two files here: only the exact text is ignored.
    const QStringList rows{"/tmp/A.TMP", "/tmp/a.tmp", "/tmp/a.tmp ", "/tmp//a.tmp"};
    const IgnorePassResult result = ignorePass(rows, {"/tmp/a.tmp", "/tmp/Zażółć.tmp"});
    EXPECT_EQ(result.kept, (QStringList{"/tmp/A.TMP", "/tmp/a.tmp ", "/tmp//a.tmp"}));
    EXPECT_EQ(result.ignored(), 1);
}

TEST(IgnorePass, EmptyListsAndUnusedEntries)
{
    EXPECT_EQ(ignorePass({}, {"/x"}).ignoredCountText(), "0 plików");
    const IgnorePassResult none = ignorePass({"/a", "/b"}, {});
    EXPECT_EQ(none.kept, (QStringList{"/a", "/b"}));
    EXPECT_EQ(none.ignoredCountText(), "0 plików");
    EXPECT_EQ(ignorePass({"/a", "", "/b"}, {""}).kept, (QStringList{"/a", "/b"}));
}

TEST(IgnoreListCommands, CheckedRowsJoinLastFirst)
{
    const QStringList rows{"/r/1.tmp", "/r/2.tmp", "/r/3.tmp"};
    const CheckedRowsTaken taken = takeCheckedRows(rows, {true, false, true});
    EXPECT_EQ(taken.added, (QStringList{"/r/3.tmp", "/r/1.tmp"}));
    EXPECT_EQ(taken.removed, (QList<qsizetype>{2, 0}));
    EXPECT_EQ(taken.leftCountText(), "1 plików");

    const CheckedRowsTaken nothing = takeCheckedRows(rows, {false, false, false});
    EXPECT_TRUE(nothing.added.isEmpty());
    EXPECT_EQ(nothing.leftCountText(), "3 plików");
}

TEST(IgnoreListCommands, OwnEntry)
{
    const QStringList entries{"/home/ania/a.tmp"};
    EXPECT_EQ(ownEntryOutcome(entries, ""), OwnEntryOutcome::Empty);
    EXPECT_EQ(ownEntryOutcome(entries, "/home/ania/a.tmp"), OwnEntryOutcome::AlreadyListed);
    EXPECT_EQ(ownEntryOutcome(entries, "/home/ania/A.tmp"), OwnEntryOutcome::Added);  // another file here
    EXPECT_EQ(ownEntryOutcome(entries, "nie ścieżka"), OwnEntryOutcome::Added);       // any text is taken
    EXPECT_EQ(ownEntryOutcome({}, " "), OwnEntryOutcome::Added);
}

TEST(IgnoreListFileFormat, LineEndsAndEncodings)
{
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {}},
        {"/a\r\n/b\r\n", {"/a", "/b"}},
        {"/a\n/b\n", {"/a", "/b"}},
        {"/a\r/b\r", {"/a", "/b"}},
        {"/a\r\n/b", {"/a", "/b"}},               // a last line without a break is an entry
        {"/a\n\n/b\r\n\r\n", {"/a", "", "/b", ""}},  // empty lines are entries
        {"\r\n", {""}},
        {"\n\r", {"", ""}},                        // LF then a lone CR: two breaks
        {" /a \t\r\n", {" /a \t"}},                // nothing trimmed
        {"/b\r\n/a\r\n/b\r\n", {"/b", "/a", "/b"}},   // nor sorted nor made unique
        {"/home/ania/za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87.tmp\r\n", {"/home/ania/zażółć.tmp"}},
        {"C:\\Temp\\za\xbf\xf3\xb3\xe6.tmp\r\n\xa3\xf3\x64\x9f.log\n", {"C:\\Temp\\zażółć.tmp", "Łódź.log"}},
    };
    for (const auto& [bytes, entries] : cases)
        EXPECT_EQ(ignoreListEntriesFromBytes(bytes), entries) << bytes.toStdString();

    EXPECT_EQ(ignoreListBytes({}), QByteArray());
    EXPECT_EQ(ignoreListBytes({"/a", "", "/zażółć"}), QByteArray("/a\r\n\r\n/za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\r\n"));
}

TEST(IgnoreListFileStore, MissingFileIsCreatedEmpty)
{
    const QString path = ignoreListPath(folders::programData());
    EXPECT_TRUE(path.endsWith("/miotelnik/ignoral.dat"));
    QFile::remove(path);

    IgnoreListFile file(path);
    const IgnoreListFile::Loaded loaded = file.load();
    ASSERT_TRUE(loaded.entries);
    EXPECT_TRUE(loaded.entries->isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);

    EXPECT_FALSE(file.save({"/home/ania/a.tmp", "/home/ania/b.tmp"}));
    EXPECT_EQ(fileBytes(path), "/home/ania/a.tmp\r\n/home/ania/b.tmp\r\n");
    EXPECT_FALSE(file.save({}));
    EXPECT_EQ(fileBytes(path), "");
    QFile::remove(path);
}

TEST(IgnoreListFileStore, RoundTripOfAWindowsFile)
{
    QTemporaryDir dir;
    const QString path = ignoreListPath(dir.path());
    writeBytes(path, "C:\\Temp\\za\xbf\xf3\xb3\xe6.tmp\r\n/a\n");
    IgnoreListFile file(path);
    const IgnoreListFile::Loaded loaded = file.load();
    ASSERT_TRUE(loaded.entries);
    EXPECT_EQ(*loaded.entries, (QStringList{"C:\\Temp\\zażółć.tmp", "/a"}));
    // A line the program did not change goes back with its own bytes; new
    // entries are UTF-8; CR LF throughout.
    EXPECT_FALSE(file.save(*loaded.entries + QStringList{"/zażółć"}));
    EXPECT_EQ(fileBytes(path), "C:\\Temp\\za\xbf\xf3\xb3\xe6.tmp\r\n/a\r\n/za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\r\n");
}

// One stray byte makes only its own line windows-1250: the UTF-8 entries
// keep matching and go back to the file unchanged.
TEST(IgnoreListFileStore, AStrayByteSpoilsOnlyItsOwnLine)
{
    QTemporaryDir dir;
    const QString path = ignoreListPath(dir.path());
    const QByteArray bytes = "/home/ania/Zdj\xc4\x99" "cia/a.tmp\r\n/home/ania/stray\xb9.tmp\r\n";
    writeBytes(path, bytes);
    IgnoreListFile file(path);
    const IgnoreListFile::Loaded loaded = file.load();
    ASSERT_TRUE(loaded.entries);
    EXPECT_EQ(*loaded.entries, (QStringList{"/home/ania/Zdjęcia/a.tmp", "/home/ania/strayą.tmp"}));
    const IgnorePassResult pass = ignorePass({"/home/ania/Zdjęcia/a.tmp", "/home/ania/b.tmp"}, *loaded.entries);
    EXPECT_EQ(pass.kept, QStringList{"/home/ania/b.tmp"});
    EXPECT_FALSE(file.save(*loaded.entries));
    EXPECT_EQ(fileBytes(path), bytes);
}

// A file whose name is not UTF-8, added to the list from the results, is
// stored with its bytes and still ignored after the list is read again.
TEST(IgnoreListFileStore, ANameThatIsNotUtf8StaysIgnored)
{
    QTemporaryDir dir;
    const QString path = ignoreListPath(dir.path());
    const QString row = nativeName("/home/ania/caf\xe9.tmp");
    IgnoreListFile file(path);
    ASSERT_TRUE(file.load().entries);
    EXPECT_FALSE(file.save({row}));
    EXPECT_EQ(fileBytes(path), "/home/ania/caf\xe9.tmp\r\n");
    IgnoreListFile again(path);
    const IgnoreListFile::Loaded loaded = again.load();
    ASSERT_TRUE(loaded.entries);
    EXPECT_TRUE(ignorePass({row}, *loaded.entries, &again.decoded()).kept.isEmpty());
}

// Entries added to the file since the window read it stay; the window's
// removals and additions apply.
TEST(IgnoreListFileStore, SaveMergesWithWhatOthersAdded)
{
    QTemporaryDir dir;
    const QString path = ignoreListPath(dir.path());
    writeBytes(path, "/a\r\n/b\r\n");
    IgnoreListFile file(path);
    ASSERT_TRUE(file.load().entries);
    writeBytes(path, "/a\r\n/b\r\n/c\r\n");  // a second window, an editor
    EXPECT_FALSE(file.save({"/b", "/d"}));
    EXPECT_EQ(fileBytes(path), "/b\r\n/c\r\n/d\r\n");
    // Unchanged by others: the window's list as it stands, in its order.
    EXPECT_FALSE(file.save({"/d", "/c"}));
    EXPECT_EQ(fileBytes(path), "/d\r\n/c\r\n");

    const std::tuple<QStringList, QStringList, QStringList, QStringList> cases[] = {
        // base, the window's entries, the file now, merged
        {{"/a", "/a"}, {"/a"}, {"/a", "/a", "/x"}, {"/a", "/x"}},  // one of two copies removed
        {{"/a"}, {}, {"/x", "/a"}, {"/x"}},
        {{}, {"/n"}, {"/x"}, {"/x", "/n"}},
        {{"/a"}, {"/a", "/n"}, {"/a"}, {"/a", "/n"}},
    };
    for (const auto& [base, entries, now, merged] : cases)
        EXPECT_EQ(mergedIgnoreList(base, entries, now), merged) << now.join(' ').toStdString();
}

TEST(IgnoreListFileStore, AnUnreadListIsNeverSavedOverTheStoredOne)
{
    QTemporaryDir dir;
    const QString path = ignoreListPath(dir.path());
    writeBytes(path, "/keep/me\r\n");

    IgnoreListFile notRead(path);
    EXPECT_FALSE(notRead.save({}));  // nothing done, nothing to report
    EXPECT_EQ(fileBytes(path), "/keep/me\r\n");

    if (::geteuid() != 0) {  // root reads every file
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        IgnoreListFile unreadable(path);
        const IgnoreListFile::Loaded loaded = unreadable.load();
        EXPECT_FALSE(loaded.entries);
        EXPECT_TRUE(loaded.error.message.contains("ignoral.dat")) << loaded.error.message.toStdString();
        EXPECT_FALSE(unreadable.save({}));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(fileBytes(path), "/keep/me\r\n");
    }

    // A folder where the file should be cannot be read as a list.
    const QString folderPath = ignoreListPath(dir.filePath("inny"));
    ASSERT_TRUE(QDir().mkpath(folderPath));
    IgnoreListFile folder(folderPath);
    const IgnoreListFile::Loaded loaded = folder.load();
    EXPECT_FALSE(loaded.entries);
    EXPECT_TRUE(loaded.error.message.contains("ignoral.dat")) << loaded.error.message.toStdString();
    EXPECT_FALSE(folder.loaded());
}

TEST(IgnoreListFileStore, FileThatCannotBeCreatedOrWritten)
{
    QTemporaryDir dir;
    // The data folder is a plain file: the list can be neither created nor
    // kept. Reported at start, and not loaded, so the exit does not try (and
    // fail, and report) again.
    const QString blocked = dir.filePath("plik");
    writeBytes(blocked, "x");
    IgnoreListFile missing(ignoreListPath(blocked));
    const IgnoreListFile::Loaded loaded = missing.load();
    EXPECT_FALSE(loaded.entries);
    EXPECT_FALSE(loaded.error.message.isEmpty());
    EXPECT_FALSE(missing.loaded());

    // Loaded, then its folder went away: the save says why and leaves no file.
    const QString folder = dir.filePath("dane");
    ASSERT_TRUE(QDir().mkpath(folder));
    IgnoreListFile stored(ignoreListPath(folder));
    ASSERT_TRUE(stored.load().entries);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    writeBytes(folder, "x");
    const std::optional<FileError> error = stored.save({"/a", "/b"});
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.contains("ignoral.dat")) << error->message.toStdString();
    EXPECT_EQ(fileBytes(folder), "x");
}

TEST(IgnoreListTexts, ClearQuestion)
{
    const MessageRequest request = clearIgnoreListRequest();
    EXPECT_EQ(request.title, "Miotelnik" + QString(27, ' '));
    EXPECT_EQ(request.text, "Czy napewno chcesz usunąć całą listę ignorowanych plików ?");
    EXPECT_EQ(request.icon, PromptIcon::Warning);
    EXPECT_EQ(request.buttons, PromptButton::Yes | PromptButton::No);
}
