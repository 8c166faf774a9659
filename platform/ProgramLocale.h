#pragma once
// The locale of the program's dates, numbers and sorting: Polish, the
// language the program speaks, whatever the system's locale. (Under C or an
// English locale the window would otherwise put English month names and a
// byte-wise sort among its Polish texts.)

#include <QLocale>

namespace miotelnik {

inline QLocale programLocale()
{
    return QLocale(QLocale::Polish, QLocale::Poland);
}

}  // namespace miotelnik
