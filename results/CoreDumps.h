#pragma once
// Core dumps among the finds: the kernel writes them as "core" or, with the
// process number appended, "core.NNNN". Both names are also ones people give
// their own files ("core" as a folder of sources, "core.12" as a version),
// so a file of such a name counts as a core dump only when its first bytes
// say it is one: an ELF file of type ET_CORE.

#include <QString>

class QIODevice;

namespace miotelnik {

// The mask of the catalogue's Linux group that finds them: by the listing's
// rules it matches "core" and every "core.<anything>"; the scan keeps only
// the core dumps among them.
inline constexpr const char* coreDumpMask = "core.*";

// "core" or "core." followed by digits only, in any letter case.
bool isCoreDumpName(const QString& fileName);

// `file` is open for reading; reads its first 18 bytes from the start.
bool readsAsCoreDump(QIODevice& file);

// The file at `path` (not through a link) is an ELF core file. False when it
// cannot be read.
bool isCoreDumpFile(const QString& path);

}  // namespace miotelnik
