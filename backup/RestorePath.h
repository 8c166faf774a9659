#pragma once
// Where a stored entry is restored to, and whether it is restored at all.
// Archives are outside input: a name that would lead out of what the user
// chose is not restored.

#include "backup/BackupTypes.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace miotelnik {

// A name written on Windows starts with a drive ("c:\", "c:/") or is a UNC
// path ("\\server\share\..."); in such a name both '\' and '/' separate
// folders. In every other name only '/' does, and ':' and '\' are ordinary
// characters.
bool isWindowsName(const QString& stored);

// The text of a stored name. Valid UTF-8 is read as UTF-8. Otherwise a
// name written on Windows (a drive or UNC path) is read as windows-1250, the
// code page such archives were made with, and every other name keeps its
// exact bytes (platform/NativeName.h): an archive made here restores its
// files under exactly the names they had.
QString storedNameText(const QByteArray& stored);

// The text after the last separator.
QString fileNamePart(const QString& stored);

// The target of a stored name: with an empty destination the stored name
// itself, which must then be an absolute Linux path; with a destination
// (ending in '/') the destination and the file-name part, or with
// `fullPath` the destination and the stored name without its root ("/",
// "c:\", "\\"). Nothing when the entry must be skipped: a ".." component, a
// file-name part that is empty, "." or "..", a NUL character, or a stored
// location that is not absolute.
std::optional<QString> restoreTarget(const QString& stored, const QString& destFolder, bool fullPath);

// The restore rule of each mode. `exists`: the target exists as a file;
// dates are DOS date-times compared as signed numbers, and equal dates count
// as not newer.
bool restoreDecision(TRestoreMode mode, bool exists, qint32 targetDate, qint32 storedDate);

}  // namespace miotelnik
