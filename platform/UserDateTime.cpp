// The user's short date and long time texts.

#include "platform/UserDateTime.h"

namespace miotelnik {

QString longTimeFormatWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    result.reserve(format.size());
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            result.append(c);
            continue;
        }
        if (quoted || c != u't') {
            result.append(c);
            continue;
        }
        while (i + 1 < format.size() && format.at(i + 1) == u't')
            ++i;
        // Drop the blanks that separated the zone from what precedes it, or,
        // when it leads the format, from what follows it.
        if (!result.trimmed().isEmpty()) {
            while (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
        } else {
            result.clear();
            while (i + 1 < format.size() && format.at(i + 1).isSpace())
                ++i;
        }
    }
    return result;
}

QString userShortDate(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, locale.dateFormat(QLocale::ShortFormat));
}

QString userLongTime(const QTime& time, const QLocale& locale)
{
    return locale.toString(time, longTimeFormatWithoutZone(locale));
}

QString dateTimeStamp(const QDateTime& moment, const QLocale& locale)
{
    QString time = userLongTime(moment.time(), locale);
    // ':' as the design has it; '/' because no file name here may hold one.
    time.replace(u':', u'-').replace(u'/', u'-');
    return moment.date().toString(QStringLiteral("dd-MM-yyyy")) + u' ' + time;
}

}  // namespace miotelnik
