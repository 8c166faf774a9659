// Undo of a whole cleaning through the deletion bookkeeping: what a removal
// took comes back byte for byte with its mode, times, extended attributes and
// hard links; a file that appeared since is kept and named; a file changed
// after it was packed is not removed; a cleaning that does not fit is refused
// before anything goes; the Trash gives its files back; unfinished records go
// at the next start and old ones are pruned.

#include "backup/BackupFile.h"
#include "cleanup/Deletion.h"
#include "cleanup/UndoStore.h"
#include "platform/NativeName.h"
#include "platform/OpenFiles.h"
#include "support/DeepTree.h"
#include "support/VariedTree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Each test gets a freshly built varied tree, a state snapshot taken before anything is removed,
// and its own UndoStore inside the temporary folder, so records from one test never meet
// another's.
class Undo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The root is kept as bytes, because the tree holds a name that is not UTF-8.
        m_root = nativeBytes(m_dir.path()) + "/drzewo";
        // makeVariedTree reports whether user extended attributes could be set. expectTreeBack
        // only logs when they could not.
        m_attributes = makeVariedTree(m_root);
        m_before = snapshot(m_root);
        m_store = std::make_unique<UndoStore>(m_dir.path() + QStringLiteral("/magazyn"));
    }

    QList<UndoTarget> targets() const
    {
        QList<UndoTarget> list;
        for (const QByteArray& name : variedNames())
            list.append({nativeName(m_root + '/' + name), {nativeName(m_root), {}}});
        return list;
    }

    // Removes every file of the tree as a delete command does.
    void clean(FoundFiles::Mode mode = FoundFiles::Mode::Delete, UndoLimits limits = {})
    {
        FoundFiles files(mode);
        // recordForUndo must succeed before any removal, because it packs the targets into the
        // store that undo later reads.
        ASSERT_EQ(files.recordForUndo(*m_store, limits, targets(), nativeName(m_root), QStringLiteral("test")),
                  FoundFiles::UndoStart::Recorded);
        for (const UndoTarget& target : targets())
            EXPECT_EQ(files.remove(target.path, &target.origin, OpenFiles()).outcome, DeleteOutcome::Deleted)
                << displayName(target.path).toStdString();
        // finishUndo closes the record, and its result must not be empty once files were removed.
        EXPECT_FALSE(files.finishUndo().isEmpty());
    }

    void expectTreeBack()
    {
        const auto after = snapshot(m_root);
        for (const QByteArray& name : variedNames()) {
            EXPECT_EQ(after.value(name), m_before.value(name)) << name.constData();
            // The access time in nanoseconds is compared explicitly, in addition to the whole
            // state.
            EXPECT_EQ(after.value(name).accessedNs, m_before.value(name).accessedNs) << name.constData();
        }
        // After restore, both names must share one inode rather than become two copies.
        EXPECT_EQ(after.value("twardy-1.tmp").inode, after.value("twardy-2.tmp").inode) << "the hard link came apart";
        if (!m_attributes)
            GTEST_LOG_(INFO) << "no user extended attributes on this file system: not compared";
    }

    // QDir cannot remove a name that is not UTF-8: it goes by its bytes.
    void TearDown() override { ::unlink((m_root + "/nie-utf8-\xff\xfe.tmp").constData()); }

    QTemporaryDir m_dir;
    QByteArray m_root;
    bool m_attributes = false;
    QMap<QByteArray, FileState> m_before;
    std::unique_ptr<UndoStore> m_store;
};

}  // namespace

TEST_F(Undo, PutsEveryRemovedFileBackAsItWas)
{
    clean();
    for (const QByteArray& name : variedNames())
        EXPECT_FALSE(present(m_root + '/' + name)) << name.constData();
    // Folders emptied by the cleaning may go too: undo makes them again.
    ASSERT_TRUE(QDir(m_dir.path() + QStringLiteral("/drzewo/głęboko")).removeRecursively());

    // One cleaning gives exactly one record, carrying the file count, folder and how text passed
    // to recordForUndo.
    const QList<UndoSummary> records = m_store->list();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].files, variedNames().size());
    EXPECT_EQ(records[0].folder, nativeName(m_root));
    EXPECT_EQ(records[0].how, QStringLiteral("test"));

    const UndoResult result = m_store->undo(records[0].id);
    EXPECT_TRUE(result.done()) << result.failed.join(u'\n').toStdString();
    EXPECT_EQ(result.restored, variedNames().size());
    expectTreeBack();
    // A completed undo removes its record.
    EXPECT_TRUE(m_store->list().isEmpty()) << "an undone cleaning leaves the list";
}

// The record is the program's own archive: restore reads it as any backup.
TEST_F(Undo, TheRecordIsAnArchiveOfTheProgram)
{
    clean();
    const QString id = m_store->list().value(0).id;
    TBackupFile reader(nullptr);
    QMap<QByteArray, qint64> stored;
    // Stored names are full paths under the root. An absent size is read as -1, and a missing name
    // as -2, so neither can match a real size.
    EXPECT_TRUE(reader.ReadEntries(m_store->folder() + u'/' + id + QStringLiteral("/pliki.backup"),
                                   [&](const TBackupFile::StoredEntry& entry) {
                                       stored.insert(entry.name, entry.size.value_or(-1));
                                   }));
    ASSERT_EQ(stored.size(), variedNames().size());
    for (const QByteArray& name : variedNames())
        EXPECT_EQ(stored.value(m_root + '/' + name, -2), m_before.value(name).data.size()) << name.constData();
}

TEST_F(Undo, KeepsAFileThatAppearedSinceAndCanBeRunAgain)
{
    clean();
    const QByteArray newcomer = m_root + "/zwykły.tmp";
    // A new file takes the name of a removed one before undo runs.
    writeBytes(newcomer, "nowy plik");
    const QString id = m_store->list().value(0).id;

    // The first run restores everything else, keeps the newcomer and names it in kept. The record
    // stays, because the undo is not done.
    UndoResult result = m_store->undo(id);
    EXPECT_FALSE(result.done());
    EXPECT_EQ(result.kept, QStringList{nativeName(newcomer)});
    EXPECT_EQ(fileState(newcomer).data, "nowy plik") << "the newcomer was replaced";
    EXPECT_EQ(m_store->list().size(), 1) << "an unfinished undo stays on the list";

    // Out of the way, once more: what is back already is counted in place.
    ASSERT_EQ(::unlink(newcomer.constData()), 0);
    // On the second run only the file held back is restored; the files already back count as in
    // place.
    result = m_store->undo(id);
    EXPECT_TRUE(result.done()) << result.failed.join(u'\n').toStdString();
    EXPECT_EQ(result.restored, 1);
    expectTreeBack();
}

TEST_F(Undo, AFileChangedAfterPackingStays)
{
    FoundFiles files;
    ASSERT_EQ(files.recordForUndo(*m_store, {}, targets(), nativeName(m_root), QStringLiteral("test")),
              FoundFiles::UndoStart::Recorded);
    const QByteArray changed = m_root + "/zwykły.tmp";
    // The file changes after recordForUndo packed it, so its contents no longer match what was
    // stored.
    writeBytes(changed, "zmieniony po spakowaniu, dłuższy");
    const UndoTarget target{nativeName(changed), {nativeName(m_root), {}}};
    EXPECT_EQ(files.remove(target.path, &target.origin, OpenFiles()).outcome, DeleteOutcome::NotRecorded);
    EXPECT_TRUE(present(changed));
    files.finishUndo();
    // finishUndo drops a record under which nothing was removed.
    EXPECT_TRUE(m_store->list().isEmpty()) << "a record that removed nothing goes";
}

TEST_F(Undo, ACleaningThatDoesNotFitIsRefusedBeforeAnythingGoes)
{
    UndoLimits limits;
    limits.maxBytes = 1024;
    FoundFiles files;
    // 1024 bytes is below what the tree needs, as undoBytesFor shows next, so recording is refused
    // with NoRoom before any file goes.
    EXPECT_EQ(files.recordForUndo(*m_store, limits, targets(), nativeName(m_root), QStringLiteral("test")),
              FoundFiles::UndoStart::NoRoom);
    EXPECT_GT(files.undoBytesFor(targets()), 1024);
    limits.enabled = false;
    EXPECT_EQ(files.recordForUndo(*m_store, limits, targets(), nativeName(m_root), QStringLiteral("test")),
              FoundFiles::UndoStart::Off);
    EXPECT_EQ(snapshot(m_root), m_before);
    // Neither refusal leaves anything in the store: the folder is absent or empty.
    EXPECT_FALSE(QDir(m_store->folder()).exists() && !QDir(m_store->folder()).isEmpty());
}

TEST_F(Undo, FilesMovedToTheTrashComeBackFromIt)
{
    clean(FoundFiles::Mode::Trash);
    // The Trash sits under XDG_DATA_HOME, so this test relies on that variable pointing into a
    // test folder.
    const QByteArray trash = qgetenv("XDG_DATA_HOME") + "/Trash";
    EXPECT_FALSE(QDir(QString::fromUtf8(trash + "/files")).isEmpty());
    const UndoResult result = m_store->undo(m_store->list().value(0).id);
    EXPECT_TRUE(result.done()) << result.failed.join(u'\n').toStdString();
    expectTreeBack();
    // Undo must also clear the Trash's info records of the files it took back.
    EXPECT_TRUE(QDir(QString::fromUtf8(trash + "/info")).isEmpty()) << "the Trash's records stay behind";
    QDir(QString::fromUtf8(trash)).removeRecursively();
}

TEST_F(Undo, UnfinishedRecordsGoAtStartAndOldOnesArePruned)
{
    clean();
    // A record cut off before it was complete: nothing was removed for it.
    const QString cut = m_store->folder() + QStringLiteral("/20000101-000000");
    ASSERT_TRUE(QDir().mkpath(cut));
    writeBytes(nativeBytes(cut + QStringLiteral("/pliki.backup")), "niepełne");
    m_store->discardIncomplete();
    EXPECT_FALSE(QFileInfo::exists(cut));
    ASSERT_EQ(m_store->list().size(), 1);

    UndoLimits limits;
    m_store->prune(limits);
    EXPECT_EQ(m_store->list().size(), 1) << "a fresh record within the limits stays";
    // Pruning as of limits.days + 1 days ahead makes the record older than the day limit.
    m_store->prune(limits, 0, QDateTime::currentDateTime().addDays(limits.days + 1));
    EXPECT_TRUE(m_store->list().isEmpty()) << "older than the days";

    // The tree is rebuilt, because the earlier cleaning removed its files and they were never
    // restored.
    makeVariedTree(m_root);
    clean(FoundFiles::Mode::Delete);
    // A limit of 1 byte is smaller than the new record, so pruning by size removes it.
    limits.maxBytes = 1;
    m_store->prune(limits);
    EXPECT_TRUE(m_store->list().isEmpty()) << "over the size, oldest first";
}

// A path longer than PATH_MAX is packed and put back through its folders.
TEST_F(Undo, PutsBackAFileBelowAPathLongerThanPathMax)
{
    const QByteArray top = nativeBytes(m_dir.path()) + "/gleboko";
    ASSERT_EQ(::mkdir(top.constData(), 0700), 0);
    const QByteArray folder(200, 'f');
    // 25 folders of 200 characters give at least 25 × 201 = 5025 bytes; the file holds the 7 bytes
    // "na dnie".
    const QString path = nativeName(makeChain(top, 25, folder, "plik.tmp", "na dnie"));
    ASSERT_GT(path.size(), 4096);
    const UndoTarget target{path, {nativeName(top), {}}};

    FoundFiles files;
    ASSERT_EQ(files.recordForUndo(*m_store, {}, {target}, nativeName(top), QStringLiteral("test")),
              FoundFiles::UndoStart::Recorded);
    ASSERT_EQ(files.remove(path, &target.origin, OpenFiles()).outcome, DeleteOutcome::Deleted);
    files.finishUndo();
    // After removal, openForReading returns a negative value for the path.
    EXPECT_LT(FoundFiles().openForReading(path, &target.origin), 0);

    const UndoResult result = m_store->undo(m_store->list().value(0).id);
    EXPECT_TRUE(result.done()) << result.failed.join(u'\n').toStdString();
    const int fd = FoundFiles().openForReading(path, &target.origin);
    ASSERT_GE(fd, 0);
    char buffer[64] = {};
    // The restored contents must be exactly the 7 bytes written into the chain.
    EXPECT_EQ(::read(fd, buffer, sizeof buffer), 7);
    ::close(fd);
    EXPECT_EQ(QByteArray(buffer), QByteArray("na dnie"));
    removeChain(top, folder, {"plik.tmp"});
}
