// The folder of a found file and the texts of the commands that open things.

#include "results/FileLocation.h"
#include <QCoreApplication>

namespace miotelnik {

QString fullListCaption()
{
    return QCoreApplication::translate("Miotelnik", "Wszystkie znalezione pliki") + QString(60, u' ');
}

QString folderOfPath(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

}  // namespace miotelnik
