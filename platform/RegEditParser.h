#pragma once
// Reads REGEDIT4 text (hive files, undo files, exports) into a list of
// entries. The input is treated as hostile: any bytes give either the
// entries or an error naming the line, never a crash, in time and memory
// proportional to the input.

#include "platform/RegistryDocument.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace miotelnik {

struct RegEditEntry {
    enum class Kind {
        Key,          // [ROOT\key]: the key is made; values below go into it
        DeleteKey,    // [-ROOT\key]: the key and its subkeys are removed
        Value,        // "name"="text", "name"=dword:..., @=...
        DeleteValue,  // "name"=-
    };
    Kind kind = Kind::Key;
    int line = 0;     // 1-based line where the entry starts
    QString rootName; // the root as written ("HKEY_CURRENT_USER")
    std::optional<RegistryRoot> root;  // nothing for roots without a hive here
    QString key;      // below the root, normalized
    RegistryValue value;  // Value: the value; DeleteValue: its name
};

struct RegEditParse {
    std::vector<RegEditEntry> entries;
    QString error;  // Polish, naming the line; empty when all was read
    int errorLine = 0;
    bool ok() const { return error.isEmpty(); }
};

// Bytes are read as UTF-8, or as windows-1250 when they are not valid UTF-8.
// Lines may end in LF, CR LF or CR. The text must begin with "REGEDIT4".
RegEditParse parseRegEdit(const QByteArray& bytes);

// Applies the entries naming `root` to `document` in file order; entries of
// other roots are passed over. False, with a Polish message naming the line,
// when a value name or its data is one the registry cannot hold.
bool applyRegEdit(RegistryDocument& document, const std::vector<RegEditEntry>& entries,
                  RegistryRoot root, QString* error = nullptr);

// A root and key from "HKEY_CURRENT_USER\Miotelnik" (also "HKCU\..." and
// "HKEY_USERS\.DEFAULT\..."); nothing for other roots or invalid names.
struct RegistryLocation {
    RegistryRoot root = RegistryRoot::CurrentUser;
    QString key;
};
std::optional<RegistryLocation> parseRegistryLocation(const QString& text);

}  // namespace miotelnik
