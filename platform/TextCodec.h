#pragma once
// Text encodings of the files the program reads and writes. Everything is
// written as UTF-8 except the HTML report, which declares windows-1250.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

namespace miotelnik {

// Line by line: a line that is valid UTF-8 is read as UTF-8, only a line
// that is not falls back to windows-1250 (files made on Windows); the line
// breaks stay as they are. A UTF-8 mark at the start is dropped.
QString decodeText(const QByteArray& bytes);

// The lines of a text file (ending at CR LF, CR or LF; a last line without
// a break counts, the break after the last line starts none), decoded as
// decodeText does, with the bytes of every line that was not UTF-8, so that
// a line the program did not change goes back to the file as it came.
struct DecodedLines {
    QStringList lines;
    QHash<QString, QByteArray> originals;  // text of a windows-1250 line -> its bytes

    // The bytes of a line to write: the original bytes of a line read
    // from the file and not UTF-8, otherwise UTF-8.
    QByteArray encode(const QString& line) const;
    void add(QByteArrayView bytes);
};
DecodedLines decodeLines(const QByteArray& bytes);

// windows-1250, every character outside it as a numeric character reference
// ("&#N;").
QByteArray encodeWindows1250WithReferences(const QString& text);

QString decodeWindows1250(const QByteArray& bytes);

}  // namespace miotelnik
