/*
 * Builds random folder trees on disk for the walk's property tests, drawing every choice from the
 * caller's generator so that one seed fixes the whole tree. randomName makes the names for files
 * and folders alike. buildRandomTree records each folder it makes, writes its files through
 * makeFile, and recurses until depth reaches zero.
 */
#pragma once
// Random folder trees for the walk's property tests: names built to hit the
// catalogue's odd corners (dots, tildes, brackets, case, hidden names).

#include "tests/scan/SearchFixture.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

namespace miotelnik::test {

inline QString randomName(QRandomGenerator& rng)
{
    static const QStringList stems = {"plik", "~$raport", "Thumbs", "a", QString::fromUtf8("Zażółć"), "file",
                                      "01-02-12345.ab", "x[1]", "q&a=b[c", "checks.a", "chklist", "error1",
                                      "dr123456", "LogEntries", "backup-2004", "kopia_BAK_1", "core", "nohup"};
    static const QStringList extensions = {"tmp", "TMP", "bak", "txt", "log", "~1", "$$$", "old", "db", "_dd",
                                           "", "php", "chk", "vb1", "ab$", "a~b", "---", "^x", "swp", "part"};
    QString name = stems[int(rng.bounded(stems.size()))];
    // One name in four gets a number from 0 to 99 before its extension. One of the listed
    // extensions is empty, and it adds no dot at all.
    if (rng.bounded(4) == 0)
        name += QString::number(rng.bounded(100));
    const QString& ext = extensions[int(rng.bounded(extensions.size()))];
    if (!ext.isEmpty())
        name += "." + ext;
    // One name in ten starts with a dot, so the tree also holds hidden names.
    if (rng.bounded(10) == 0)
        name = "." + name;
    return name;
}

// Files and 1 to 3 subfolders per folder, `depth` levels down.
inline void buildRandomTree(const QString& folder, QRandomGenerator& rng, int depth, QStringList& folders)
{
    // Each folder is recorded before its files and subfolders, so the list starts with the root
    // and lists every parent before its children.
    folders << folder;
    // Zero to 13 files per folder; folders at depth zero get files but no subfolders.
    const int files = int(rng.bounded(14));
    for (int i = 0; i < files; ++i)
        makeFile(folder + "/" + randomName(rng));
    if (depth == 0)
        return;
    const int subfolders = 1 + int(rng.bounded(3));
    for (int i = 0; i < subfolders; ++i) {
        const QString path = folder + "/" + randomName(rng);
        // A drawn name that already exists, as a file or as an earlier sibling, is skipped, so
        // that draw adds no subfolder.
        if (QFileInfo::exists(path))
            continue;
        buildRandomTree(path, rng, depth - 1, folders);
    }
}

}  // namespace miotelnik::test
