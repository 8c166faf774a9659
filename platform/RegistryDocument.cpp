// The in-memory hive: key tree, case-insensitive lookup, REGEDIT4 output.

#include "platform/RegistryDocument.h"

#include "platform/TextCodec.h"

#include <algorithm>

namespace miotelnik {

namespace {

// Limits of the registry itself: a key name of 255 characters, a value name
// of 16383. The whole path is bounded too so that no input makes one huge.
constexpr qsizetype MaxKeyNameLength = 255;
// Bounds the whole path before it is split, so a single overlong string is refused without
// scanning its names.
constexpr qsizetype MaxKeyPathLength = 32767;
constexpr qsizetype MaxValueNameLength = 16383;
// Checked as a count of backslashes: 512 or more separators (513 or more names) make the path
// invalid, so at most 512 names pass.
constexpr qsizetype MaxKeyDepth = 512;
// Counted in characters of stored paths. createKey adds each new key's full path length and never
// subtracts, so deleting keys does not restore budget.
constexpr qint64 KeyCharacterBudget = 16 * 1024 * 1024;

// True for any C0 control character or DEL. A tab passes only when tabAllowed is set, which value
// names and quoted strings allow but key names do not.
bool hasControlCharacter(const QString& text, bool tabAllowed)
{
    return std::any_of(text.begin(), text.end(), [tabAllowed](QChar c) {
        return (c.unicode() < 0x20 && !(tabAllowed && c == u'\t')) || c.unicode() == 0x7F;
    });
}

bool validValueName(const QString& name)
{
    return name.size() <= MaxValueNameLength && !hasControlCharacter(name, true);
}

// Case folding gives the map and index keys, so "Software" and "SOFTWARE" find the same entry
// while the stored path keeps the first spelling.
QString folded(const QString& text)
{
    return text.toCaseFolded();
}

// A string that one quoted REGEDIT4 line can hold.
bool fitsOnOneLine(const QString& text)
{
    // A tab is allowed, so text containing tabs is still written quoted; any other control
    // character sends writeString to the hex(1) form.
    return !hasControlCharacter(text, true);
}

// Returns -1 for anything but 0-9, a-f, A-F, which callers use as the non-hex signal.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// True for an empty view. Callers that need at least one digit check emptiness or length
// separately.
bool allHex(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return hexDigit(c) >= 0; });
}

}  // namespace

// Any root other than CurrentUser gets the default-users name.
QString registryRootName(RegistryRoot root)
{
    return root == RegistryRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                             : QStringLiteral("HKEY_USERS\\.DEFAULT");
}

std::optional<QString> normalizeRegistryKey(const QString& key)
{
    if (key.size() > MaxKeyPathLength)
        return std::nullopt;
    QStringView view(key);
    // Leading and trailing backslashes are dropped, so "\\Software\\App\\" becomes
    // "Software\\App".
    while (view.startsWith(u'\\'))
        view = view.mid(1);
    while (view.endsWith(u'\\'))
        view.chop(1);
    // A path of only backslashes, or an empty one, is the root. It comes back as an empty string,
    // not as nothing.
    if (view.isEmpty())
        return QString();
    if (view.count(u'\\') >= MaxKeyDepth)
        return std::nullopt;
    // An empty name comes from a doubled backslash ("a\\\\b") and is refused. Tabs are refused
    // here because key names get no tab allowance.
    for (const QStringView name : view.split(u'\\')) {
        if (name.isEmpty() || name.size() > MaxKeyNameLength
            || hasControlCharacter(name.toString(), false))
            return std::nullopt;
    }
    return view.toString();
}

QString quoteRegEdit(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    return out;
}

std::optional<RegEditHex> parseRegEditHex(const QString& data)
{
    RegEditHex result;
    qsizetype colon = -1;
    // For "hex:" the colon is at index 3 and the type keeps its default of 3.
    if (data.startsWith(u"hex:", Qt::CaseInsensitive)) {
        colon = 3;
    } else if (data.startsWith(u"hex(", Qt::CaseInsensitive)) {
        // The type digits lie between index 4 and the "):". A close position of 5 to 12 allows 1
        // to 8 digits. For "hex(2):41,00", close is 5, the digits are "2", and the list starts
        // after index 6.
        const qsizetype close = data.indexOf(u"):");
        if (close < 5 || close > 12)
            return std::nullopt;
        const QStringView digits = QStringView(data).mid(4, close - 4);
        if (!allHex(digits))
            return std::nullopt;
        bool ok = false;
        // At most eight hex digits always fit in a uint, so ok fails only on input allHex would
        // already have refused.
        result.type = digits.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        colon = close + 1;
    } else {
        return std::nullopt;
    }

    // Bytes separated by commas, blanks allowed between them, one trailing
    // comma allowed. A line may be continued by a backslash at its end.
    QString list;
    const QStringList lines = data.mid(colon + 1).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = QStringView(lines.at(i)).trimmed();
        // Every line but the last must end in a backslash; otherwise the data is refused.
        if (i + 1 < lines.size()) {
            if (!line.endsWith(u'\\'))
                return std::nullopt;
            line.chop(1);
        }
        list += line;
        // Joined lines are separated by a blank, so a byte cannot be split across a line break:
        // "4\\\n1" becomes "4 1", which is refused.
        list += u' ';
    }
    int digits = 0;
    int byte = 0;
    bool expectByte = true;  // at the start or after a comma
    for (const QChar c : list) {
        const int value = hexDigit(c);
        if (value >= 0) {
            // A third digit, or a digit after a blank that ended a byte, makes the list invalid.
            if (!expectByte || digits == 2)
                return std::nullopt;
            byte = byte * 16 + value;
            ++digits;
        } else if (c == u',') {
            // A comma with no digits before it, as in ",41" or "41,,42", is refused. A single
            // trailing comma passes because nothing follows it but blanks.
            if (digits == 0)
                return std::nullopt;
            result.bytes.append(char(byte));
            byte = 0;
            digits = 0;
            expectByte = true;
        } else if (c == u' ' || c == u'\t') {
            if (digits > 0)
                expectByte = false;  // a blank ends the byte: "4 1" is no byte
        } else {
            return std::nullopt;
        }
    }
    // The last byte needs no comma after it. "hex:" with an empty list yields no bytes and still
    // parses.
    if (digits > 0)
        result.bytes.append(char(byte));
    return result;
}

bool isRegEditTypedData(const QString& data)
{
    if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const QStringView digits = QStringView(data).mid(6).trimmed();
        // Blanks around the digits are ignored. One to eight hex digits are accepted, so "dword:"
        // alone is not typed data.
        return !digits.isEmpty() && digits.size() <= 8 && allHex(digits);
    }
    return parseRegEditHex(data).has_value();
}

bool RegistryDocument::TreeOrder::operator()(const QString& a, const QString& b) const
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        // A backslash compares as code 0, below every character a valid name can hold, since
        // control characters are refused. Subkeys "app\\x" therefore sort directly after "app" and
        // before a sibling like "app-2". The deleteKey, subkeys and toRegEdit range scans depend
        // on this.
        const char16_t x = a.at(i) == u'\\' ? 0 : a.at(i).unicode();
        const char16_t y = b.at(i) == u'\\' ? 0 : b.at(i).unicode();
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

RegistryDocument::RegistryDocument()
{
    // The empty path is the root entry. createKey's parent walk and subkeys of the root both
    // assume it is present.
    m_keys.emplace(QString(), Key{});  // the root always exists
}

RegistryDocument::Key* RegistryDocument::find(const QString& key)
{
    const auto path = normalizeRegistryKey(key);
    if (!path)
        return nullptr;
    // An invalid path gives nullptr, the same as a missing key.
    const auto it = m_keys.find(folded(*path));
    return it == m_keys.end() ? nullptr : &it->second;
}

const RegistryDocument::Key* RegistryDocument::find(const QString& key) const
{
    return const_cast<RegistryDocument*>(this)->find(key);
}

bool RegistryDocument::keyExists(const QString& key) const
{
    return find(key) != nullptr;
}

RegistryStatus RegistryDocument::createKey(const QString& key)
{
    const auto path = normalizeRegistryKey(key);
    if (!path)
        return RegistryStatus::InvalidName;
    const QString name = folded(*path);
    // An existing key returns Ok without setting m_modified, so update() does not save.
    if (m_keys.contains(name))
        return RegistryStatus::Ok;
    // Walk up to the deepest parent that exists, then make the keys below it.
    std::vector<qsizetype> missing{path->size()};
    // Each backslash position from the right is the length of an ancestor path. For "A\\B\\C" with
    // only "A" present, missing becomes {5, 3}. The walk stops at the first existing ancestor, or
    // at a name with no backslash, because the root always exists.
    for (qsizetype end = path->lastIndexOf(u'\\'); end > 0; end = path->lastIndexOf(u'\\', end - 1)) {
        if (m_keys.contains(folded(path->left(end))))
            break;
        missing.push_back(end);
    }
    // Shortest path first, so parents are inserted before children. On TooLarge, the keys already
    // inserted stay in the document.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        m_keyCharacters += *it;
        if (m_keyCharacters > KeyCharacterBudget)
            return RegistryStatus::TooLarge;
        const QString part = path->left(*it);
        // New keys take their spelling from this call's path. Ancestors that already existed keep
        // theirs.
        m_keys.emplace(folded(part), Key{part, {}, {}});
        m_modified = true;
    }
    return RegistryStatus::Ok;
}

RegistryStatus RegistryDocument::deleteKey(const QString& key)
{
    const auto path = normalizeRegistryKey(key);
    // The root cannot be deleted.
    if (!path || path->isEmpty())
        return RegistryStatus::InvalidName;
    const QString name = folded(*path);
    auto first = m_keys.find(name);
    if (first == m_keys.end())
        return RegistryStatus::NotFound;
    // The trailing backslash keeps "app" from also deleting "apps" or "app-2". Under TreeOrder,
    // all subkeys form one run right after the key.
    const QString prefix = name + u'\\';
    auto last = std::next(first);
    while (last != m_keys.end() && last->first.startsWith(prefix))
        ++last;
    m_keys.erase(first, last);
    m_modified = true;
    return RegistryStatus::Ok;
}

const RegistryValue* RegistryDocument::Key::find(const QString& name) const
{
    const auto it = index.constFind(folded(name));
    return it == index.constEnd() ? nullptr : &values.at(it.value());
}

std::optional<RegistryValue> RegistryDocument::value(const QString& key, const QString& name) const
{
    const Key* found = find(key);
    if (!found)
        return std::nullopt;
    const RegistryValue* v = found->find(name);
    return v ? std::optional<RegistryValue>(*v) : std::nullopt;
}

std::vector<RegistryValue> RegistryDocument::values(const QString& key) const
{
    std::vector<RegistryValue> result;
    if (const Key* found = find(key)) {
        // The map is keyed by write sequence, so iteration gives first-written order. Rewriting a
        // value keeps its place.
        for (const auto& [order, v] : found->values)
            result.push_back(v);
    }
    return result;
}

QStringList RegistryDocument::subkeys(const QString& key) const
{
    QStringList names;
    const auto path = normalizeRegistryKey(key);
    if (!path)
        return names;
    const QString name = folded(*path);
    auto it = m_keys.find(name);
    if (it == m_keys.end())
        return names;
    // For the root the prefix is empty, so every other entry falls inside the scan.
    const QString prefix = name.isEmpty() ? QString() : name + u'\\';
    const qsizetype skip = prefix.size();
    for (++it; it != m_keys.end() && it->first.startsWith(prefix); ++it) {
        // Only entries with no further backslash after the prefix are direct children. The name is
        // cut from the stored path, keeping its original case.
        if (it->first.indexOf(u'\\', skip) < 0)
            names.append(it->second.path.mid(skip));
    }
    return names;
}

RegistryText RegistryDocument::readString(const QString& key, const QString& name) const
{
    const auto found = value(key, name);
    if (!found)
        return {RegistryStatus::NotFound, {}};
    if (found->isString)
        return {RegistryStatus::Ok, found->data};
    // Only hex(1) and hex(2) lists convert. dword or other data fails to parse or has another type
    // and reads as WrongType.
    const auto hex = parseRegEditHex(found->data);
    if (!hex || (hex->type != 1 && hex->type != 2))
        return {RegistryStatus::WrongType, {}};
    QByteArray bytes = hex->bytes;
    // Trailing NULs are dropped, so the terminator writeString appends does not reach the returned
    // text.
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return {RegistryStatus::Ok, decodeText(bytes)};
}

RegistryStatus RegistryDocument::writeString(const QString& key, const QString& name,
                                             const QString& text)
{
    if (fitsOnOneLine(text))
        return store(key, RegistryValue{name, true, text});
    // For example, "a\nb" is stored as "hex(1):61,0a,62,00": UTF-8 bytes plus a NUL, as lowercase
    // comma-separated hex.
    QByteArray bytes = text.toUtf8();
    bytes.append('\0');
    return store(key, RegistryValue{name, false, QStringLiteral("hex(1):") + QString::fromLatin1(bytes.toHex(','))});
}

RegistryStatus RegistryDocument::setValue(const QString& key, const RegistryValue& newValue)
{
    // Strings go through writeString so that control characters still end up in hex form.
    if (newValue.isString)
        return writeString(key, newValue.name, newValue.data);
    if (!isRegEditTypedData(newValue.data))
        return RegistryStatus::InvalidName;
    return store(key, newValue);
}

RegistryStatus RegistryDocument::store(const QString& key, const RegistryValue& newValue)
{
    // The key is checked for syntax first, so a malformed key reports InvalidName rather than
    // NotFound.
    if (!validValueName(newValue.name) || !normalizeRegistryKey(key))
        return RegistryStatus::InvalidName;
    Key* found = find(key);
    if (!found)
        return RegistryStatus::NotFound;
    const QString name = folded(newValue.name);
    if (const auto it = found->index.constFind(name); it != found->index.constEnd()) {
        RegistryValue& v = found->values.at(it.value());
        // Writing the same value again changes nothing and leaves m_modified unset. The name keeps
        // its first spelling even when the new one differs in case.
        if (v.isString != newValue.isString || v.data != newValue.data) {
            v.isString = newValue.isString;
            v.data = newValue.data;
            m_modified = true;
        }
        return RegistryStatus::Ok;
    }
    // Sequence numbers come from one document-wide counter and are never reused, so a new value
    // always sorts last in its key.
    found->index.insert(name, m_nextValue);
    found->values.emplace(m_nextValue++, newValue);
    m_modified = true;
    return RegistryStatus::Ok;
}

RegistryStatus RegistryDocument::deleteValue(const QString& key, const QString& name)
{
    Key* found = find(key);
    if (!found)
        return normalizeRegistryKey(key) ? RegistryStatus::NotFound : RegistryStatus::InvalidName;
    const auto it = found->index.find(folded(name));
    if (it == found->index.end())
        return RegistryStatus::NotFound;
    // The order number is read through the index iterator before that index entry is erased.
    found->values.erase(it.value());
    found->index.erase(it);
    m_modified = true;
    return RegistryStatus::Ok;
}

QString RegistryDocument::toRegEdit(RegistryRoot root, const QString& key, LineEnd lineEnd) const
{
    const QString eol = lineEnd == LineEnd::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out = QStringLiteral("REGEDIT4") + eol + eol;
    const auto path = normalizeRegistryKey(key);
    // A malformed or missing key yields only the header and blank line.
    if (!path)
        return out;
    const QString name = folded(*path);
    const QString prefix = name.isEmpty() ? QString() : name + u'\\';
    const QString rootName = registryRootName(root);
    for (auto it = m_keys.find(name); it != m_keys.end(); ++it) {
        // The loop starts at the key's own entry. Because subtree entries are contiguous under
        // TreeOrder, the first entry outside the prefix ends the export.
        const bool inside = it->first == name || it->first.startsWith(prefix);
        if (!inside)
            break;
        const Key& k = it->second;
        if (k.path.isEmpty() && k.values.empty())
            continue;  // the bare root needs no line
        // Key lines give the root name, then the stored path as written.
        out += u'[' + rootName + (k.path.isEmpty() ? QString() : u'\\' + k.path) + u']' + eol;
        for (const auto& [order, v] : k.values) {
            out += v.name.isEmpty() ? QStringLiteral("@") : u'"' + quoteRegEdit(v.name) + u'"';
            out += u'=';
            if (v.isString) {
                out += u'"' + quoteRegEdit(v.data) + u'"';
            } else {
                QString data = v.data;
                // Continuation lines of typed data are stored joined by '\n' and are written with
                // the requested line end.
                out += data.replace(u'\n', eol);
            }
            out += eol;
        }
        // A blank line follows every key block, including keys with no values.
        out += eol;
    }
    return out;
}

bool RegistryDocument::operator==(const RegistryDocument& other) const
{
    if (m_keys.size() != other.m_keys.size())
        return false;
    return std::equal(m_keys.begin(), m_keys.end(), other.m_keys.begin(),
                      [](const auto& a, const auto& b) {
                          // Keys compare by folded name and stored path. Values compare as ordered
                          // sequences of name, type and data, ignoring sequence numbers, so the
                          // same values written in a different order make documents unequal. The
                          // modified flag and counters are not compared.
                          return a.first == b.first && a.second.path == b.second.path
                                 && std::equal(a.second.values.begin(), a.second.values.end(),
                                               b.second.values.begin(), b.second.values.end(),
                                               [](const auto& x, const auto& y) {
                                                   return x.second == y.second;
                                               });
                      });
}

}  // namespace miotelnik
