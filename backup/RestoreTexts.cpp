/*
 * Builds the texts the restore windows show: fixed messages, the archive totals line, display
 * lines made from ID-list lines, the chosen destination and the outcome messages.
 * QT_TRANSLATE_NOOP only marks the constants for extraction, so they hold the Polish source text.
 * The functions call QCoreApplication::translate at run time.
 */
#include "backup/RestoreTexts.h"

#include "backup/IdList.h"
#include "platform/Language.h"
#include "platform/NativeName.h"
#include "platform/UserDateTime.h"
#include "platform/DosDateTime.h"

#include <cmath>
#include <QCoreApplication>

namespace miotelnik {

// The order must follow the TRestoreMode ordinals, because restoreModeForItem turns a list index
// straight into the enum.
const std::array<QString, 5> kRestoreModeCaptions = {
    QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Odzyskaj z nadpisywaniem istniejących plików")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Odzyskaj bez nadpisywania istniejących plików")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Nie odzyskuj")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Odzyskaj nawet jeśli istnieją")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Nie odzyskuj jeśli pliki już istnieją")),
};

const QString kNoArchiveInfoText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Brak informacji o tej kopii zapasowej"));

const QString kRestoreFailedText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Błąd odzyskiwania z kopii zapasowej lub anulowano !"));

const QString kTabRestoreFailedText = QString::fromUtf8(
    QT_TRANSLATE_NOOP("Miotelnik", "Nieznany błąd odzyskiwania z kopii zapasowej. Być może pliki nie mogą być nadpisane. "
                                   "Skorzystaj z odzyskiwania zaawansowanego."));

const QString kRestoreCancelQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Czy chcesz przerwać odzyskiwanie plików z kopii zapasowej "));

const QString kRestoreInstruction = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Wskaż folder z plikami kopii zapasowej BACKUP, wybierz plik kopii i naciśnij \"Odzyskaj pliki...\""));

TRestoreMode restoreModeForItem(int index)
{
    // An index out of range, such as -1 when nothing is selected, falls back to rmAll.
    return index >= rmAll && index <= rmExistingNewer ? TRestoreMode(index) : rmAll;
}

qint64 roundedKilobytes(qint32 bytes)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    return qint64(std::nearbyint(double(bytes) / 1024.0));
}

QString archiveTotalsText(qint32 fileCount, qint32 totalSize)
{
    return QString::number(fileCount) + QCoreApplication::translate("Miotelnik", " plików, ") + QString::number(roundedKilobytes(totalSize)) +
           QCoreApplication::translate("Miotelnik", " KB wszystkiego");
}

// For example, "docs/a.txt TAB date=512" becomes "docs/a.txt z <short date>, 512 bajtów". If the
// number between the TAB and '=' does not parse as a decimal int, or is not a valid DOS date-time,
// the date is left empty but the line keeps its shape.
QString archiveMemoLine(const QString& idLine, const QLocale& locale)
{
    // The name as its exact characters, control characters made visible:
    // a name from outside never starts a line of its own.
    const qsizetype tab = idLine.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return visibleControls(idListNameText(idLine));
    const qsizetype equals = idLine.indexOf(QLatin1Char('='), tab + 1);
    if (equals < 0)
        return visibleControls(idListNameText(idLine.left(tab))) + u'\t' + visibleControls(idLine.mid(tab + 1));
    bool ok = false;
    const qint32 dos = idLine.mid(tab + 1, equals - tab - 1).toInt(&ok);
    const QDateTime when = ok ? fromDosDateTime(dos) : QDateTime();
    const QString date = when.isValid() ? userShortDate(when.date(), locale) : QString();
    // The size text is not parsed, so "12x" is shown as "12x bajtów".
    return visibleControls(idListNameText(idLine.left(tab))) + QCoreApplication::translate("Miotelnik", " z ") + date
           + QStringLiteral(", ")
           + visibleControls(idLine.mid(equals + 1)) + QCoreApplication::translate("Miotelnik", " bajtów");
}

QStringList archiveMemoLines(const QStringList& idList, const QLocale& locale)
{
    if (idList.isEmpty())
        return {kNoArchiveInfoText};
    QStringList lines;
    lines.reserve(idList.size());
    for (const QString& line : idList)
        lines << archiveMemoLine(line, locale);
    return lines;
}

std::optional<QString> restoreDestination(bool otherFolder, const QString& typed)
{
    // An empty string means the stored locations, and restoreTarget then accepts only absolute
    // Linux paths.
    if (!otherFolder)
        return QString();
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    // The text is returned untrimmed, so "  /tmp/ " keeps its blanks.
    return typed;
}

QString restoreSuccessText(qint32 filesDone, qint32 fileCount)
{
    // The Polish text counts as it always has; a translation counts its own way.
    if (currentLanguage() != Language::Polish)
        return QCoreApplication::translate("Miotelnik", "Odzyskanie plików z kopii zapasowej zakończone sukcesem.") + u'\r'
               + QCoreApplication::translate("Miotelnik", "Odzyskano %n z %1 plików dostępnych w kopii.", nullptr, filesDone)
                     .arg(fileCount);
    return QCoreApplication::translate("Miotelnik", "Odzyskanie plików z kopii zapasowej zakończone sukcesem.") + u'\r' +
           QCoreApplication::translate("Miotelnik", "Odzyskano: ") +
           QString::number(filesDone) + QCoreApplication::translate("Miotelnik", " pliki (plików)  z: ") + QString::number(fileCount) +
           QCoreApplication::translate("Miotelnik", " dostępnych w kopii.");
}

const QString kBackupIncompleteHeading = QString::fromUtf8(
    QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa jest niepełna. Tych plików i folderów nie spakowano w całości:"));
const QString kRestoreIncompleteHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Nie wszystko zostało odzyskane:"));

QString omissionsText(const QString& heading, const QStringList& omissions)
{
    // With 25 omissions the text is the heading, the first 20 lines, then "\n... i jeszcze 5.";
    // with exactly 20 there is no tail, and an empty list gives the heading alone.
    constexpr qsizetype shown = 20;
    QString text = heading;
    for (qsizetype i = 0; i < omissions.size() && i < shown; ++i)
        text += QLatin1Char('\n') + omissions[i];
    if (omissions.size() > shown)
        text += QCoreApplication::translate("Miotelnik", "\n... i jeszcze %1.").arg(omissions.size() - shown);
    return text;
}

}  // namespace miotelnik
