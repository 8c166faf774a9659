#pragma once
// Finishing a file written below an anchor folder (platform/AnchoredPath.h):
// its times and permission bits set on the open file itself, and the rename
// that puts it in place inside the folder already reached, so that no path is
// looked up again on the way.

#include "platform/DosDateTime.h"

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

// The names in the open folder `folder` ("." and ".." left out); empty when
// it cannot be read.
QList<QByteArray> folderNames(int folder);

// Whether the process `pid` is running on this machine.
bool processRunning(qint64 pid);

}  // namespace miotelnik
