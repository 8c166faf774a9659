#pragma once
// The locales of the program's dates, numbers and sorting. On screen they
// follow the language the program speaks (platform/Language.h): Polish unless
// English is in force, whatever the system's locale (under C the window would
// otherwise put English month names and a byte-wise sort among its Polish
// texts). Files the program writes always take the Polish one.

#include "platform/Language.h"

#include <QLocale>

namespace miotelnik {

inline QLocale programLocale()
{
    return screenLocale();
}

inline QLocale fileLocale()
{
    return QLocale(QLocale::Polish, QLocale::Poland);
}

}  // namespace miotelnik
