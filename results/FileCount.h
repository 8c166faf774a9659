#pragma once
// The program's file count as the left column and the status texts show it.

#include "platform/Language.h"

#include <QString>
#include <QtGlobal>

namespace miotelnik {

// "N plików", the program's file count (also for one file).
QString fileCountText(qsizetype count, Language language = currentLanguage());

}  // namespace miotelnik
