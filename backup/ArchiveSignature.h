#pragma once
// Whether a file reads as one of the program's own .backup archives: the
// first volume by its header and the start of its first entry, a
// continuation volume (".002" to ".999") by the segment that opens it. Only
// a few bytes are read; nothing is inflated.

#include <QString>

class QIODevice;

namespace miotelnik {

// `file` is open for reading, at any position; `fileName` is its name
// without folder (it tells a continuation volume).
bool readsAsBackupArchive(QIODevice& file, const QString& fileName);

}  // namespace miotelnik
