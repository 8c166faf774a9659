// miotelnik-cli undo after clean and delete: every file back byte for byte
// with its mode, times, attributes and hard links; the refusal of a cleaning
// that would not fit (and --no-undo); a file that appeared since kept with
// exit status 1; and a cleaning killed at random points losing nothing.

#include "CliRunner.h"

#include "app/SettingsSchema.h"
#include "platform/RegistryHive.h"
#include "support/VariedTree.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// The helper returns a value, so it uses EXPECT: ASSERT only works in functions returning void.
// Each line is one record, tab-separated, with the id in the first field.
QList<QByteArray> undoList()
{
    const CliResult listed = runCli({QStringLiteral("undo"), QStringLiteral("--list")});
    EXPECT_EQ(listed.status, 0) << listed.errText().toStdString();
    return listed.lines();
}

// An ASSERT failure here returns from this helper only, and the caller's test goes on.
void storeSetting(const QString& name, const QString& value)
{
    RegistryHive hive;
    ASSERT_EQ(hive.openKey(settings::kSwitchKey, true), RegistryStatus::Ok);
    ASSERT_EQ(hive.writeString(settings::kSwitchKey, name, value), RegistryStatus::Ok);
}

class UndoCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The tree lives under a fixed subfolder of the temporary folder, and every later path is
        // built from these bytes.
        m_root = m_dir.path().toUtf8() + "/drzewo";
        m_attributes = makeVariedTree(m_root);
        m_before = snapshot(m_root);
    }
    QString root() const { return QString::fromUtf8(m_root); }
    // Every file of the tree by path, NUL after each, for delete -0.
    QByteArray nameList() const
    {
        // Every name, the last one included, is followed by a NUL, as -0 expects.
        QByteArray list;
        for (const QByteArray& name : variedNames())
            list += m_root + '/' + name + '\0';
        return list;
    }
    void expectTreeGone()
    {
        for (const QByteArray& name : variedNames())
            EXPECT_FALSE(present(m_root + '/' + name)) << name.constData();
    }
    // The shared inode checks that the hard-linked pair came back as one file with two names, not
    // as two copies.
    void expectTreeBack()
    {
        const auto after = snapshot(m_root);
        for (const QByteArray& name : variedNames())
            EXPECT_EQ(after.value(name), m_before.value(name)) << name.constData();
        EXPECT_EQ(after.value("twardy-1.tmp").inode, after.value("twardy-2.tmp").inode);
    }

    // QDir cannot remove a name that is not UTF-8: it goes by its bytes.
    void TearDown() override { ::unlink((m_root + "/nie-utf8-\xff\xfe.tmp").constData()); }

    QTemporaryDir m_dir;
    QByteArray m_root;
    bool m_attributes = false;
    QMap<QByteArray, FileState> m_before;
};

}  // namespace

TEST_F(UndoCommand, CleanAndDeleteAreUndoneExactly)
{
    // Rows with list set feed nameList() to "delete -0 --files-from -" on standard input; the
    // others get the root appended as their folder.
    const struct {
        const char* what;
        QStringList arguments;
        bool list;
    } commands[] = {
        {"clean", {"clean", "--max-risk", "bardzo-wysokie"}, false},
        {"clean --trash", {"clean", "--trash", "--max-risk", "bardzo-wysokie"}, false},
        {"delete", {"delete", "-0", "--files-from", "-"}, true},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        QStringList arguments = command.arguments;
        if (!command.list)
            arguments << root();
        const CliResult cleaned = runCli(arguments, {}, {}, command.list ? nameList() : QByteArray());
        ASSERT_EQ(cleaned.status, 0) << cleaned.errText().toStdString();
        expectTreeGone();
        const QList<QByteArray> records = undoList();
        // Each row sees exactly one record, because the previous row's undo emptied the list, as
        // the last check of the loop confirms.
        ASSERT_EQ(records.size(), 1);
        const QList<QByteArray> fields = records[0].split('\t');
        ASSERT_EQ(fields.size(), 6) << records[0].constData();
        // The third field counts the files in the record; it must equal every name of the tree.
        EXPECT_EQ(fields[2].toInt(), variedNames().size());

        // The emptied subtree is removed, so undo has to recreate the folders on the way as well
        // as the files.
        ASSERT_TRUE(QDir(root() + QStringLiteral("/głęboko")).removeRecursively());
        const CliResult undone = runCli({QStringLiteral("undo")});
        EXPECT_EQ(undone.status, 0) << undone.errText().toStdString();
        expectTreeBack();
        EXPECT_TRUE(undoList().isEmpty());
    }
}

TEST_F(UndoCommand, RefusesACleaningThatWouldNotFitUnlessToldNoUndo)
{
    // The limit is set to 1 so that the tree's record cannot fit.
    storeSetting(settings::kUndoMegabytes, QStringLiteral("1"));  // the sparse file alone is 3 MiB
    CliResult result = runCli({QStringLiteral("clean"), QStringLiteral("--max-risk"), QStringLiteral("bardzo-wysokie"), root()});
    // A cleaning that does not fit is refused with status 1. Its message points to --no-undo,
    // nothing is printed on standard output, and no file is touched.
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errText().contains(QStringLiteral("--no-undo"))) << result.errText().toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(snapshot(m_root), m_before) << "nothing may go";

    // --no-undo lets the same cleaning run, with no record kept.
    result = runCli({QStringLiteral("clean"), QStringLiteral("--no-undo"), QStringLiteral("--max-risk"),
                     QStringLiteral("bardzo-wysokie"), root()});
    EXPECT_EQ(result.status, 0) << result.errText().toStdString();
    expectTreeGone();
    EXPECT_TRUE(undoList().isEmpty());

    // Switched off: as before, no record.
    makeVariedTree(m_root);
    // The 1 MB limit is still stored, yet delete succeeds: with undo switched off, no record is
    // made or measured.
    storeSetting(settings::kUndoEnabled, QStringLiteral("0"));
    result = runCli({QStringLiteral("delete"), QStringLiteral("-0"), QStringLiteral("--files-from"), QStringLiteral("-")},
                    {}, {}, nameList());
    EXPECT_EQ(result.status, 0) << result.errText().toStdString();
    expectTreeGone();
    EXPECT_TRUE(undoList().isEmpty());
}

TEST_F(UndoCommand, KeepsAFileThatAppearedSinceWithStatusOne)
{
    ASSERT_EQ(runCli({QStringLiteral("clean"), QStringLiteral("--max-risk"), QStringLiteral("bardzo-wysokie"), root()}).status, 0);
    // A new file now stands at a name the record holds.
    writeBytes(m_root + "/pusty.tmp", "nowy");
    const QByteArray id = undoList().value(0).split('\t').value(0);
    CliResult result = runCli({QStringLiteral("undo"), QString::fromUtf8(id)});
    // Undo keeps the newer file with status 1, names it in its message, and leaves the record in
    // the list.
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errText().contains(QStringLiteral("pusty.tmp"))) << result.errText().toStdString();
    EXPECT_EQ(fileState(m_root + "/pusty.tmp").data, "nowy");
    EXPECT_EQ(undoList().size(), 1);

    // An id with no record fails with status 1 and points to "undo --list".
    result = runCli({QStringLiteral("undo"), QStringLiteral("20000101-000000")});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errText().contains(QStringLiteral("undo --list"))) << result.errText().toStdString();
}

// A cleaning killed anywhere leaves every file in place or in a complete
// record: undoing every record brings the whole tree back.
TEST(UndoKill, ACleaningKilledAtRandomLosesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray root = dir.path().toUtf8() + "/duzo";
    QMap<QByteArray, QByteArray> files;
    // The 3000 files lie in 30 folders f0 to f29 of 100 each. Their padding of 0 to 699 bytes
    // gives files of varied sizes, each with different content.
    for (int i = 0; i < 3000; ++i) {
        const QByteArray name = root + "/f" + QByteArray::number(i / 100) + "/plik" + QByteArray::number(i) + ".tmp";
        files.insert(name, "treść " + QByteArray::number(i) + QByteArray(i % 700, 'x'));
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QDir().mkpath(QString::fromUtf8(it.key().left(it.key().lastIndexOf('/'))));
        writeBytes(it.key(), it.value());
    }
    // The fixed seed gives the same delays on every run, so a failure can be repeated.
    QRandomGenerator random(2026);
    for (int round = 0; round < 8; ++round) {
        QProcess clean;
        clean.setProgram(QStringLiteral(MIOTELNIK_CLI));
        clean.setArguments({QStringLiteral("clean"), QString::fromUtf8(root)});
        clean.setStandardOutputFile(QProcess::nullDevice());
        clean.start();
        ASSERT_TRUE(clean.waitForStarted());
        // Rounds 0, 3 and 6 kill after 5 to 299 ms. The other five wait for the round's record to
        // be complete.
        if (round % 3 == 0) {
            // Anywhere in the scan or the packing.
            QThread::msleep(random.bounded(5, 300));
        } else {
            // Among the removals: once this cleaning's record is complete.
            const QDir store(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/miotelnik/undo"));
            // A record counts as complete once its folder holds a "complete" file.
            const auto completeRecords = [&] {
                qsizetype n = 0;
                for (const QString& id : store.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                    n += QFileInfo::exists(store.filePath(id + QStringLiteral("/complete"))) ? 1 : 0;
                return n;
            };
            const qsizetype before = completeRecords();
            // (QProcess learns of the end only while waiting for it.)
            while (completeRecords() == before && !clean.waitForFinished(1)) {
            }
            // After the record is complete, up to 40 ms more lets some removals happen before the
            // kill.
            QThread::usleep(random.bounded(0, 40000));
        }
        clean.kill();
        clean.waitForFinished();
    }
    // Whatever each kill left: every record undone, newest first.
    qsizetype gone = 0;
    // Files removed by earlier rounds are counted here, whichever round removed them.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        gone += present(it.key()) ? 0 : 1;
    const QList<QByteArray> records = undoList();
    EXPECT_GT(gone, 0) << "no kill came late enough to remove anything";
    GTEST_LOG_(INFO) << gone << " files removed by the killed cleanings, " << records.size() << " records";
    // Records are undone in the order --list gives them, and each must succeed.
    for (const QByteArray& line : records) {
        const CliResult result = runCli({QStringLiteral("undo"), QString::fromUtf8(line.split('\t').value(0))});
        EXPECT_EQ(result.status, 0) << result.errText().toStdString();
    }
    qsizetype missing = 0;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // A missing file has content unequal to the stored one, so it counts as lost. Only the
        // first five lost files are reported.
        if (fileState(it.key()).data != it.value() && ++missing <= 5)
            ADD_FAILURE() << "lost: " << it.key().constData();
    }
    EXPECT_EQ(missing, 0);
    // The records the kills cut short are gone by now.
    EXPECT_TRUE(undoList().isEmpty());
    // No record folder may remain, not even one that a kill left without its "complete" file.
    EXPECT_TRUE(QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/miotelnik/undo"))
                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                    .isEmpty());
}
