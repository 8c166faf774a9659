#pragma once
// Saving and reading the program's line-oriented text files: every line, the
// last included, ends in CR LF; a file is replaced as a whole or not at all;
// a read is bounded and a failure comes back as a Polish message.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace miotelnik {

// Why a file could not be written or read, ready for an error box.
struct FileError {
    QString path;
    QString message;  // a whole Polish sentence naming the file and the reason
};

// The lines joined, each followed by CR LF (nothing at all for no lines).
QString crLfText(const QStringList& lines);

// Replaces the file at path with bytes, atomically: a failed save leaves an
// existing file as it was and no partial file behind.
std::optional<FileError> saveFileBytes(const QString& path, const QByteArray& bytes);

// Largest text file the program reads back (lists): 256 MiB.
inline constexpr qint64 maxTextFileBytes = qint64(256) << 20;

struct ReadBytes {
    std::optional<QByteArray> bytes;  // nothing on failure
    FileError error;                  // set when bytes is empty
};

ReadBytes readFileBytes(const QString& path, qint64 maxBytes = maxTextFileBytes);

}  // namespace miotelnik
