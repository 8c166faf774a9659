#pragma once
// The Shell seam on the desktop's own associations: no shell, no command string.

#include "platform/Shell.h"

#include <QUrl>

namespace miotelnik {

class QtShell : public Shell {
public:
    bool open(const QString& path) override;
};

// The file URL of a native path: its exact bytes percent-encoded, so that a
// name that is not UTF-8 is reached too (QUrl::fromLocalFile would encode
// the text as UTF-8 and name another file).
QUrl nativeFileUrl(const QString& path);

}  // namespace miotelnik
