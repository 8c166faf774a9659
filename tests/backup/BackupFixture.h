#pragma once
// A folder of odd files to pack, a destination to restore into, and a
// component wired to record what it reports.

#include "ArchiveBytes.h"

#include "backup/BackupFile.h"
#include "backup/Stream.h"
#include "platform/DosDateTime.h"
#include "support/Scripted.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

namespace miotelnik::test {

// A file on a disk with `room` bytes left, shared by every file made with
// the same budget: a write past it comes out short, as on a full disk.
class FullDiskStream : public Stream {
public:
    FullDiskStream(std::unique_ptr<FileStream> file, std::shared_ptr<qint64> room)
        : m_file(std::move(file))
        , m_room(std::move(room))
    {
    }
    qint64 read(char* data, qint64 max) override { return m_file->read(data, max); }
    qint64 write(const char* data, qint64 size) override
    {
        const qint64 n = qBound<qint64>(0, *m_room, size);
        *m_room -= n;
        if (n < size)
            errno = ENOSPC;  // as write(2) on a full disk
        return n > 0 ? m_file->write(data, n) : 0;
    }
    bool seek(qint64 position) override { return m_file->seek(position); }
    qint64 position() const override { return m_file->position(); }
    qint64 size() const override { return m_file->size(); }
    bool close() override { return m_file->close(); }

    // A maker of archive files on such a disk.
    static std::function<std::unique_ptr<Stream>(const QString&)> maker(qint64 room)
    {
        auto left = std::make_shared<qint64>(room);
        return [left](const QString& path) -> std::unique_ptr<Stream> {
            auto file = FileStream::createNew(path);
            if (!file)
                return nullptr;
            return std::make_unique<FullDiskStream>(std::move(file), left);
        };
    }

private:
    std::unique_ptr<FileStream> m_file;
    std::shared_ptr<qint64> m_room;
};

// The names in `folder`, hidden ones included.
inline QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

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
