#pragma once
// Looks up the file of a results row for the risk assessment: name, size,
// modification time at the two-second resolution of a DOS date-time, and
// the attribute word, read separately (it may fail on its own), and what the
// first bytes of a regular file tell the risk rules (one of the program's own
// archives; a core dump).

#include "results/RiskAssessment.h"

#include <optional>

namespace miotelnik {

// Nothing when there is no file or folder at `path` any more.
std::optional<FileFacts> lookUpFile(const QString& path);

}  // namespace miotelnik
