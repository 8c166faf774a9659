#pragma once
// Looks up the file of a results row for the risk assessment: name, size,
// modification time at the two-second resolution of a DOS date-time, and
// the attribute word, read separately (it may fail on its own), and what the
// first bytes of a regular file tell the risk rules (one of the program's own
// archives; a core dump; a private key), and where it lies (a folder of keys
// and passwords; a git work tree whose index tracks it).

#include "results/RiskAssessment.h"

#include <optional>

namespace miotelnik {

// Nothing when there is no file or folder at `path` any more.
std::optional<FileFacts> lookUpFile(const QString& path);

// The level the assessment of lookUpFile's facts gives, without what the
// level does not need (the attribute word, the texts). Nothing when there
// is no file or folder at `path`. Safe on any thread.
std::optional<RiskLevel> lookUpRiskLevel(const QString& path);

}  // namespace miotelnik
