#pragma once
// The system's text for an errno value, safe to ask from any thread
// (strerror shares one buffer between threads; strerror_r does not).

#include <QString>

#include <cstring>

namespace miotelnik {

inline QString errnoText(int error)
{
    char buffer[256];
    // The GNU strerror_r returns the text, in the buffer or a constant one.
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

}  // namespace miotelnik
