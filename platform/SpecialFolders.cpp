// The program's folders: home, its own data and settings folders, the
// temporary folder and the current folder.

#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace miotelnik::folders {

namespace {

// The folder `base`/miotelnik, made when missing. Only the program's own
// folder is private to the user; the XDG base folders get the usual mode.
QString ownFolderUnder(const QString& base)
{
    const QString path = QDir::cleanPath(base + QStringLiteral("/miotelnik"));
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(base);
        QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

}  // namespace

QString home()
{
    QString path = QDir::homePath();
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

QString programData()
{
    return ownFolderUnder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString config()
{
    return ownFolderUnder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString defaultBackups()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(data + QStringLiteral("/miotelnik/Kopie zapasowe")) + u'/';
}

bool makeDefaultBackups()
{
    const QString path = QDir::cleanPath(defaultBackups());
    if (QFileInfo(path).isDir())
        return true;
    programData();  // the parent, private
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(path).isDir();
}

QString temporary()
{
    return QDir::tempPath();
}

QString current()
{
    return QDir::currentPath();
}

}  // namespace miotelnik::folders
