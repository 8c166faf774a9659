/*
 * Tests whether paths lie in the home Trash, and tidies an entry there after a removal. Both
 * methods take the path relative to the Trash folder through AnchoredFolder::below, so a path
 * outside the Trash yields false and changes nothing.
 */
#include "cleanup/TrashEntries.h"

#include "platform/AnchoredPath.h"
#include "platform/EmptyFolders.h"
#include "platform/NativeName.h"
#include "platform/Trash.h"

#include <cerrno>

namespace miotelnik {

HomeTrashEntries::HomeTrashEntries() : m_trash(Trash::homeTrashPath())
{
    // The size check keeps a lone "/" from being chopped to an empty folder.
    while (m_trash.size() > 1 && m_trash.endsWith('/'))
        m_trash.chop(1);
}

bool HomeTrashEntries::holds(const QString& path) const
{
    const std::optional<QByteArray> below = AnchoredFolder::below(m_trash, nativeBytes(path));
    return below && (below->startsWith("files/") || below->startsWith("info/"));
}

bool HomeTrashEntries::tidyAfterRemoval(const QString& removedPath) const
{
    const std::optional<QByteArray> below = AnchoredFolder::below(m_trash, nativeBytes(removedPath));
    if (!below || !below->startsWith("files/"))
        return false;
    // The name is the first component after "files/": "files/pics/a.jpg" gives "pics" and the
    // record "info/pics.trashinfo".
    const QByteArray rest = below->mid(6);
    const qsizetype slash = rest.indexOf('/');
    const QByteArray name = slash < 0 ? rest : rest.left(slash);
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    // The record goes only after the entry's folders went, so it remains while any of its files
    // remain.
    if (!removeEmptyFolderTree(m_trash, "files/" + name))
        return false;
    AnchoredFolder trash(m_trash);
    const AnchoredEntry record = trash.entry("info/" + name + ".trashinfo");
    if (record.error() == PathError::NotFound)
        return true;
    const std::optional<EntryInfo> info = record.info();
    if (!info)
        return errno == ENOENT;
    // Only a regular file is unlinked as the record; anything else stays and the result is false.
    if (info->kind != EntryInfo::Kind::Regular)
        return false;
    return record.unlink() || errno == ENOENT;
}

}  // namespace miotelnik
