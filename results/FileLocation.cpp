// The folder of a found file and the texts of the commands that open things.

#include "results/FileLocation.h"

namespace miotelnik {

QString fullListCaption()
{
    return QStringLiteral("Wszystkie znalezione pliki") + QString(60, u' ');
}

QString folderOfPath(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

}  // namespace miotelnik
