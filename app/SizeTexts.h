#pragma once
// The size texts of the statistics: the whole deleted total ("Rozmiar
// całości", Button12Click: Edit1 -> Label26) and this run's deleted kilobytes
// (Button13Click: Edit2 -> Label18). 64-bit throughout.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace miotelnik {

// Reads a byte-total text the way the size texts do: the value is the last
// run of digits, and a "/" before a run divides by it (rounded to nearest,
// ties to even). Nothing when the text does not convert: no digits where a
// number is applied, a number beyond the 64-bit range, or a division by 0.
std::optional<qint64> sizeTextValue(const QString& text);

// "<bytes/1024> Kb,  <bytes/1024000> MB", both truncated.
QString wholeTotalText(qint64 bytes);

// "<bytes/1024> KB", truncated.
QString runTotalText(qint64 bytes);

// Button12Click and Button13Click on their source texts; nothing when the
// source does not convert (the target label keeps its text).
std::optional<QString> wholeTotalTextFrom(const QString& edit1);
std::optional<QString> runTotalTextFrom(const QString& edit2);

}  // namespace miotelnik
