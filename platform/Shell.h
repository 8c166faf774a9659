#pragma once
// Opens a file or folder with the program the desktop associates with it.
// Never through a shell or a command string.

#include <QString>

namespace miotelnik {

class Shell {
public:
    virtual ~Shell() = default;
    // True when the desktop accepted the request.
    virtual bool open(const QString& path) = 0;
};

}  // namespace miotelnik
