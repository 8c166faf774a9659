/*
 * Turns ID-list lines into the restore memo's lines: the path, the DOS date-time number as a short
 * date in the given locale, and the size text, with a single placeholder line when there are none.
 */
#include "backup/ArchiveInfoText.h"

#include "app/UserDateTime.h"
#include "platform/DosDateTime.h"

namespace miotelnik {

QStringList archiveMemoLines(const QStringList& idListLines, const QLocale& locale)
{
    QStringList lines;
    lines.reserve(idListLines.size());
    for (const QString& line : idListLines) {
        const qsizetype tab = line.indexOf(u'\t');
        // A line without a TAB gives only the path, with empty date and size.
        const QString path = tab < 0 ? line : line.left(tab);
        QString dateText;
        QString sizeText;
        if (tab >= 0) {
            const qsizetype equals = line.indexOf(u'=', tab + 1);
            // Without an "=" the whole rest after the TAB is the number and the size is empty.
            const QString number = equals < 0 ? line.mid(tab + 1) : line.mid(tab + 1, equals - tab - 1);
            sizeText = equals < 0 ? QString() : line.mid(equals + 1);
            bool ok = false;
            const qint32 dos = number.toInt(&ok);
            const QDateTime when = ok ? fromDosDateTime(dos) : QDateTime();
            dateText = when.isValid() ? userShortDate(when.date(), locale) : number;
        }
        lines.append(path + QStringLiteral(" z ") + dateText + QStringLiteral(", ") + sizeText +
                     QStringLiteral(" bajtów"));
    }
    if (lines.isEmpty())
        lines.append(QString::fromUtf8(noArchiveInfoText));
    return lines;
}

}  // namespace miotelnik
