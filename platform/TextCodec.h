#pragma once
// Text encodings of the files the program reads and writes. Everything is
// written as UTF-8 except the HTML report, which declares windows-1250.

#include <QByteArray>
#include <QString>

namespace miotelnik {

// UTF-8 when the bytes are valid UTF-8, otherwise windows-1250 (files made
// on Windows).
QString decodeText(const QByteArray& bytes);

// windows-1250, every character outside it as a numeric character reference
// ("&#N;").
QByteArray encodeWindows1250WithReferences(const QString& text);

QString decodeWindows1250(const QByteArray& bytes);

}  // namespace miotelnik
