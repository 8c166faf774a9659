#pragma once
// A program colour as the windows paint it.

#include "platform/Rgb.h"

#include <QColor>

namespace miotelnik {

inline QColor toQColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace miotelnik
