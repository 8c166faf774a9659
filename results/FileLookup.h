#pragma once
// Looks up the file of a results row for the risk assessment: name, size,
// modification time at the two-second resolution of a DOS date-time, and
// the attribute word, read separately (it may fail on its own).

#include "results/RiskAssessment.h"

#include <optional>

namespace miotelnik {

// Nothing when there is no file or folder at `path` any more.
std::optional<FileFacts> lookUpFile(const QString& path);

}  // namespace miotelnik
