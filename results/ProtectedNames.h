#pragma once
// Names that hold what a user cannot get back: private keys and
// certificates, password stores, encrypted files, databases and documents.
// Whatever its size, such a file, and every backup or temporary copy of it
// ("id_rsa.bak", "budzet.kdbx.old", "raport.pdf~", "#umowa.odt#"), is rated
// at least "Wysokie", with a comment that says why. So are the program's own
// backup archives. Names are compared without regard to letter case:
// "SKAN.PDF" is as much a document as "skan.pdf".

#include "platform/Language.h"

#include <QString>

#include <optional>

namespace miotelnik {

enum class ProtectedKind { PrivateKey, PasswordStore, Encrypted, Database, Document };

struct ProtectedName {
    ProtectedKind kind;
    QString original;  // the name without its backup and temporary suffixes
    bool copy;         // some suffix was taken off
};

// The name with every trailing backup and temporary suffix taken off, again
// and again: ".bak", ".old", ".tmp", ".temp", ".orig", ".sav", ".backup",
// ".bac", "~", a number (".1", ".~2~"), and the editors' wrappings of a copy
// (Emacs "#name#", Vim ".name.swp"). The name itself when none applies.
QString withoutBackupSuffixes(const QString& fileName);

// What the name protects; nothing for any other name. Lock files of office
// programs ("~$budzet.xlsx", ".~lock.budzet.ods#") and the AppleDouble files
// of macOS ("._umowa.pdf") hold no data of the document and are not
// protected; neither are the thumbnail and icon caches of Windows
// ("Thumbs.db", "IconCache.db"), which the system rebuilds.
std::optional<ProtectedName> protectedName(const QString& fileName);

// The comment of the risk assessment for a protected name.
QString protectionComment(const ProtectedName& name, Language language = Language::Polish);

// The comment for an archive the program made itself.
QString programArchiveComment(Language language = Language::Polish);

}  // namespace miotelnik
