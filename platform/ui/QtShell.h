#pragma once
// The Shell seam on the desktop's own associations: no shell, no command string.

#include "platform/Shell.h"

namespace miotelnik {

class QtShell : public Shell {
public:
    bool open(const QString& path) override;
};

}  // namespace miotelnik
