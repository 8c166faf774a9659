// DOS date-times from and to local time, and file modification times in
// that form. Links are never followed: the time read or set is the entry's
// own.

#include "platform/DosDateTime.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace miotelnik {

namespace {

constexpr int FirstYear = 1980;
constexpr int LastYear = 2107;

}  // namespace

DosDateTime toDosDateTime(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    if (!local.isValid())
        return DosDateTime(1 << 21 | 1 << 16);  // 1980-01-01 00:00:00
    QDate date = local.date();
    QTime clock = local.time();
    if (date.year() < FirstYear) {
        date = QDate(FirstYear, 1, 1);
        clock = QTime(0, 0, 0);
    } else if (date.year() > LastYear) {
        date = QDate(LastYear, 12, 31);
        clock = QTime(23, 59, 58);
    }
    const quint32 value = quint32(date.year() - FirstYear) << 25 | quint32(date.month()) << 21
                          | quint32(date.day()) << 16 | quint32(clock.hour()) << 11
                          | quint32(clock.minute()) << 5 | quint32(clock.second() / 2);
    return DosDateTime(value);
}

QDateTime fromDosDateTime(DosDateTime value)
{
    const quint32 bits = quint32(value);
    const int year = FirstYear + int(bits >> 25);
    const int month = int(bits >> 21 & 0x0F);
    const int day = int(bits >> 16 & 0x1F);
    const int hour = int(bits >> 11 & 0x1F);
    const int minute = int(bits >> 5 & 0x3F);
    const int second = int(bits & 0x1F) * 2;
    const QDate date(year, month, day);  // invalid for month 0, day 31 of April, ...
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return {};
    return QDateTime(date, QTime(hour, minute, second), Qt::LocalTime);
}

std::optional<DosDateTime> fileDosDateTime(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return toDosDateTime(QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec));
}

bool setFileDosDateTime(const QString& path, DosDateTime value)
{
    const QDateTime time = fromDosDateTime(value);
    if (!time.isValid())
        return false;
    const timespec stamp{time.toSecsSinceEpoch(), 0};
    const timespec times[2] = {stamp, stamp};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times,
                       AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace miotelnik
