#pragma once
// Uniquely named temporary files, private to the user (mode 0600).

#include <QString>
#include <optional>

namespace miotelnik {

// Creates a new empty file named `prefix` followed by six unique characters
// in `folder` (default: the temporary folder) and returns its full path.
// The file is the caller's to fill and to delete. Nothing on failure.
std::optional<QString> createTemporaryFile(const QString& prefix, const QString& folder = {});

}  // namespace miotelnik
