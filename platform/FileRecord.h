#pragma once
// What it takes to put a removed file back exactly as it was: its metadata
// read from the open file (times to the nanosecond, owner, mode, links, the
// extended attributes), set again on a new open file, moves that never
// replace what is at the target, data made durable, and a lock that tells a
// folder in use by a running copy of the program.

#include "platform/UniqueFd.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace miotelnik {

struct OpenFileFacts {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    quint32 mode = 0;  // the 07777 bits
    quint32 owner = 0;
    quint32 group = 0;
    quint64 links = 1;
    qint64 accessedNs = 0;
    qint64 modifiedNs = 0;
};

// The facts of an open file (fstat); nothing with errno on failure.
std::optional<OpenFileFacts> factsOfOpenFile(int fd);

using ExtendedAttributes = QList<QPair<QByteArray, QByteArray>>;

// Every extended attribute of the open file, name and value; empty when it
// has none or the file system keeps none.
ExtendedAttributes readExtendedAttributes(int fd);

// Sets the attributes on the open file. False when one could not be set
// (a namespace the user may not write, a file system without them); the
// others are still set.
bool writeExtendedAttributes(int fd, const ExtendedAttributes& attributes);

// Access and modification time of the open file, to the nanosecond.
bool setOpenFileTimesNs(int fd, qint64 accessedNs, qint64 modifiedNs);

// Owner and group of the open file; a no-op success when they already are.
bool setOpenFileOwner(int fd, quint32 owner, quint32 group);

// Writes the open file's data (and the folder's entries, for a folder) to
// the disk.
bool syncOpenFile(int fd);
bool syncFolder(const QString& path);
// Writes out everything of the file system that holds the open file.
bool syncFileSystemOf(int fd);

// Moves `fromName` in the open folder `fromFolder` to `toName` in
// `toFolder` (same file system) unless `toName` exists: 0, EEXIST when a
// file has that name, or the errno of the failure. Links are never followed.
int moveWithoutReplacing(int fromFolder, const QByteArray& fromName, int toFolder, const QByteArray& toName);

// A new name `toName` in `toFolder` for the file `fromName` of `fromFolder`
// (a hard link): 0, EEXIST, or the errno.
int linkInFolders(int fromFolder, const QByteArray& fromName, int toFolder, const QByteArray& toName);

// Removes the entry `name` of the open folder (never a folder): 0 or errno.
int unlinkInFolder(int folder, const QByteArray& name);

// Holds an exclusive lock on a folder while it lives (flock on the folder
// itself); another process asking for it at the same time is refused.
class FolderLock {
public:
    FolderLock() = default;
    // Tries once, without waiting.
    static FolderLock tryLock(const QString& folder);
    bool held() const { return m_fd.valid(); }

private:
    UniqueFd m_fd;
};

// The size of the file system holding `path` and the room left on it for
// the user; nothing when it cannot be read.
std::optional<qint64> fileSystemBytes(const QString& path);
std::optional<qint64> fileSystemFreeBytes(const QString& path);

}  // namespace miotelnik
