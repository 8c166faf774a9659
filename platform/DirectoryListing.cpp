// The DOS listing call over the folder reader: names matched with the
// Windows wildcard rules, entries filtered by the attributes they carry.

#include "platform/DirectoryListing.h"
#include "platform/NativeName.h"

#include "platform/FolderReader.h"
#include "platform/Wildcard.h"

#include <cerrno>

namespace miotelnik {

std::vector<DirEntry> listDirectory(const QString& folder, const QString& mask, quint32 attrFilter, int* error)
{
    std::vector<DirEntry> result;
    const FolderHandle handle = FolderHandle::open(folder);
    FolderEntries entries;
    const bool read = handle.isOpen() && handle.read(entries);
    if (error)
        *error = read ? 0 : handle.isOpen() ? (errno ? errno : EIO) : handle.error();

    const WildcardMask compiled(mask);
    // Hidden, system and folder entries are listed only when the filter asks
    // for them; every other entry is always listed.
    const quint32 excluded = (0x02 | 0x04 | 0x10) & ~attrFilter;
    FoldedName folded;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.kind(i) == EntryKind::Other)
            continue;
        if (!foldName(QByteArrayView(entries.nameView(i)), folded) || !compiled.matchesFolded(folded))
            continue;
        EntryFacts facts;
        if (!handle.stat(entries.name(i), facts) || facts.kind == EntryKind::Other)
            continue;
        const quint32 attr = dosAttributesOf(entries.nameView(i), facts);
        if (attr & excluded)
            continue;
        DirEntry entry;
        entry.name = nativeName(QByteArrayView(entries.nameView(i)));
        entry.attr = attr;
        entry.size = facts.size;
        entry.time = dosDateTimeFromUnix(facts.modified);
        result.push_back(std::move(entry));
    }
    return result;
}

}  // namespace miotelnik
