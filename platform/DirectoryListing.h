#pragma once
// Directory enumeration by wildcard with the attribute filter of the DOS
// listing call: an entry is listed when its name matches the mask and it has
// none of the attributes hidden, system and folder that the filter leaves
// out. Only regular files and folders exist here; links (never followed),
// sockets, FIFOs and devices are passed over.

#include "platform/DosDateTime.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace miotelnik {

struct DirEntry {
    QString name;        // without its folder
    quint32 attr = 0;    // DOS attribute word (fa::Directory for folders)
    qint64 size = 0;     // full 64-bit size (0 for folders)
    DosDateTime time = 0;
    bool isDirectory() const { return attr & 0x10; }
};

// Entries of `folder` whose names match `mask`, in the order the file system
// lists them; "." and ".." are never listed. `attrFilter` uses the DOS
// attribute bits: e.g. 0x2F lists every file but no folder, 0x10 lists plain
// files and folders that are neither hidden nor system. A missing or
// unreadable folder gives an empty list; `error`, when given, is then set to
// the errno that stopped the listing (0 when the whole folder was read).
std::vector<DirEntry> listDirectory(const QString& folder, const QString& mask, quint32 attrFilter,
                                    int* error = nullptr);

}  // namespace miotelnik
