// DOS date-times from and to local time, and file modification times in
// that form. Links are never followed: the time read or set is the entry's
// own.

#include "platform/DosDateTime.h"
#include "platform/NativeName.h"

#include <QFile>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

namespace miotelnik {

namespace {

constexpr int FirstYear = 1980;
constexpr int LastYear = 2107;

}  // namespace

// Packs, from high to low bits, year since 1980 (7), month (4), day (5), hour (5), minute (6) and
// seconds halved (5); e.g. 2024-03-15 10:30:45 gives 44<<25 | 3<<21 | 15<<16 | 10<<11 | 30<<5 |
// 22.
DosDateTime dosDateTimeFromUnix(qint64 seconds)
{
    const time_t t = time_t(seconds);
    struct tm local;
    if (!localtime_r(&t, &local))
        return DosDateTime(1 << 21 | 1 << 16);  // 1980-01-01 00:00:00
    const int year = local.tm_year + 1900;
    if (year < FirstYear)
        return DosDateTime(1 << 21 | 1 << 16);
    // Clamps to 2107-12-31 23:59:58: 127 in the year field, and a seconds field of 29 that stands
    // for 58.
    if (year > LastYear)
        return DosDateTime(quint32(LastYear - FirstYear) << 25 | 12u << 21 | 31u << 16 | 23u << 11 | 59u << 5 | 29u);
    const quint32 value = quint32(year - FirstYear) << 25 | quint32(local.tm_mon + 1) << 21
                          | quint32(local.tm_mday) << 16 | quint32(local.tm_hour) << 11
                          | quint32(local.tm_min) << 5 | quint32(local.tm_sec / 2);
    return DosDateTime(value);
}

DosDateTime toDosDateTime(const QDateTime& time)
{
    if (!time.isValid())
        return DosDateTime(1 << 21 | 1 << 16);  // 1980-01-01 00:00:00
    return dosDateTimeFromUnix(time.toSecsSinceEpoch());
}

QDateTime fromDosDateTime(DosDateTime value)
{
    // Taken as unsigned so that years from 2044 on, which set the sign bit of the qint32, shift in
    // zeros rather than ones.
    const quint32 bits = quint32(value);
    const int year = FirstYear + int(bits >> 25);
    const int month = int(bits >> 21 & 0x0F);
    const int day = int(bits >> 16 & 0x1F);
    const int hour = int(bits >> 11 & 0x1F);
    const int minute = int(bits >> 5 & 0x3F);
    // A seconds field of 30 or 31 gives 60 or 62, which the check below rejects.
    const int second = int(bits & 0x1F) * 2;
    const QDate date(year, month, day);  // invalid for month 0, day 31 of April, ...
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return {};
    return QDateTime(date, QTime(hour, minute, second), Qt::LocalTime);
}

std::optional<DosDateTime> fileDosDateTime(const QString& path)
{
    struct stat info {};
    if (atPath(path, [&](int folder, const char* name) {
            return ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW);
        }) != 0)
        return std::nullopt;
    return dosDateTimeFromUnix(info.st_mtim.tv_sec);
}

bool setFileDosDateTime(const QString& path, DosDateTime value)
{
    const QDateTime time = fromDosDateTime(value);
    if (!time.isValid())
        return false;
    // Nanoseconds stay zero given the two-second resolution; access and modification get the same
    // stamp.
    const timespec stamp{time.toSecsSinceEpoch(), 0};
    const timespec times[2] = {stamp, stamp};
    return atPath(path, [&](int folder, const char* name) {
               return ::utimensat(folder, name, times, AT_SYMLINK_NOFOLLOW);
           }) == 0;
}

}  // namespace miotelnik
