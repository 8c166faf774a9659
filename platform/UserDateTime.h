#pragma once
// The user's short date and long time, as the program shows them in the
// details fields, the status line and the statistics. The long time is shown
// without its time-zone part.

#include "platform/ProgramLocale.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace miotelnik {

// The locale's long time format with every time-zone field ("t" and its
// longer forms) and the blanks that set it apart removed.
QString longTimeFormatWithoutZone(const QLocale& locale);

QString userShortDate(const QDate& date, const QLocale& locale = programLocale());
QString userLongTime(const QTime& time, const QLocale& locale = programLocale());

// The date-time stamp that names the files the program writes (the log, the
// report, the undo file, the archives) and that DataSystemowa shows: the date
// as "dd-MM-yyyy", a blank, and the long time with every ':' replaced by '-'.
QString dateTimeStamp(const QDateTime& moment, const QLocale& locale = fileLocale());

}  // namespace miotelnik
