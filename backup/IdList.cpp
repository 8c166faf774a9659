/*
 * Writes and reads the lines of an id list: an escaped name, a tab, the DOS date, "=", the size
 * and CR LF. Two byte sinks take such a list as it streams in. IdListLineSink cuts it into lines
 * for a callback, and IdListTotal adds up the sizes.
 */
#include "backup/IdList.h"

#include "platform/NativeName.h"
#include "platform/TextCodec.h"

namespace miotelnik {

namespace {
// A longer line is cut at this length by IdListLineSink and makes IdListTotal's sum invalid.
constexpr qsizetype MaxLine = 64 * 1024;
}

QByteArray idListLine(const QString& path, qint32 dosDate, qint64 size)
{
    QByteArray line;
    // Line breaks and tabs in a name become a NUL byte and a letter, so the name stays on one line
    // before its own tab; "a\nb" becomes 'a', 0, 'n', 'b'.
    for (const char c : nativeBytes(path)) {  // the exact bytes of the name
        switch (c) {
        case '\n': line.append('\0').append('n'); break;
        case '\r': line.append('\0').append('r'); break;
        case '\t': line.append('\0').append('t'); break;
        default: line += c;
        }
    }
    line += '\t';
    line += QByteArray::number(dosDate);
    line += '=';
    line += QByteArray::number(size);
    line += "\r\n";
    return line;
}

QByteArray idListName(const QByteArray& line)
{
    // Tabs in names are escaped, so the first tab ends the name.
    const qsizetype tab = line.indexOf('\t');
    const QByteArray name = tab < 0 ? line : line.left(tab);
    if (!name.contains('\0'))
        return name;
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char next = i + 1 < name.size() ? name[i + 1] : '\0';
        // A NUL not followed by n, r or t is kept as it is, and so is a NUL at the very end.
        if (name[i] == '\0' && (next == 'n' || next == 'r' || next == 't')) {
            bytes += next == 'n' ? '\n' : next == 'r' ? '\r' : '\t';
            ++i;
        } else {
            bytes += name[i];
        }
    }
    return bytes;
}

// The same unescaping as idListName, done on text that is already decoded.
QString idListNameText(const QString& escapedName)
{
    if (!escapedName.contains(QChar(0)))
        return escapedName;
    QString text;
    text.reserve(escapedName.size());
    for (qsizetype i = 0; i < escapedName.size(); ++i) {
        const QChar next = i + 1 < escapedName.size() ? escapedName[i + 1] : QChar(0);
        if (escapedName[i] == QChar(0) && (next == u'n' || next == u'r' || next == u't')) {
            text += next == u'n' ? u'\n' : next == u'r' ? u'\r' : u'\t';
            ++i;
        } else {
            text += escapedName[i];
        }
    }
    return text;
}

QStringList idListLines(const QByteArray& text)
{
    const QString decoded = decodeText(text);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = decoded.size();
    // CR, LF and CR LF each end a line, and empty lines are kept: "a\r\n\r\nb" gives "a", "", "b".
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = decoded[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << decoded.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && decoded[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A last line without a line break is still returned.
    if (start < n)
        lines << decoded.mid(start);
    return lines;
}

qint64 IdListLineSink::write(const char* data, qint64 size)
{
    m_bytes += size;
    for (qint64 i = 0; i < size; ++i) {
        const char c = data[i];
        // m_afterCr is kept between calls, so a CR LF split across two writes counts as one break.
        if (c == '\n' && m_afterCr) {
            m_afterCr = false;  // the LF of a CR LF
            continue;
        }
        m_afterCr = c == '\r';
        if (c == '\r' || c == '\n') {
            takeLine();
        } else if (m_line.size() < MaxLine) {
            m_line += c;
        }
    }
    return size;
}

void IdListLineSink::takeLine()
{
    // Empty lines are only counted in m_empty and never reach the callback.
    if (m_line.isEmpty())
        ++m_empty;
    else
        m_onLine(m_line);
    m_line.clear();
}

void IdListLineSink::finish()
{
    // Must be called after the last write, or a final line without a break is lost.
    if (!m_line.isEmpty())
        m_onLine(m_line);
    m_line.clear();
}

qint64 IdListTotal::write(const char* data, qint64 size)
{
    m_bytes += size;
    for (qint64 i = 0; i < size; ++i) {
        // Only LF ends a line here; a CR before it is removed by trimmed() when the size is read.
        if (data[i] == '\n') {
            takeLine();
            continue;
        }
        if (m_line.size() < MaxLine)
            m_line += data[i];
        else
            m_valid = false;
    }
    return size;
}

void IdListTotal::takeLine()
{
    const qsizetype tab = m_line.indexOf('\t');
    const qsizetype equals = tab < 0 ? -1 : m_line.indexOf('=', tab);
    bool ok = false;
    // A line without a tab, or without "=" after it, fails here, so even an empty line makes the
    // total invalid.
    const qint64 size = equals < 0 ? 0 : m_line.mid(equals + 1).trimmed().toLongLong(&ok);
    // Compared as a difference so the sum never passes 2^62 and the addition cannot overflow.
    if (ok && size >= 0 && size <= (qint64(1) << 62) - m_sum)
        m_sum += size;
    else
        m_valid = false;
    m_line.clear();
}

std::optional<qint64> IdListTotal::sizes() const
{
    // Leftover bytes after the last LF mean the list did not end cleanly, so no total is given.
    if (!m_valid || !m_line.isEmpty())
        return std::nullopt;
    return m_sum;
}

}  // namespace miotelnik
