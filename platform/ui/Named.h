#pragma once
// Gives a new control the name of the window design as its objectName, so
// that tests and style sheets find it by that name.

#include <QString>

namespace miotelnik {

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace miotelnik
