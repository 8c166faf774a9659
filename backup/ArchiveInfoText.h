#pragma once
// What the restore window's memo tells about an archive after ReadInfo: one
// line per ID-list line. The command-line program prints the same lines.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace miotelnik {

// One line per ID-list line: the path (text before the first TAB), " z ",
// the stored DOS date-time in the short date format, ", ", the size (text
// after the first "=" behind the TAB) and " bajtów". A date that is no
// valid DOS date-time is shown as it stands. No lines: the single line
// "Brak informacji o tej kopii zapasowej".
QStringList archiveMemoLines(const QStringList& idListLines, const QLocale& locale = QLocale::system());

inline constexpr const char* noArchiveInfoText = "Brak informacji o tej kopii zapasowej";

}  // namespace miotelnik
