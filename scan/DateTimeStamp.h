#pragma once
// The date-time stamp that names the files the program writes (deletion log,
// HTML report, statistics undo file, backup archives) and that DataSystemowa
// shows: the date as "dd-mm-yyyy", one blank, and the user's long time with
// every ':' replaced by '-'. A '/' (possible only in an odd locale's time
// format) becomes '-' as well, so the stamp is always one file-name part.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace miotelnik {

QString dateTimeStamp(const QDateTime& when, const QLocale& locale = QLocale::system());

}  // namespace miotelnik
