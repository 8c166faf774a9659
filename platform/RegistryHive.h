#pragma once
// The settings registry on Linux: one REGEDIT4 file per hive,
// $XDG_CONFIG_HOME/miotelnik/HKEY_CURRENT_USER.reg and
// HKEY_USERS.DEFAULT.reg beside it.
//
// No handle is held between operations: every operation reads the file as it
// is now, under a lock on "<hive>.lock", and a change is saved at once by
// writing a new file and renaming it over the old one (mode 0600). So two
// running copies of the program never lose each other's updates, and a
// reader never sees half a file. A file that cannot be read as REGEDIT4 is
// never overwritten: every operation on it fails with Corrupt.

#include "platform/RegistryDocument.h"

#include <QString>

#include <functional>
#include <optional>

namespace miotelnik {

class RegistryHive {
public:
    // The hive's file in the program's settings folder.
    explicit RegistryHive(RegistryRoot root = RegistryRoot::CurrentUser);
    RegistryHive(RegistryRoot root, QString filePath);

    static QString defaultPath(RegistryRoot root);

    RegistryRoot root() const { return m_root; }
    const QString& filePath() const { return m_path; }

    // Opens a key as the registry does: existing (NotFound when missing) or
    // creating (the key and its missing parents are made and saved).
    RegistryStatus openKey(const QString& key, bool canCreate);
    bool keyExists(const QString& key);

    RegistryText readString(const QString& key, const QString& name);
    // Into an existing key; NotFound when the key is missing.
    RegistryStatus writeString(const QString& key, const QString& name, const QString& value);
    RegistryStatus deleteValue(const QString& key, const QString& name);
    RegistryStatus deleteKey(const QString& key);

    // Runs `edit` on the hive under the lock as one transaction: the hive as
    // it is on disk goes in, and what `edit` changed is saved when it returns
    // true (nothing is saved when it returns false). Ok when the hive was
    // read and, if changed, saved.
    RegistryStatus update(const std::function<bool(RegistryDocument&)>& edit);

    // Runs `look` on the hive as it is on disk, without taking the lock.
    RegistryStatus read(const std::function<void(const RegistryDocument&)>& look);

    // REGEDIT4 text of a key and its subkeys (CR LF line ends, like the
    // registry editor's exports); NotFound when the key is missing.
    RegistryText exportKey(const QString& key);

    // A Polish description of the last Corrupt or IoError (file, line, cause).
    const QString& lastError() const { return m_lastError; }

    // True when the last update() wrote the file.
    bool lastUpdateWrote() const { return m_wrote; }

    // The largest hive file that is read back; a change that would make the
    // file larger is refused before anything is written, so the settings
    // never become unreadable.
    static constexpr qint64 defaultMaxFileSize = 64 * 1024 * 1024;
    void setMaxFileSize(qint64 bytes) { m_maxSize = bytes; }
    // Nothing when the document, saved, stays within the limit; otherwise
    // the Polish reason (the error is also kept as lastError()).
    std::optional<QString> tooLarge(const RegistryDocument& document);

private:
    struct Loaded {
        RegistryStatus status = RegistryStatus::Ok;
        RegistryDocument document;
    };
    Loaded load();
    RegistryStatus save(const RegistryDocument& document);
    RegistryStatus failure(RegistryStatus status, const QString& message);

    RegistryRoot m_root;
    QString m_path;
    QString m_lastError;
    qint64 m_maxSize = defaultMaxFileSize;
    bool m_wrote = false;
};

}  // namespace miotelnik
