#pragma once
// Shared data of the report tests: the hand-written expected files, the two
// deleted files and the counters the expected files were written for.

#include "reports/RunRecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace miotelnik::test {

inline QString fixturePath(const QString& name)
{
    return QStringLiteral(MIOTELNIK_SOURCE_DIR "/tests/reports/fixtures/") + name;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

inline QByteArray fixtureBytes(const QString& name)
{
    return fileBytes(fixturePath(name));
}

// Byte-for-byte comparison that, on a difference, shows where it starts.
inline void expectSameBytes(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return;
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const qsizetype lineStart = expected.lastIndexOf('\n', at) + 1;
    ADD_FAILURE() << "files differ at byte " << at << " (sizes " << actual.size() << " and "
                  << expected.size() << ")\nexpected: "
                  << expected.mid(lineStart, at - lineStart + 60).toStdString()
                  << "\nactual:   " << actual.mid(lineStart, at - lineStart + 60).toStdString();
}

inline DeletedFile firstDeletedFile()
{
    return {"stary raport.bak", "/home/ola/Dokumenty/stary raport.bak", ".bak", "5000 bajtów",
            "Kopia zapasowa", "Niskie", "01.09.2026 12:00:00"};
}

// A name with the four characters HTML escapes, Polish letters and two
// characters windows-1250 does not have (one outside the 16-bit range).
inline DeletedFile secondDeletedFile()
{
    const QString name = QString::fromUtf8("zażółć & <gęślą> \"jaźń\" ñ😀.tmp");
    return {name, "/tmp/" + name, ".tmp", "0 bajtów", "Plik tymczasowy",
            QString::fromUtf8("Średnie"), "13.09.2026 23:59:58"};
}

// The run before any deletion.
inline RunRecord runWithoutDeletion()
{
    RunRecord record;
    record.counters = {0, "0 plików", "0 KB", "12", "5", "1000000", "976 Kb,  0 MB",
                       "14.09.2026 09:20:01", "00:00"};
    return record;
}

// After the first deletion of a scan that found 7 files.
inline RunRecord runWithOneDeletion()
{
    RunRecord record;
    record.counters = {7, "1 plików", "4 KB", "13", "5", "1005000", "981 Kb,  0 MB",
                       "14.09.2026 09:20:01", "01:07"};
    record.lists.recordDeletion(firstDeletedFile());
    return record;
}

inline RunRecord runWithTwoDeletions()
{
    RunRecord record = runWithOneDeletion();
    record.counters.deletedThisRun = "2 plików";
    record.counters.deletedFiles = "14";
    record.lists.recordDeletion(secondDeletedFile());
    return record;
}

inline const QString firstStamp = QStringLiteral("14-09-2026 09-25-44");
inline const QString secondStamp = QStringLiteral("14-09-2026 09-25-45");

}  // namespace miotelnik::test
