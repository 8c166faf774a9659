// Files held open by other processes, from /proc/*/fd.

#include "platform/OpenFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace miotelnik;

TEST(OpenFiles, SeesFilesOfOtherProcessesByIdentity)
{
    QTemporaryDir dir;
    const QString held = dir.filePath(QStringLiteral("trzymany plik.tmp"));
    const QString mine = dir.filePath(QStringLiteral("mój.tmp"));
    for (const QString& path : {held, mine}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(dir.filePath(QStringLiteral("sub")));
    const QString linkedFolder = dir.filePath(QStringLiteral("przez link"));
    ASSERT_TRUE(QFile::link(dir.path(), linkedFolder));
    QFile ownOpen(mine);
    ASSERT_TRUE(ownOpen.open(QIODevice::ReadOnly));

    QProcess holder;
    holder.setStandardInputFile(held);
    holder.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(holder.waitForStarted());
    const OpenFiles open = OpenFiles::ofOtherProcesses();
    holder.kill();
    holder.waitForFinished();

    EXPECT_TRUE(open.isOpen(held));
    EXPECT_TRUE(open.isOpen(linkedFolder + QStringLiteral("/trzymany plik.tmp")));  // another path, same file
    EXPECT_FALSE(open.isOpen(mine));  // this process does not count
    EXPECT_FALSE(open.isOpen(dir.filePath(QStringLiteral("brak.tmp"))));
    EXPECT_FALSE(open.isOpen(dir.filePath(QStringLiteral("sub"))));
    EXPECT_FALSE(OpenFiles::ofOtherProcesses().isOpen(held));  // let go once it ended
    // A file that is there but cannot be looked at is taken for open: kept.
    EXPECT_TRUE(open.isOpen(dir.filePath(QString(5000, u'x'))));
}
