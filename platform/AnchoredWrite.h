#pragma once
// Finishing a file written below an anchor folder (platform/AnchoredPath.h):
// its times and permission bits set on the open file itself, and the rename
// that puts it in place inside the folder already reached, so that no path is
// looked up again on the way.

#include "platform/DosDateTime.h"
#include "platform/FileRecord.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace miotelnik {

// Sets the open file's modification and access time from a DOS date-time
// taken as local time. False for an invalid DOS date-time or a failure.
bool setOpenFileDosDateTime(int fd, DosDateTime value);

// Sets the open file's permission bits (the 07777 ones).
bool setOpenFilePermissions(int fd, quint32 permissions);

// Renames `from` to `to`, both names in the folder `folder` (an open folder
// descriptor): an entry at `to` is replaced, a link there included, never
// followed. 0, or the errno of the failure.
int renameInFolder(int folder, const QByteArray& from, const QByteArray& to);

// As renameInFolder, but never replaces an entry at `to`: EEXIST when there
// is one, also when it turns up at the last moment (RENAME_NOREPLACE; where
// the file system lacks it, a hard link then the old name removed, and
// where it has no hard links either, a look first).
int renameInFolderNoReplace(int folder, const QByteArray& from, const QByteArray& to);
int renameNoReplaceAt(int fromFolder, const char* from, int toFolder, const char* to);

// syncOpenFile (fsync of an open file or folder) is in platform/FileRecord.h.

// The names in the open folder `folder` ("." and ".." left out); empty when
// it cannot be read.
QList<QByteArray> folderNames(int folder);

// Whether the process `pid` is running on this machine.
bool processRunning(qint64 pid);

}  // namespace miotelnik
