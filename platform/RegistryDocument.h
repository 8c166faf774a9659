#pragma once
// One settings hive in memory, as the registry keeps it: a tree of keys whose
// names and value names are matched without regard to case but kept as first
// written. String values are what the program writes; values of any other
// type found in a hive file are kept exactly as written and are not strings
// to a reader.

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace miotelnik {

// The two hives there are files for.
enum class RegistryRoot { CurrentUser, UsersDefault };

// "HKEY_CURRENT_USER" or "HKEY_USERS\.DEFAULT", as key lines name them.
QString registryRootName(RegistryRoot root);

enum class RegistryStatus {
    Ok,
    NotFound,     // no such key or value
    WrongType,    // the value is not a string
    InvalidName,  // a key or value name (or typed data) the registry cannot hold
    TooLarge,     // more keys than a settings hive can reasonably hold
    Corrupt,      // the hive file cannot be read as REGEDIT4
    IoError,      // the hive file or its lock cannot be read or written
};

struct RegistryText {
    RegistryStatus status = RegistryStatus::NotFound;
    QString value;
    bool ok() const { return status == RegistryStatus::Ok; }
};

struct RegistryValue {
    QString name;          // empty: the key's default value, written "@"
    bool isString = true;  // written as "text"
    // The text of a string; for any other type, the data exactly as written
    // after '=' ("dword:0000002a", "hex(2):41,00"), continuation lines
    // joined by '\n'.
    QString data;

    bool operator==(const RegistryValue&) const = default;
};

enum class LineEnd { Lf, CrLf };

// A key path below the root with single backslashes between the names and
// none at either end; nothing when a name is empty, too long or holds a
// control character, or the path is deeper than the registry allows (512).
// The root itself is the empty path.
std::optional<QString> normalizeRegistryKey(const QString& key);

class RegistryDocument {
public:
    RegistryDocument();

    bool keyExists(const QString& key) const;
    // Creates the key and every missing parent. Ok also when it exists.
    // TooLarge once the keys made in this document's life add up to more
    // than 16 million characters of paths (the bound that hostile input
    // meets: each new key stores its whole path).
    RegistryStatus createKey(const QString& key);
    // Removes the key with all its subkeys and values.
    RegistryStatus deleteKey(const QString& key);

    // A string value. Values stored as REG_SZ or REG_EXPAND_SZ bytes
    // (hex(1), hex(2)) read as strings too; any other type is WrongType.
    RegistryText readString(const QString& key, const QString& name) const;
    // Writes a string value into an existing key (NotFound when the key is
    // missing, as a deleted key refuses writes). Text that one REGEDIT4 line
    // cannot hold (line breaks, other control characters) is stored as
    // hex(1) bytes, which reads back as the same string.
    RegistryStatus writeString(const QString& key, const QString& name, const QString& value);
    // Stores a value of any type (import): a string as writeString does, data
    // of another type only when REGEDIT4 can hold it (else InvalidName).
    RegistryStatus setValue(const QString& key, const RegistryValue& value);
    RegistryStatus deleteValue(const QString& key, const QString& name);

    std::optional<RegistryValue> value(const QString& key, const QString& name) const;
    // Values in the order they were first written; empty for a missing key.
    std::vector<RegistryValue> values(const QString& key) const;
    // The names of the key's direct subkeys, as written, in tree order.
    QStringList subkeys(const QString& key) const;

    // True once anything was changed since construction or markSaved().
    bool isModified() const { return m_modified; }
    void markSaved() { m_modified = false; }

    // REGEDIT4 text of `key` and its subkeys (the whole hive for the root),
    // key lines naming `root`. Empty keys are listed: a key exists once made.
    QString toRegEdit(RegistryRoot root, const QString& key = {}, LineEnd lineEnd = LineEnd::Lf) const;

    bool operator==(const RegistryDocument& other) const;

private:
    struct Key {
        QString path;  // as first written
        // Values by order of first writing, and their folded names.
        std::map<quint64, RegistryValue> values;
        QHash<QString, quint64> index;

        const RegistryValue* find(const QString& name) const;
    };
    // Orders folded paths so that a key's subkeys follow it directly.
    struct TreeOrder {
        bool operator()(const QString& a, const QString& b) const;
    };
    using KeyMap = std::map<QString, Key, TreeOrder>;

    RegistryStatus store(const QString& key, const RegistryValue& value);
    Key* find(const QString& key);
    const Key* find(const QString& key) const;

    KeyMap m_keys;
    quint64 m_nextValue = 0;
    qint64 m_keyCharacters = 0;  // of all keys ever made, against KeyCharacterBudget
    bool m_modified = false;
};

// REGEDIT4 quoting of a name or string: '\' and '"' escaped.
QString quoteRegEdit(const QString& text);

struct RegEditHex {
    uint type = 3;  // "hex:" is REG_BINARY (3); "hex(N):" names the type N
    QByteArray bytes;
};

// The type and bytes of a hex list ("hex:41,42", "hex(2):41,00", lines
// continued by a trailing backslash); nothing when the text is not one.
std::optional<RegEditHex> parseRegEditHex(const QString& data);

// True for the data of a value of another type that REGEDIT4 can hold:
// "dword:" with up to eight hex digits, or a hex list.
bool isRegEditTypedData(const QString& data);

}  // namespace miotelnik
