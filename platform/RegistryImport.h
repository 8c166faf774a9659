#pragma once
// Importing a REGEDIT4 file, as the registry editor does: every key and value
// it names goes into the hive of its root (HKEY_CURRENT_USER or
// HKEY_USERS\.DEFAULT); "[-KEY]" removes a key and "name"=- a value.

#include "platform/RegistryHive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace miotelnik {

struct RegistryImportResult {
    bool ok = false;
    QString error;    // Polish, naming the line where it can
    int keys = 0;     // key lines applied
    int values = 0;   // value lines applied (deletions included)
    // The hives that were changed (by name), also when the import failed
    // half-way: the second hive saved, the first could not be.
    QStringList changed;
};

// The whole text is checked before anything is written: a file with a fault,
// or naming a root there is no hive for, changes nothing. Each hive is then
// changed in one locked transaction; both locks are held together, so the
// two hives change together or (short of a failing disk) not at all. A change
// that would make a hive larger than it can be read back is refused before
// anything is written. When the disk fails between the two saves, `changed`
// names the hive that was saved.
RegistryImportResult importRegEdit(const QByteArray& bytes, RegistryHive& currentUser,
                                   RegistryHive& usersDefault);

RegistryImportResult importRegEditFile(const QString& path, RegistryHive& currentUser,
                                       RegistryHive& usersDefault);

}  // namespace miotelnik
