#pragma once
// The ID list: one line per packed file, "path TAB dos-date=size CR LF",
// stored as the archive's first entry "FILE:LIST". Its sizes are the full
// 64-bit sizes, which is what lets a restore show true progress for archives
// whose header total has wrapped at 4 GiB.

#include "backup/Stream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace miotelnik {

inline constexpr char IdListEntryName[] = "FILE:LIST";

// One line of the list. A line break, carriage return or TAB inside the
// name is written as a NUL byte and 'n', 'r' or 't': no name holds a NUL, so
// such a name cannot end its line or forge a field, and lists written
// before read the same.
QByteArray idListLine(const QString& path, qint32 dosDate, qint64 size);

// The exact bytes of the name a list line holds (the text before its first
// TAB, or the whole line), its escapes undone.
QByteArray idListName(const QByteArray& line);
// The same for a line already decoded into text.
QString idListNameText(const QString& escapedName);

// The text of an ID list as lines (CR LF, CR or LF end a line; a final line
// break adds no empty line). A line that is not UTF-8 is read as
// windows-1250, for display.
QStringList idListLines(const QByteArray& text);

// Hands an ID list's lines on as its bytes arrive (CR LF, CR or LF end a
// line), keeping at most one line of 64 KiB in memory: a longer line is cut
// there. An empty line is no entry: it is only counted. The segment reader
// writes into it like into a file.
class IdListLineSink : public Stream {
public:
    explicit IdListLineSink(std::function<void(const QByteArray& line)> onLine)
        : m_onLine(std::move(onLine))
    {
    }
    qint64 read(char*, qint64) override { return -1; }
    qint64 write(const char* data, qint64 size) override;
    bool seek(qint64) override { return false; }
    qint64 position() const override { return m_bytes; }
    qint64 size() const override { return m_bytes; }
    // Hands on a last line that has no line break.
    void finish();
    // The empty lines passed over.
    qint64 emptyLines() const { return m_empty; }

private:
    void takeLine();

    std::function<void(const QByteArray&)> m_onLine;
    QByteArray m_line;
    qint64 m_empty = 0;
    qint64 m_bytes = 0;
    bool m_afterCr = false;
};

// Adds up the sizes of an ID list as its bytes arrive, keeping at most one
// line in memory: the segment reader writes into it like into a file.
class IdListTotal : public Stream {
public:
    qint64 read(char*, qint64) override { return -1; }
    qint64 write(const char* data, qint64 size) override;
    bool seek(qint64) override { return false; }
    qint64 position() const override { return m_bytes; }
    qint64 size() const override { return m_bytes; }

    // The sum of the sizes; nothing if a line could not be read.
    std::optional<qint64> sizes() const;
    // The list's own length in bytes (the header's total counts it too).
    qint64 length() const { return m_bytes; }

private:
    void takeLine();

    QByteArray m_line;
    qint64 m_bytes = 0;
    qint64 m_sum = 0;
    bool m_valid = true;
};

}  // namespace miotelnik
