#include "platform/DosDateTime.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

using namespace miotelnik;

namespace {

QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// Packs the year minus 1980 from bit 25, the month from bit 21, the day from 16, the hour from 11,
// the minute from 5, and half the seconds at the bottom. For example, 1980-01-01 00:00:00 gives
// 1<<21 | 1<<16 = 0x00210000.
constexpr DosDateTime dos(int y, int mo, int d, int h, int mi, int s)
{
    return DosDateTime(quint32(y - 1980) << 25 | quint32(mo) << 21 | quint32(d) << 16
                       | quint32(h) << 11 | quint32(mi) << 5 | quint32(s / 2));
}

// Runs the test body in a given time zone and puts the old one back.
class TimeZoneScope {
public:
    // Remembers whether TZ was set and what its value was. tzset makes the C library reread TZ,
    // both here and after the destructor restores it.
    explicit TimeZoneScope(const char* zone) : m_saved(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_saved;
    bool m_had;
};

}  // namespace

TEST(DosDateTime, ToDosForm)
{
    struct Case {
        QDateTime time;
        DosDateTime expected;
    } cases[] = {
        {local(1980, 1, 1, 0, 0, 0), 0x00210000},
        {local(2024, 12, 16, 10, 37, 15), dos(2024, 12, 16, 10, 37, 14)},  // odd second down
        {local(2024, 2, 29, 23, 59, 59), dos(2024, 2, 29, 23, 59, 58)},
        {local(2107, 12, 31, 23, 59, 59), dos(2107, 12, 31, 23, 59, 58)},
        {local(1979, 12, 31, 23, 59, 59), 0x00210000},                      // clamps low
        {local(1601, 1, 1, 0, 0, 0), 0x00210000},
        {local(2108, 1, 1, 0, 0, 0), dos(2107, 12, 31, 23, 59, 58)},        // clamps high
        {QDateTime(), 0x00210000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toDosDateTime(c.time), c.expected) << c.time.toString().toStdString();
    // Years from 2044 on set the top bit: the value is negative as a signed number.
    EXPECT_LT(toDosDateTime(local(2044, 1, 1, 0, 0, 0)), 0);
}

TEST(DosDateTime, FromDosForm)
{
    // Round trips need even seconds, since the word holds the seconds halved, and every time here
    // has them.
    for (const QDateTime& time : {local(1980, 1, 1, 0, 0, 0), local(2024, 12, 16, 10, 37, 14),
                                  local(2050, 6, 30, 12, 0, 58), local(2107, 12, 31, 23, 59, 58)})
        EXPECT_EQ(fromDosDateTime(toDosDateTime(time)), time);

    // Each value packs one impossible field: month 0 or 13, day 0, 29 February in a non-leap year,
    // 31 April, hour 24, minute 60 or second 60. The value 0 has month and day 0.
    const DosDateTime invalid[] = {
        dos(2024, 0, 1, 0, 0, 0),   dos(2024, 13, 1, 0, 0, 0), dos(2024, 1, 0, 0, 0, 0),
        dos(2023, 2, 29, 0, 0, 0),  dos(2024, 4, 31, 0, 0, 0), dos(2024, 1, 1, 24, 0, 0),
        dos(2024, 1, 1, 0, 60, 0),  dos(2024, 1, 1, 0, 0, 60), 0,
    };
    for (const DosDateTime value : invalid)
        EXPECT_FALSE(fromDosDateTime(value).isValid()) << std::hex << value;
}

TEST(DosDateTime, UsesLocalTime)
{
    const TimeZoneScope warsaw("Europe/Warsaw");
    // Warsaw is two hours ahead of UTC in July and one hour ahead in January. So 10:00 UTC becomes
    // 12:00 local, and 08:30 local is 07:30 UTC.
    const QDateTime summerNoonUtc(QDate(2024, 7, 1), QTime(10, 0, 0), Qt::UTC);
    EXPECT_EQ(toDosDateTime(summerNoonUtc), dos(2024, 7, 1, 12, 0, 0));
    EXPECT_EQ(fromDosDateTime(dos(2024, 1, 15, 8, 30, 0)).toUTC(),
              QDateTime(QDate(2024, 1, 15), QTime(7, 30, 0), Qt::UTC));
}

TEST(DosDateTime, FileTimes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plik.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const DosDateTime stamp = dos(2021, 3, 4, 5, 6, 8);
    ASSERT_TRUE(setFileDosDateTime(path, stamp));
    EXPECT_EQ(fileDosDateTime(path), stamp);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(qint64(st.st_mtim.tv_sec), local(2021, 3, 4, 5, 6, 8).toSecsSinceEpoch());
    // The access time is set to the same second as the modification time.
    EXPECT_EQ(st.st_mtim.tv_sec, st.st_atim.tv_sec);

    // A link's own time is set; the file it points at keeps its time.
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_EQ(::symlink(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_TRUE(setFileDosDateTime(link, dos(2022, 1, 1, 0, 0, 0)));
    EXPECT_EQ(fileDosDateTime(path), stamp);
    EXPECT_EQ(fileDosDateTime(link), dos(2022, 1, 1, 0, 0, 0));

    // An invalid stamp fails and leaves the file's time as it was.
    EXPECT_FALSE(setFileDosDateTime(path, dos(2024, 13, 1, 0, 0, 0)));
    EXPECT_EQ(fileDosDateTime(path), stamp);
    EXPECT_FALSE(fileDosDateTime(dir.filePath(QStringLiteral("brak"))));
    EXPECT_FALSE(setFileDosDateTime(dir.filePath(QStringLiteral("brak")), stamp));
}
