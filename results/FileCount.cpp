/*
 * Joins the count to the suffix in the chosen language: 5 gives "5 plików".
 */
#include "results/FileCount.h"

#include <QCoreApplication>

namespace miotelnik {

QString fileCountText(qsizetype count, Language language)
{
    return QString::number(count) + inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", " plików"));
}

}  // namespace miotelnik
