#pragma once
// What the details window ("Szczegóły obiektu") shows besides the fields of
// the last assessment: the captions beside them, the position counter, the
// buttons and their hints.

#include "platform/Rgb.h"

#include <QString>
#include <array>
#include <QtGlobal>

namespace miotelnik {

inline constexpr const char* detailsCaption = QT_TRANSLATE_NOOP("Miotelnik", "Szczegóły obiektu");

// Caption labels, each to the left of its value label Label9 .. Label16.
inline constexpr std::array<const char*, 8> detailsFieldCaptions = {
    QT_TRANSLATE_NOOP("Miotelnik", "Plik:"), QT_TRANSLATE_NOOP("Miotelnik", "Typ pliku:"), QT_TRANSLATE_NOOP("Miotelnik", "Rozmiar:"), QT_TRANSLATE_NOOP("Miotelnik", "Lokalizacja:"), QT_TRANSLATE_NOOP("Miotelnik", "Komentarz"), QT_TRANSLATE_NOOP("Miotelnik", "Poziom ryzyka:"), QT_TRANSLATE_NOOP("Miotelnik", "Data modyfikacji:"), QT_TRANSLATE_NOOP("Miotelnik", "Atrybuty:"),
};
inline constexpr Rgb detailsCaptionColour{24, 48, 73};  // dark blue
inline constexpr Rgb initialLevelColour{32, 183, 28};   // Label14 until the first assessment
inline constexpr const char* detailsFieldPlaceholder = "-";  // Label9 .. Label16 until then

// Label18: "Plik " + position (from 1) + "  /  " + row count.
QString positionCounterText(int position, int rowCount);
QString initialPositionCounterText();  // until the window is first shown

// The five buttons: caption and hint.
struct DetailsButton {
    const char* name;
    const char* caption;
    const char* hint;
};
inline constexpr std::array<DetailsButton, 5> detailsButtons = {{
    {"Button1", QT_TRANSLATE_NOOP("Miotelnik", "Zamknij"), ""},
    {"Button2", QT_TRANSLATE_NOOP("Miotelnik", "Idź do lokalizacji"), ""},
    {"Button3", QT_TRANSLATE_NOOP("Miotelnik", "Opisy formatów"), ""},
    {"Button4", "/\\", QT_TRANSLATE_NOOP("Miotelnik", "Poprzedni znaleziony plik")},
    {"Button5", "\\/", QT_TRANSLATE_NOOP("Miotelnik", "Następny znaleziony plik.")},
}};

// The focused row after "previous" or "next": one row up or down, staying at
// the first or last row; -1 (no row) stays -1.
int previousRow(int row);
int nextRow(int row, int rowCount);

}  // namespace miotelnik
