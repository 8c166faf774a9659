#pragma once
// DOS date-times: 32 bits, the date in the high half and the time in the low
// half, local time, two-second resolution. Archives and search records keep
// file times this way.

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace miotelnik {

using DosDateTime = qint32;

// Local date-time to DOS form (seconds rounded down to even). Dates before
// 1980 or after 2107 clamp to the nearest representable value.
DosDateTime toDosDateTime(const QDateTime& localTime);

// The same for a time in seconds since the epoch (the walk's fast path).
DosDateTime dosDateTimeFromUnix(qint64 seconds);

// DOS form to local date-time; an invalid QDateTime when the fields are out
// of range (month 0, day 0, hour 24, ...).
QDateTime fromDosDateTime(DosDateTime value);

// The file's modification time in DOS form; nothing when it cannot be read.
// A symbolic link is not followed: its own time is read.
std::optional<DosDateTime> fileDosDateTime(const QString& path);

// Sets the file's modification (and access) time from a DOS date-time, taken
// as local time. A symbolic link is not followed: its own time is set, never
// that of a file it points at. False for an invalid DOS date-time.
bool setFileDosDateTime(const QString& path, DosDateTime value);

}  // namespace miotelnik
