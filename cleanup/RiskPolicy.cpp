/*
 * Builds the translated texts that the bulk delete commands show about high-risk files. These are
 * the counts of files the quick delete skipped, and the note that the delete-selected question
 * appends; `%n` picks the plural form for the count.
 */
#include "cleanup/RiskPolicy.h"

#include "platform/NativeName.h"

#include <QCoreApplication>

namespace miotelnik {

QString leftForRiskText(qsizetype left)
{
    return QCoreApplication::translate("Miotelnik", "Pominięto %n plików o wysokim ryzyku", nullptr, int(left));
}

QString leftForRiskShortText(qsizetype left)
{
    return QCoreApplication::translate("Miotelnik", "Pominięto ryzykownych: %1").arg(left);
}

// A count of zero gets its own sentence and ignores firstPath. Otherwise the path goes through
// displayName after `%n` is filled.
QString highRiskSelectionText(qsizetype count, const QString& firstPath)
{
    if (count == 0)
        return QCoreApplication::translate("Miotelnik", "\n\nŻaden z zaznaczonych plików nie ma ryzyka „Wysokie” ani wyższego.");
    return QCoreApplication::translate("Miotelnik", "\n\nUWAGA: ryzyko „Wysokie” lub wyższe ma %n z zaznaczonych plików, "
                                                    "pierwszy z nich:\n%1", nullptr, int(count))
        .arg(displayName(firstPath));
}

}  // namespace miotelnik
