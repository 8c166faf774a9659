// REGEDIT4 reader: header, key lines, value lines with REGEDIT4 quoting and
// typed data continued over several lines.

#include "platform/RegEditParser.h"

#include "platform/TextCodec.h"

#include <climits>
#include <QCoreApplication>

namespace miotelnik {

namespace {

// Splits on LF, CR LF or a lone CR, so "a\r\nb\rc" gives "a", "b", "c"; a break right at the end
// adds no empty last line, while empty lines between breaks stay as empty views. The views point
// into `text`, which must outlive them.
std::vector<QStringView> splitLines(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.push_back(text.mid(start, i - start));
        // A CR directly followed by LF is one break; without this skip CR LF would yield an extra
        // empty line.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.mid(start));
    return lines;
}

QStringView trimmedRight(QStringView text)
{
    qsizetype end = text.size();
    // isSpace drops any Unicode white space here, not only the blanks that skipBlanks knows.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

qsizetype skipBlanks(QStringView text, qsizetype pos)
{
    while (pos < text.size() && (text.at(pos) == u' ' || text.at(pos) == u'\t'))
        ++pos;
    return pos;
}

// A REGEDIT4 quoted text starting at `pos` (an opening quote). On success
// `pos` is just past the closing quote. "\\" and "\"" are the escapes; any
// other backslash stands for itself.
std::optional<QString> readQuoted(QStringView line, qsizetype& pos)
{
    QString text;
    // Starts one past `pos`, so the caller must have checked that `pos` is the opening quote. For
    // `"a\"b"=` the text is `a"b` and `pos` ends at 6, on the '='.
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            pos = i + 1;
            return text;
        }
        // A backslash before any other character is kept, so "C:\dir" reads as written.
        if (c == u'\\' && i + 1 < line.size()
            && (line.at(i + 1) == u'\\' || line.at(i + 1) == u'"')) {
            text += line.at(++i);
            continue;
        }
        text += c;
    }
    // No closing quote on this line: nothing, and `pos` is left as it was.
    return std::nullopt;
}

struct SplitRoot {
    QString rootName;
    std::optional<RegistryRoot> root;
    QString rest;
};

// The first component is the root as written. HKEY_USERS takes the next component as well:
// "HKU\.DEFAULT\X" gives rootName "HKU\.DEFAULT", UsersDefault and rest "X", while any other user,
// like any unknown root, gets no RegistryRoot but keeps its name.
SplitRoot splitRoot(const QString& path)
{
    // An empty path still gives one empty part, so rootName is empty, which readKey rejects.
    const QStringList parts = path.split(u'\\');
    const QString first = parts.value(0);
    auto restFrom = [&](qsizetype n) { return parts.mid(n).join(u'\\'); };
    if (first.compare(u"HKEY_CURRENT_USER", Qt::CaseInsensitive) == 0
        || first.compare(u"HKCU", Qt::CaseInsensitive) == 0)
        return {first, RegistryRoot::CurrentUser, restFrom(1)};
    if (first.compare(u"HKEY_USERS", Qt::CaseInsensitive) == 0
        || first.compare(u"HKU", Qt::CaseInsensitive) == 0) {
        const QString user = parts.value(1);
        const QString name = first + u'\\' + user;
        if (user.compare(u".DEFAULT", Qt::CaseInsensitive) == 0)
            return {name, RegistryRoot::UsersDefault, restFrom(2)};
        return {name, std::nullopt, restFrom(2)};
    }
    return {first, std::nullopt, restFrom(1)};
}

QString lineError(int line, const QString& what)
{
    return QCoreApplication::translate("Miotelnik", "Wiersz %1: %2").arg(line).arg(what);
}

class Parser {
public:
    // The decoded text is held in m_text because every view in m_lines points into it.
    explicit Parser(const QByteArray& bytes) : m_text(decodeText(bytes)) {}

    RegEditParse run(const QByteArray& bytes)
    {
        // The BOM is looked for in the raw bytes, as decodeText reads them as UTF-8 or
        // windows-1250 and would not report UTF-16.
        if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
            fail(1, QCoreApplication::translate("Miotelnik", "plik zapisano w UTF-16 (format „Windows Registry Editor "
                                   "Version 5.00”); potrzebny jest plik REGEDIT4."));
            return m_result;
        }
        // A UTF-8 BOM decodes to U+FEFF, which would make the header comparison fail; it is
        // dropped before m_lines takes views into m_text.
        if (m_text.startsWith(QChar(0xFEFF)))
            m_text.remove(0, 1);
        m_lines = splitLines(m_text);
        const QStringView header = m_lines.empty() ? QStringView() : trimmedRight(m_lines[0]);
        // Only the right side is trimmed, so leading blanks before REGEDIT4 are rejected.
        if (header != u"REGEDIT4") {
            fail(1, header.startsWith(u"Windows Registry Editor")
                        ? QCoreApplication::translate("Miotelnik", "format „%1” nie jest obsługiwany; potrzebny jest "
                                         "plik REGEDIT4.")
                              .arg(header.left(60).toString())
                        : QCoreApplication::translate("Miotelnik", "to nie jest plik REGEDIT4 (pierwszy wiersz musi "
                                         "brzmieć „REGEDIT4”)."));
            return m_result;
        }
        // The loop stops at the first failure. readTyped may advance m_index past continuation
        // lines, and the ++m_index then moves to the line after them.
        for (m_index = 1; m_index < m_lines.size() && m_result.ok(); ++m_index)
            readLine(m_lines[m_index].trimmed());
        return m_result;
    }

private:
    // m_index is 0-based, so line numbers are 1-based; the clamp keeps the int from overflowing on
    // huge inputs.
    int lineNumber() const { return int(std::min<size_t>(m_index + 1, INT_MAX)); }

    // Only the first error is kept, and the entries are cleared, so a result holds either entries
    // or an error.
    void fail(int line, const QString& what)
    {
        if (!m_result.ok())
            return;
        m_result.entries.clear();
        m_result.error = lineError(line, what);
        m_result.errorLine = line;
    }

    // The caller has trimmed both ends, so indented key and value lines are accepted.
    void readLine(QStringView line)
    {
        if (line.isEmpty() || line.startsWith(u';'))
            return;
        if (line.startsWith(u'['))
            readKey(line);
        else if (line.startsWith(u'"') || line.startsWith(u'@'))
            readValue(line);
        else
            fail(lineNumber(), QCoreApplication::translate("Miotelnik", "niezrozumiały wiersz."));
    }

    void readKey(QStringView line)
    {
        if (!line.endsWith(u']')) {
            fail(lineNumber(), QCoreApplication::translate("Miotelnik", "brak „]” na końcu nazwy klucza."));
            return;
        }
        // "[]" or "[-]" gives an empty inner, whose empty root name is rejected below.
        QStringView inner = line.mid(1, line.size() - 2);
        RegEditEntry entry;
        entry.line = lineNumber();
        entry.kind = RegEditEntry::Kind::Key;
        if (inner.startsWith(u'-')) {
            entry.kind = RegEditEntry::Kind::DeleteKey;
            inner = inner.mid(1);
        }
        const SplitRoot split = splitRoot(inner.toString());
        const auto key = normalizeRegistryKey(split.rest);
        if (split.rootName.isEmpty() || !key) {
            fail(entry.line, QCoreApplication::translate("Miotelnik", "nieprawidłowa nazwa klucza."));
            return;
        }
        // A deletion must name a key below a root: "[-HKCU]" would otherwise remove a whole hive.
        if (entry.kind == RegEditEntry::Kind::DeleteKey && key->isEmpty()) {
            fail(entry.line, QCoreApplication::translate("Miotelnik", "gałęzi głównej nie można usunąć."));
            return;
        }
        entry.rootName = split.rootName;
        entry.root = split.root;
        entry.key = *key;
        // After a DeleteKey line m_inKey is false, so value lines are rejected until the next key
        // line; the current root and key are what later values attach to.
        m_inKey = entry.kind == RegEditEntry::Kind::Key;
        m_currentRootName = entry.rootName;
        m_currentRoot = entry.root;
        m_currentKey = entry.key;
        m_result.entries.push_back(std::move(entry));
    }

    void readValue(QStringView line)
    {
        const int first = lineNumber();
        if (!m_inKey) {
            fail(first, QCoreApplication::translate("Miotelnik", "wartość poza kluczem."));
            return;
        }
        RegEditEntry entry;
        entry.line = first;
        entry.kind = RegEditEntry::Kind::Value;
        entry.rootName = m_currentRootName;
        entry.root = m_currentRoot;
        entry.key = m_currentKey;

        qsizetype pos = 0;
        // '@' is the default value; its name stays empty.
        if (line.startsWith(u'@')) {
            pos = 1;
        } else {
            const auto name = readQuoted(line, pos);
            if (!name) {
                fail(first, QCoreApplication::translate("Miotelnik", "niezamknięty cudzysłów w nazwie wartości."));
                return;
            }
            entry.value.name = *name;
        }
        // Blanks are allowed on both sides of '='.
        pos = skipBlanks(line, pos);
        if (pos >= line.size() || line.at(pos) != u'=') {
            fail(first, QCoreApplication::translate("Miotelnik", "brak „=” po nazwie wartości."));
            return;
        }
        pos = skipBlanks(line, pos + 1);
        const QStringView data = line.mid(pos);
        if (data.startsWith(u'"')) {
            qsizetype end = 0;
            const auto text = readQuoted(data, end);
            if (!text) {
                fail(first, QCoreApplication::translate("Miotelnik", "niezamknięty cudzysłów w danych wartości."));
                return;
            }
            // Quoted data must end the line: `"a"="x" ;c` fails because of the comment after it.
            if (skipBlanks(data, end) != data.size()) {
                fail(first, QCoreApplication::translate("Miotelnik", "zbędne znaki po wartości."));
                return;
            }
            entry.value.isString = true;
            entry.value.data = *text;
        } else if (data == u"-") {
            entry.kind = RegEditEntry::Kind::DeleteValue;
        } else {
            entry.value.isString = false;
            // readTyped may consume further lines; only the joined text is checked, so a bad
            // continuation fails as the value's first line.
            entry.value.data = readTyped(data);
            if (!isRegEditTypedData(entry.value.data)) {
                fail(first, QCoreApplication::translate("Miotelnik", "nieprawidłowe dane wartości."));
                return;
            }
        }
        m_result.entries.push_back(std::move(entry));
    }

    // Typed data with its continuation lines, each kept as written (right
    // blanks dropped), joined by '\n'.
    QString readTyped(QStringView firstLine)
    {
        // The first line was already trimmed by run, but continuation lines come raw from m_lines
        // and lose only right blanks: "hex:01,\" then "  02" gives "hex:01,\" + '\n' + "  02".
        QString data = trimmedRight(firstLine).toString();
        QStringView current = trimmedRight(firstLine);
        // A trailing backslash on the last line of input just ends the data; isRegEditTypedData
        // decides whether that is valid.
        while (current.endsWith(u'\\') && m_index + 1 < m_lines.size()) {
            ++m_index;
            current = trimmedRight(m_lines[m_index]);
            data += u'\n';
            data += current;
        }
        return data;
    }

    QString m_text;
    std::vector<QStringView> m_lines;
    // Shared between run's loop and readTyped, which moves it forward over continuation lines.
    size_t m_index = 0;
    RegEditParse m_result;
    bool m_inKey = false;
    QString m_currentRootName;
    std::optional<RegistryRoot> m_currentRoot;
    QString m_currentKey;
};

}  // namespace

RegEditParse parseRegEdit(const QByteArray& bytes)
{
    // The bytes go in twice: decoded in the constructor, and checked raw for a UTF-16 BOM in run.
    return Parser(bytes).run(bytes);
}

bool applyRegEdit(RegistryDocument& document, const std::vector<RegEditEntry>& entries,
                  RegistryRoot root, QString* error)
{
    for (const RegEditEntry& entry : entries) {
        // Entries whose root is nothing (other roots) never equal `root` and are skipped.
        if (entry.root != root)
            continue;
        RegistryStatus status = RegistryStatus::Ok;
        switch (entry.kind) {
        case RegEditEntry::Kind::Key:
            status = document.createKey(entry.key);
            break;
        case RegEditEntry::Kind::DeleteKey:
            status = document.deleteKey(entry.key);
            break;
        case RegEditEntry::Kind::Value:
            status = document.setValue(entry.key, entry.value);
            break;
        case RegEditEntry::Kind::DeleteValue:
            status = document.deleteValue(entry.key, entry.value.name);
            break;
        }
        // Removing what is not there is no failure: the aim is reached.
        const bool removal = entry.kind == RegEditEntry::Kind::DeleteKey
                             || entry.kind == RegEditEntry::Kind::DeleteValue;
        // Stops at the first failing entry; entries applied before it stay in the document.
        if (status != RegistryStatus::Ok && !(removal && status == RegistryStatus::NotFound)) {
            if (error) {
                *error = lineError(entry.line, status == RegistryStatus::TooLarge
                                                   ? QCoreApplication::translate("Miotelnik", "za dużo kluczy.")
                                                   : QCoreApplication::translate("Miotelnik", "nieprawidłowa nazwa lub dane wartości."));
            }
            return false;
        }
    }
    return true;
}

std::optional<RegistryLocation> parseRegistryLocation(const QString& text)
{
    // Only roots mapped to a RegistryRoot succeed: "HKEY_USERS\S-1-5-18\X" or "HKLM\X" give
    // nothing.
    const SplitRoot split = splitRoot(text.trimmed());
    const auto key = normalizeRegistryKey(split.rest);
    if (!split.root || !key)
        return std::nullopt;
    return RegistryLocation{*split.root, *key};
}

}  // namespace miotelnik
