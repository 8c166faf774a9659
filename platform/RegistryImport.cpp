// Import of REGEDIT4 files into the two hives.

#include "platform/RegistryImport.h"

#include "platform/BoundedRead.h"
#include "platform/RegEditParser.h"

#include <QFile>
#include <QCoreApplication>

namespace miotelnik {

namespace {

// Larger than any settings export; a bound so a wrong file cannot exhaust memory.
constexpr qint64 MaxImportSize = 64 * 1024 * 1024;

RegistryImportResult failed(const QString& error)
{
    RegistryImportResult result;
    result.error = error;
    return result;
}

}  // namespace

RegistryImportResult importRegEdit(const QByteArray& bytes, RegistryHive& currentUser,
                                   RegistryHive& usersDefault)
{
    const RegEditParse parsed = parseRegEdit(bytes);
    if (!parsed.ok())
        return failed(parsed.error);

    RegistryImportResult result;
    // Which roots the entries name, indexed by the root's enum value; a hive the text never names
    // is neither locked nor read below.
    bool touches[2] = {false, false};
    for (const RegEditEntry& entry : parsed.entries) {
        // An entry whose root has no hive here stops the import before any hive is read, so
        // nothing changes.
        if (!entry.root) {
            return failed(QCoreApplication::translate("Miotelnik", "Wiersz %1: gałąź %2 nie jest obsługiwana (tylko "
                                         "HKEY_CURRENT_USER i HKEY_USERS\\.DEFAULT).")
                              .arg(entry.line)
                              .arg(entry.rootName));
        }
        touches[int(*entry.root)] = true;
        // Key additions and key deletions count as keys; every other entry counts as a value.
        if (entry.kind == RegEditEntry::Kind::Key || entry.kind == RegEditEntry::Kind::DeleteKey)
            ++result.keys;
        else
            ++result.values;
    }
    // A trial run on empty hives finds every name and value the registry
    // cannot hold before a hive is touched.
    for (const RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::UsersDefault}) {
        RegistryDocument trial;
        QString error;
        if (!applyRegEdit(trial, parsed.entries, root, &error))
            return failed(error);
    }

    QString error;
    // Builds the edit for one hive: apply the entries for that hive's root, then refuse a result
    // too large to read back. Either refusal leaves its reason in the shared `error` and returns
    // false, so that hive's update saves nothing.
    auto applyTo = [&](RegistryHive& hive) {
        return [&](RegistryDocument& document) {
            if (!applyRegEdit(document, parsed.entries, hive.root(), &error))
                return false;
            if (const std::optional<QString> tooLarge = hive.tooLarge(document)) {
                error = *tooLarge;
                return false;
            }
            return true;
        };
    };
    bool usersDefaultSaved = false;
    RegistryStatus status = RegistryStatus::Ok;
    if (touches[int(RegistryRoot::CurrentUser)]) {
        // The users-default transaction runs and saves inside this callback, so that hive is
        // written before the current-user hive, which is saved only after the callback returns
        // true; if that later save fails, the users-default hive stays changed.
        status = currentUser.update([&](RegistryDocument& document) {
            if (!applyTo(currentUser)(document))
                return false;
            if (!touches[int(RegistryRoot::UsersDefault)])
                return true;
            // Saved inside the first hive's transaction: if the second hive
            // cannot be changed, the first is left as it was.
            const RegistryStatus inner = usersDefault.update(applyTo(usersDefault));
            if (inner != RegistryStatus::Ok) {
                // A reason already set by the edit (a line or the size) is kept over the hive's
                // own error.
                if (error.isEmpty())
                    error = usersDefault.lastError();
                return false;
            }
            usersDefaultSaved = usersDefault.lastUpdateWrote();
            // The inner update can succeed without saving when its edit refused the change; the
            // error it left then keeps the current-user hive unsaved too.
            return error.isEmpty();
        });
        // A failed read or save of the current-user hive reports that hive's error.
        if (status != RegistryStatus::Ok)
            error = currentUser.lastError();
        if (usersDefaultSaved)
            result.changed << registryRootName(RegistryRoot::UsersDefault);
        if (currentUser.lastUpdateWrote())
            result.changed << registryRootName(RegistryRoot::CurrentUser);
    } else if (touches[int(RegistryRoot::UsersDefault)]) {
        status = usersDefault.update(applyTo(usersDefault));
        if (status != RegistryStatus::Ok && error.isEmpty())
            error = usersDefault.lastError();
        if (usersDefault.lastUpdateWrote())
            result.changed << registryRootName(RegistryRoot::UsersDefault);
    }
    // An edit that refused its change leaves status Ok but sets error, so the import still fails,
    // listing any hive already saved.
    if (!error.isEmpty()) {
        RegistryImportResult failure = failed(error);
        failure.changed = result.changed;
        return failure;
    }
    result.ok = true;
    return result;
}

RegistryImportResult importRegEditFile(const QString& path, RegistryHive& currentUser,
                                       RegistryHive& usersDefault)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QCoreApplication::translate("Miotelnik", "Nie można otworzyć pliku %1: %2").arg(path, file.errorString()));
    // The read error is checked first, so an empty result is reported as an oversized file only
    // when reading itself went well.
    const std::optional<QByteArray> bytes = readAtMost(file, MaxImportSize);
    if (file.error() != QFileDevice::NoError)
        return failed(QCoreApplication::translate("Miotelnik", "Nie można odczytać pliku %1: %2").arg(path, file.errorString()));
    if (!bytes)
        return failed(QCoreApplication::translate("Miotelnik", "Plik %1 jest za duży.").arg(path));
    RegistryImportResult result = importRegEdit(*bytes, currentUser, usersDefault);
    // The file's path leads every error message.
    if (!result.ok)
        result.error = QStringLiteral("%1: %2").arg(path, result.error);
    return result;
}

}  // namespace miotelnik
