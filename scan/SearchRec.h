#pragma once
// The search record: what a directory listing tells about one entry.

#include "platform/DosDateTime.h"
#include "platform/FolderReader.h"

#include <QString>
#include <QtGlobal>

namespace miotelnik {

struct SearchRec {
    DosDateTime Time = 0;  // last write, local time
    qint32 Size = 0;       // the low 32 bits of the size
    quint32 Attr = 0;      // DOS attribute bits (0x10 folder, 0x02 hidden, ...)
    QString Name;          // without its folder
    qint64 FullSize = 0;   // the whole size
    // Everything the walk read about the entry (links not followed): size,
    // times, owner write permission, device and inode. A handler needs no
    // further look at the file.
    EntryFacts Facts;
};

}  // namespace miotelnik
