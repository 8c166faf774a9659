/*
 * Expands backup file patterns into full file paths and explains which literal paths were left
 * out. expandFilePatterns splits each pattern into a folder and a last part and hands them to an
 * Expansion. The Expansion walks folders through the directory listing and collects each accepted
 * file once, in the order found. It also keeps the set of paths already taken and may record
 * folders it could not list. literalPathsLeftOut re-checks the given paths against that result
 * with lstat to tell why a path is missing from it.
 */
#include "backup/FilePatterns.h"

#include "platform/DirectoryListing.h"
#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"

#include "backup/BackupErrors.h"
#include "platform/NativeName.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace miotelnik {

namespace {

constexpr quint32 FilesOnly = 0x2F;       // read-only, hidden, system, volume, archive
constexpr quint32 PlainAndFolders = 0x10;  // leaves out hidden and system folders

// State shared by one whole expansion: `seen` keeps `files` free of duplicates across all
// patterns, and `archivePath` is already made full so it compares equal to the paths built here.
struct Expansion {
    TBackupMode mode;
    QString archivePath;
    QStringList files;
    QSet<QString> seen;
    std::vector<UnreadableFolder>* unreadable = nullptr;
    bool literal = false;

    // A missing folder or a non-folder (ENOENT, ENOTDIR) is not reported; any other listing error
    // names the folder once, even when several patterns or recursion reach it again.
    std::vector<DirEntry> list(const QString& folder, const QString& mask, quint32 filter)
    {
        int error = 0;
        std::vector<DirEntry> entries = listDirectory(folder, mask, filter, &error);
        const bool named = unreadable && std::any_of(unreadable->begin(), unreadable->end(),
                                                     [&](const UnreadableFolder& f) { return f.path == folder; });
        if (error != 0 && error != ENOENT && error != ENOTDIR && unreadable && !named)
            unreadable->push_back({folder, error});
        return entries;
    }

    void take(const QString& path, quint32 attributes)
    {
        // The archive and already-taken paths are skipped before the attribute check, so a
        // duplicate never costs a second attribute read.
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
            for (const DirEntry& entry : list(folder, QStringLiteral("*"), PlainAndFolders)) {
                if (entry.isDirectory())
                    expand(prefix + entry.name, mask, true);
            }
        }
        if (literal || (!mask.contains(QLatin1Char('*')) && !mask.contains(QLatin1Char('?')))) {
            // A plain name is that one file, in that spelling.
            const QString path = prefix + mask;
            EntryFacts facts;
            // Only an existing regular file is taken. fa::Archive is the fallback attributes
            // value, so an incremental backup takes the file when its attributes cannot be read.
            if (factsAt(path, facts) && facts.kind == EntryKind::File)
                take(path, fa::Archive);
            return;
        }
        // The mask goes to the listing itself, and directories that still match it are dropped
        // here.
        for (const DirEntry& entry : list(folder, mask, FilesOnly)) {
            if (!entry.isDirectory())
                take(prefix + entry.name, entry.attr);
        }
    }
};

}  // namespace

QString fullPath(const QString& path)
{
    // cleanPath works on the text alone, so symbolic links in the path stay as they are.
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

std::vector<LeftOutPath> literalPathsLeftOut(const QStringList& paths, const QStringList& taken,
                                             const QString& archivePath, TBackupMode mode)
{
    // Made full here too, so the comparison with each full entry below matches.
    const QString archive = archivePath.isEmpty() ? QString() : fullPath(archivePath);
    const QSet<QString> packed(taken.begin(), taken.end());
    QSet<QString> named;
    std::vector<LeftOutPath> left;
    for (const QString& entry : paths) {
        if (entry.isEmpty())
            continue;
        const QString path = fullPath(entry);
        // `named` makes a path given twice, even in two spellings that resolve the same, be
        // reported only once.
        if (packed.contains(path) || named.contains(path))
            continue;
        named.insert(path);
        struct stat st {};
        QString reason;
        if (path == archive) {
            reason = QCoreApplication::translate("Miotelnik", "to jest sama tworzona kopia zapasowa; pominięto ją");
        } else if (::lstat(nativeBytes(path).constData(), &st) != 0) {
            reason = errno == ENOENT
                         ? QCoreApplication::translate("Miotelnik", "nie ma takiego pliku; pominięto go")
                         : QCoreApplication::translate("Miotelnik", "nie można odczytać pliku (%1); pominięto go")
                               .arg(systemErrorText(errno));
        } else if (S_ISDIR(st.st_mode)) {
            reason =
                QCoreApplication::translate("Miotelnik", "to jest folder, a lista wskazuje tylko pliki; pominięto go");
        } else if (S_ISLNK(st.st_mode)) {
            reason = QCoreApplication::translate("Miotelnik", "to jest dowiązanie symboliczne; pominięto je");
        } else if (!S_ISREG(st.st_mode)) {
            reason = QCoreApplication::translate("Miotelnik", "to nie jest zwykły plik; pominięto go");
        } else if (entry.endsWith(QLatin1Char('/'))) {
            reason = QCoreApplication::translate("Miotelnik",
                                                 "nazwa kończy się ukośnikiem, a to nie jest folder; pominięto go");
        } else if (mode != bmIncremental) {
            // In a full backup any regular file that was not taken gets this plain reason. In an
            // incremental one the reason stays empty, so a file left out for its archive flag is
            // not listed.
            reason = QCoreApplication::translate("Miotelnik", "pominięto go");
        }
        if (!reason.isEmpty())
            left.push_back({entry.endsWith(QLatin1Char('/')) && path != u"/" ? path + QLatin1Char('/') : path, reason});
    }
    return left;
}

QStringList expandFilePatterns(const QStringList& patterns, TBackupMode mode, const QString& archivePath,
                               std::vector<UnreadableFolder>* unreadable, bool literal)
{
    Expansion expansion{mode, archivePath.isEmpty() ? QString() : fullPath(archivePath), {}, {}, unreadable, literal};
    static const QString recursiveSwitch = QStringLiteral(" /s");
    for (QString pattern : patterns) {
        bool recursive = false;
        if (!literal && pattern.endsWith(recursiveSwitch)) {
            recursive = true;
            pattern = pattern.chopped(recursiveSwitch.size()).trimmed();
        }
        if (pattern.isEmpty())
            continue;
        // Tested on the pattern before fullPath, because cleanPath drops the trailing slash.
        const bool folderOnly = pattern.endsWith(QLatin1Char('/'));
        const QString full = fullPath(pattern);
        if (folderOnly)
            continue;  // no name or mask to look for
        const qsizetype slash = full.lastIndexOf(QLatin1Char('/'));
        // fullPath is absolute, so the slash is at 0 or later; "/x" gives folder "/" and name "x".
        const QString folder = slash <= 0 ? QStringLiteral("/") : full.left(slash);
        expansion.expand(folder, full.mid(slash + 1), recursive);
    }
    return expansion.files;
}

}  // namespace miotelnik
