#include "backup/FilePatterns.h"

#include "platform/DirectoryListing.h"
#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"

#include <QDir>
#include <QSet>

namespace miotelnik {

namespace {

constexpr quint32 FilesOnly = 0x2F;       // read-only, hidden, system, volume, archive
constexpr quint32 PlainAndFolders = 0x10;  // leaves out hidden and system folders

struct Expansion {
    TBackupMode mode;
    QString archivePath;
    QStringList files;
    QSet<QString> seen;

    void take(const QString& path, quint32 attributes)
    {
        if (path == archivePath || seen.contains(path))
            return;
        // The attribute is read from the file itself: it lives in an
        // extended attribute that a listing need not look at.
        if (mode == bmIncremental && !(readAttributes(path).value_or(attributes) & fa::Archive))
            return;
        seen.insert(path);
        files << path;
    }

    void expand(const QString& folder, const QString& mask, bool recursive)
    {
        if (mask.isEmpty())
            return;
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        if (recursive) {
            for (const DirEntry& entry : listDirectory(folder, QStringLiteral("*"), PlainAndFolders)) {
                if (entry.isDirectory())
                    expand(prefix + entry.name, mask, true);
            }
        }
        if (!mask.contains(QLatin1Char('*')) && !mask.contains(QLatin1Char('?'))) {
            // A plain name is that one file, in that spelling.
            const QString path = prefix + mask;
            EntryFacts facts;
            if (factsAt(path, facts) && facts.kind == EntryKind::File)
                take(path, fa::Archive);
            return;
        }
        for (const DirEntry& entry : listDirectory(folder, mask, FilesOnly)) {
            if (!entry.isDirectory())
                take(prefix + entry.name, entry.attr);
        }
    }
};

}  // namespace

QString fullPath(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QStringList expandFilePatterns(const QStringList& patterns, TBackupMode mode, const QString& archivePath)
{
    Expansion expansion{mode, archivePath.isEmpty() ? QString() : fullPath(archivePath), {}, {}};
    static const QString recursiveSwitch = QStringLiteral(" /s");
    for (QString pattern : patterns) {
        bool recursive = false;
        if (pattern.endsWith(recursiveSwitch)) {
            recursive = true;
            pattern = pattern.chopped(recursiveSwitch.size()).trimmed();
        }
        if (pattern.isEmpty())
            continue;
        const bool folderOnly = pattern.endsWith(QLatin1Char('/'));
        const QString full = fullPath(pattern);
        if (folderOnly)
            continue;  // no name or mask to look for
        const qsizetype slash = full.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash <= 0 ? QStringLiteral("/") : full.left(slash);
        expansion.expand(folder, full.mid(slash + 1), recursive);
    }
    return expansion.files;
}

}  // namespace miotelnik
