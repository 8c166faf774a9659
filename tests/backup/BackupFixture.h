#pragma once
// A folder of odd files to pack, a destination to restore into, and a
// component wired to record what it reports.

#include "ArchiveBytes.h"

#include "backup/BackupFile.h"
#include "platform/DosDateTime.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

namespace miotelnik::test {

struct Report {
    QString name;
    int percent;
};

class BackupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("src/sub"));
        QDir(root.path()).mkpath(QStringLiteral("dest"));
        backup.OnError = [this](TBackupFile&, qint32 code, const QString& text) {
            errors.push_back(code);
            errorTexts << text;
        };
        backup.OnProgress = [this](TBackupFile&, const QString& name, TPercentage percent, bool&) {
            reports.push_back({name, percent});
        };
        backup.MessagePump = [this] { ++pumps; };
    }

    QString src(const QString& name = {}) const { return root.filePath(QStringLiteral("src/") + name); }
    QString dest(const QString& name = {}) const { return root.filePath(QStringLiteral("dest/") + name); }
    QString archive() const { return root.filePath(QStringLiteral("FileBAK_test.backup")); }

    // Writes a file with a known, distinct date.
    QString makeFile(const QString& name, const QByteArray& bytes, int dayOffset = 0)
    {
        const QString path = src(name);
        EXPECT_TRUE(writeFile(path, bytes)) << path.toStdString();
        setFileDosDateTime(path, dateOf(dayOffset));
        return path;
    }
    static qint32 dateOf(int dayOffset)
    {
        return toDosDateTime(QDateTime(QDate(2021, 3, 14).addDays(dayOffset), QTime(15, 9, 26)));
    }

    // The odd files every round trip packs.
    QStringList oddFiles()
    {
        return {
            makeFile(QStringLiteral("empty"), {}, 1),
            makeFile(QStringLiteral("exact.bin"), textBytes(16384), 2),
            makeFile(QStringLiteral("one more.bin"), textBytes(16385), 3),
            makeFile(QStringLiteral("noise.dat"), randomBytes(50000, 4), 4),
            makeFile(QStringLiteral("zażółć gęślą jaźń.txt"), textBytes(70000), 5),
            makeFile(QStringLiteral("a=b.txt"), "x=y\r\n", 6),
            makeFile(QStringLiteral("trailing space "), "keep the blank", 7),
            makeFile(QStringLiteral(".hidden"), "dot file", 8),
            makeFile(QStringLiteral("sub/inner file.tmp"), textBytes(3000), 9),
        };
    }

    QTemporaryDir root;
    ScriptedPrompts prompts;
    TBackupFile backup{&prompts};
    std::vector<int> errors;
    QStringList errorTexts;
    std::vector<Report> reports;
    int pumps = 0;
};

}  // namespace miotelnik::test
