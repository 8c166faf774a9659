#include "QtShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace miotelnik {

bool QtShell::open(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace miotelnik
