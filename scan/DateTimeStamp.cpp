/*
 * Joins the date in a fixed form to the user's long time, rewritten so the stamp fits in a file
 * name.
 */
#include "scan/DateTimeStamp.h"

#include "app/UserDateTime.h"

namespace miotelnik {

QString dateTimeStamp(const QDateTime& when, const QLocale& locale)
{
    QString time = userLongTime(when.time(), locale);
    // For example, a long time of 14:05:09 becomes 14-05-09.
    time.replace(u':', u'-').replace(u'/', u'-');
    return when.date().toString(QStringLiteral("dd-MM-yyyy")) + u' ' + time;
}

}  // namespace miotelnik
