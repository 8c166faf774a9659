#pragma once
// Whether a file reads as one of the program's own .backup archives: the
// first volume by its header and the start of its first entry, a
// continuation volume by the segment that opens it: with its name (".002" to
// ".999") the segment's signature is enough, under any other name its first
// chunk record must be a whole chunk. Only
// a few bytes are read; nothing is inflated.

#include <QString>

class QIODevice;

namespace miotelnik {

// The four bytes that open every data segment of an archive (the archive
// writer and reader use them too).
inline constexpr char SegmentSignature[4] = {'E', 'C', '2', '\0'};

// `file` is open for reading, at any position; `fileName` is its name
// without folder (it tells a continuation volume).
bool readsAsBackupArchive(QIODevice& file, const QString& fileName);

}  // namespace miotelnik
