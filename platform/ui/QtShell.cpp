/*
 * Opens a native path with the desktop's default application, through a file URL built from the
 * path's exact bytes.
 */
#include "QtShell.h"

#include "platform/NativeName.h"

#include <QDesktopServices>

namespace miotelnik {

QUrl nativeFileUrl(const QString& path)
{
    return QUrl::fromEncoded("file://" + nativeBytes(path).toPercentEncoding("/"), QUrl::StrictMode);
}

bool QtShell::open(const QString& path)
{
    return QDesktopServices::openUrl(nativeFileUrl(path));
}

}  // namespace miotelnik
