#pragma once
// Where the walk found a listed file: the folder the user scanned and the
// file's identity as the walk read it. A file is reached again below that
// folder without following a symbolic link on the way, and only the same
// file is acted on.

#include "platform/FileIdentity.h"

#include <QString>

namespace miotelnik {

struct FoundFileOrigin {
    QString anchor;
    FileIdentity identity;
};

}  // namespace miotelnik
