#pragma once
// Turns the file patterns given to Backup into the list of files to
// pack. A pattern is a path whose last part may hold the wildcards of
// the directory listing; a trailing " /s" (blank, slash, s) takes in every
// subfolder too. Only that exact ending counts: "/s" inside a path is just a
// folder whose name starts with "s" ("/srv", "/home/u/src").

#include "backup/BackupTypes.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace miotelnik {

// Full paths, in order, without duplicates and without `archivePath` (the
// archive being written is never packed into itself). Paths compare exactly:
// two spellings are two files. With bmIncremental only files whose archive
// attribute is set are taken.
// A folder that exists but cannot be listed is named in `unreadable`, when
// given, with the errno that stopped it.
struct UnreadableFolder {
    QString path;
    int error = 0;
};
// With `literal`, every pattern is one plain path taken as it is: "*" and
// "?" are characters of its name and a trailing " /s" is part of it too.
QStringList expandFilePatterns(const QStringList& patterns, TBackupMode mode, const QString& archivePath,
                               std::vector<UnreadableFolder>* unreadable = nullptr, bool literal = false);

// Each of the literal `paths` (made full) that `taken`, their expansion,
// left out, once, with the reason in Polish: missing, unreadable, a folder,
// a link, no regular file, the archive itself. An incremental backup leaves
// out files without the archive flag by design: those are not named.
struct LeftOutPath {
    QString path;
    QString reason;
};
std::vector<LeftOutPath> literalPathsLeftOut(const QStringList& paths, const QStringList& taken,
                                             const QString& archivePath, TBackupMode mode);

// A path made absolute against the current folder, with "." and ".." and
// doubled slashes resolved.
QString fullPath(const QString& path);

}  // namespace miotelnik
