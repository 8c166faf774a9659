#pragma once
// The type catalogue of the details window: an ordered table of extensions
// and file names, each with a Polish description of the file type. Keys are
// compared exactly, letter case included, so a spelling that is not listed
// does not match. Before it, the entries of the mask catalogue's Linux
// group, each keyed by its mask and matched as a scan matches it: a file the
// Linux group finds ("hs_err_pid4711.log", "._umowa.pdf") is described as
// what it is, not by its extension.

#include <QString>
#include <QStringList>
#include <vector>

namespace miotelnik {

inline constexpr int typeEntryCount = 56;

enum class KeyKind {
    Extension,  // compared with the extension field (Label10), dot included
    Name,       // compared with the file name field (Label9), extension included
    Mask,       // the file name matched against the mask, by the wildcard rules of the scan
};

struct TypeEntry {
    int number;  // 1..56, table order; 57..73 for the Linux group
    KeyKind kind;
    QStringList keys;
    QString description;
};

// The 56 entries in table order (162 keys).
const std::vector<TypeEntry>& typeCatalogue();

// The 17 entries of the Linux group, one mask each, in catalogue order.
const std::vector<TypeEntry>& linuxTypeCatalogue();

// The first Linux entry whose mask matches the name; otherwise the first
// entry, in table order, one of whose keys equals its field; nullptr when
// none does.
const TypeEntry* findTypeEntry(const QString& fileName, const QString& extension);

// Label17 of the details window: the matching entry's description, or the
// no-match text.
QString typeDescription(const QString& fileName, const QString& extension);

QString noTypeDescription();

// Label17 before the details window is first shown.
QString initialTypeDescription();

}  // namespace miotelnik
