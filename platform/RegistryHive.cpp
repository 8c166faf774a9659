// Hive files: locked read-modify-write, atomic replacement, mode 0600.

#include "platform/RegistryHive.h"

#include "platform/ErrorText.h"
#include "platform/BoundedRead.h"
#include "platform/NativeName.h"
#include "platform/RegEditParser.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>
#include <QCoreApplication>

namespace miotelnik {

namespace {

// An exclusive flock on "<hive>.lock", held for the lifetime of the object.
// The lock is on a file of its own because the hive file itself is replaced
// by every save.
class HiveLock {
public:
    // The directory is created first so the lock file can exist before the hive does.
    explicit HiveLock(const QString& hivePath)
    {
        const QFileInfo info(hivePath);
        QDir().mkpath(info.absolutePath());
        const QByteArray path = QFile::encodeName(hivePath + QStringLiteral(".lock"));
        // O_NOFOLLOW refuses a lock path that is a symbolic link. The file is created with mode
        // 0600.
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0) {
            m_error = errno;
            return;
        }
        // Blocks until the lock is granted, retrying when a signal interrupts. Any other failure
        // records errno and leaves held() false.
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                m_error = errno;
                ::close(m_fd);
                m_fd = -1;
                return;
            }
        }
    }
    ~HiveLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);  // releases the lock
    }
    // Copying is disabled because two owners of one descriptor would each close it.
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;

    bool held() const { return m_fd >= 0; }
    int error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};

}  // namespace

RegistryHive::RegistryHive(RegistryRoot root) : RegistryHive(root, defaultPath(root)) {}

RegistryHive::RegistryHive(RegistryRoot root, QString filePath)
    : m_root(root), m_path(std::move(filePath))
{
}

QString RegistryHive::defaultPath(RegistryRoot root)
{
    return folders::config()
           + (root == RegistryRoot::CurrentUser ? QStringLiteral("/HKEY_CURRENT_USER.reg")
                                                : QStringLiteral("/HKEY_USERS.DEFAULT.reg"));
}

// Records the message in m_lastError and returns status unchanged, so callers can write return
// failure(...).
RegistryStatus RegistryHive::failure(RegistryStatus status, const QString& message)
{
    m_lastError = message;
    return status;
}

RegistryHive::Loaded RegistryHive::load()
{
    Loaded loaded;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return loaded;  // no hive yet: empty
        loaded.status = failure(RegistryStatus::IoError,
                                QCoreApplication::translate("Miotelnik", "Nie można odczytać pliku %1: %2")
                                    .arg(m_path, file.errorString()));
        return loaded;
    }
    // An I/O error is checked before the size result, so a failed read is not reported as an
    // oversized file.
    const std::optional<QByteArray> read = readAtMost(file, m_maxSize);
    if (file.error() != QFileDevice::NoError) {
        loaded.status = failure(RegistryStatus::IoError,
                                QCoreApplication::translate("Miotelnik", "Nie można odczytać pliku %1: %2")
                                    .arg(m_path, file.errorString()));
        return loaded;
    }
    // An empty optional from readAtMost is reported as a file too large to be a settings file.
    if (!read) {
        loaded.status = failure(RegistryStatus::Corrupt,
                                QCoreApplication::translate("Miotelnik", "Plik %1 jest za duży jak na plik ustawień.")
                                    .arg(m_path));
        return loaded;
    }
    const QByteArray& bytes = *read;
    // A file of only whitespace loads as an empty hive.
    if (bytes.trimmed().isEmpty())
        return loaded;

    const RegEditParse parsed = parseRegEdit(bytes);
    if (!parsed.ok()) {
        loaded.status = failure(RegistryStatus::Corrupt,
                                QCoreApplication::translate("Miotelnik", "Plik %1 jest uszkodzony. %2").arg(m_path, parsed.error));
        return loaded;
    }
    // Every entry must name this hive's root before any is applied, so a file mixing roots is
    // refused as a whole.
    for (const RegEditEntry& entry : parsed.entries) {
        if (entry.root != m_root) {
            loaded.status = failure(
                RegistryStatus::Corrupt,
                QCoreApplication::translate("Miotelnik", "Plik %1 jest uszkodzony. Wiersz %2: klucz spoza gałęzi %3.")
                    .arg(m_path)
                    .arg(entry.line)
                    .arg(registryRootName(m_root)));
            return loaded;
        }
    }
    QString error;
    if (!applyRegEdit(loaded.document, parsed.entries, m_root, &error)) {
        loaded.status = failure(RegistryStatus::Corrupt,
                                QCoreApplication::translate("Miotelnik", "Plik %1 jest uszkodzony. %2").arg(m_path, error));
        return loaded;
    }
    // The loaded entries do not count as changes, so update() saves only when the edit modifies
    // something.
    loaded.document.markSaved();
    return loaded;
}

std::optional<QString> RegistryHive::tooLarge(const RegistryDocument& document)
{
    // The size counts the UTF-8 text of the whole hive, the same text save writes.
    const qint64 size = document.toRegEdit(m_root).toUtf8().size();
    if (size <= m_maxSize)
        return std::nullopt;
    failure(RegistryStatus::IoError,
            QCoreApplication::translate("Miotelnik", "Nie zapisano pliku %1: miałby %2 bajtów, więcej niż %3, ile program potrafi wczytać.")
                .arg(m_path)
                .arg(size)
                .arg(m_maxSize));
    return m_lastError;
}

// Written to a temporary file beside the hive, made durable, then renamed
// over it: a failed save leaves the hive as it was, and the error says why
// (a full disk, a missing right).
RegistryStatus RegistryHive::save(const RegistryDocument& document)
{
    const QByteArray bytes = document.toRegEdit(m_root).toUtf8();
    // tooLarge renders the document a second time, but only when the first rendering is already
    // over the limit.
    if (bytes.size() > m_maxSize && tooLarge(document))
        return RegistryStatus::IoError;
    auto failed = [&](int error) {
        return failure(RegistryStatus::IoError, QCoreApplication::translate("Miotelnik", "Nie można zapisać pliku %1: %2")
                                                     .arg(m_path, errnoText(error)));
    };
    const QByteArray target = nativeBytes(m_path);
    // The temporary file sits beside the hive, so the final rename stays on one file system and
    // replaces the hive in one step.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    int error = 0;
    // The mode is set explicitly to 0600.
    if (fchmod(fd, 0600) != 0)
        error = errno;
    // Partial writes are continued and EINTR is retried. A write of zero bytes is treated as EIO
    // so the loop cannot spin.
    for (qsizetype done = 0; !error && done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            error = wrote < 0 ? errno : EIO;
            break;
        }
        done += wrote;
    }
    // The data is flushed to disk before the rename, so the replacement never points at unwritten
    // contents.
    if (!error && fsync(fd) != 0)
        error = errno;
    // A close error is recorded only when nothing failed earlier, so the first error is the one
    // reported.
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    // Any failure removes the temporary file; the hive itself has not been touched.
    if (error) {
        ::unlink(temporary.constData());
        return failed(error);
    }
    return RegistryStatus::Ok;
}

RegistryStatus RegistryHive::update(const std::function<bool(RegistryDocument&)>& edit)
{
    m_wrote = false;
    // The lock is held across load, edit and save, so concurrent updates of one hive are
    // serialized. It is released when update returns.
    const HiveLock lock(m_path);
    if (!lock.held()) {
        return failure(RegistryStatus::IoError,
                       QCoreApplication::translate("Miotelnik", "Nie można zablokować pliku %1.lock: %2")
                           .arg(m_path, errnoText(lock.error())));
    }
    m_wrote = false;
    Loaded loaded = load();
    if (loaded.status != RegistryStatus::Ok)
        return loaded.status;
    // An edit that returns false, or changes nothing, ends with Ok and no write, and m_wrote stays
    // false.
    if (!edit(loaded.document) || !loaded.document.isModified())
        return RegistryStatus::Ok;
    const RegistryStatus saved = save(loaded.document);
    m_wrote = saved == RegistryStatus::Ok;
    return saved;
}

RegistryStatus RegistryHive::read(const std::function<void(const RegistryDocument&)>& look)
{
    // Reads take no lock. Since save replaces the file by rename, a reader sees either the old
    // file or the new one whole.
    const Loaded loaded = load();
    if (loaded.status == RegistryStatus::Ok)
        look(loaded.document);
    return loaded.status;
}

RegistryStatus RegistryHive::openKey(const QString& key, bool canCreate)
{
    // A malformed key is refused before the file is opened.
    if (!normalizeRegistryKey(key))
        return RegistryStatus::InvalidName;
    RegistryStatus result = RegistryStatus::NotFound;
    if (!canCreate) {
        const RegistryStatus status = read([&](const RegistryDocument& document) {
            result = document.keyExists(key) ? RegistryStatus::Ok : RegistryStatus::NotFound;
        });
        return status == RegistryStatus::Ok ? result : status;
    }
    // createKey on an existing key marks nothing, so no save happens. On TooLarge the edit returns
    // false, so any partly created parents are not saved.
    const RegistryStatus status = update([&](RegistryDocument& document) {
        result = document.createKey(key);
        return result == RegistryStatus::Ok;
    });
    // A load or save failure takes precedence over the edit's own result.
    return status == RegistryStatus::Ok ? result : status;
}

bool RegistryHive::keyExists(const QString& key)
{
    bool exists = false;
    // Any load failure reads as "does not exist".
    read([&](const RegistryDocument& document) { exists = document.keyExists(key); });
    return exists;
}

RegistryText RegistryHive::readString(const QString& key, const QString& name)
{
    RegistryText text;
    const RegistryStatus status =
        read([&](const RegistryDocument& document) { text = document.readString(key, name); });
    if (status != RegistryStatus::Ok)
        return {status, {}};
    return text;
}

RegistryStatus RegistryHive::writeString(const QString& key, const QString& name, const QString& value)
{
    RegistryStatus result = RegistryStatus::Ok;
    // The edit's status is returned when the file work succeeded. A failed write returns false, so
    // nothing is saved.
    const RegistryStatus status = update([&](RegistryDocument& document) {
        result = document.writeString(key, name, value);
        return result == RegistryStatus::Ok;
    });
    return status == RegistryStatus::Ok ? result : status;
}

RegistryStatus RegistryHive::deleteValue(const QString& key, const QString& name)
{
    RegistryStatus result = RegistryStatus::Ok;
    const RegistryStatus status = update([&](RegistryDocument& document) {
        result = document.deleteValue(key, name);
        return result == RegistryStatus::Ok;
    });
    return status == RegistryStatus::Ok ? result : status;
}

RegistryStatus RegistryHive::deleteKey(const QString& key)
{
    RegistryStatus result = RegistryStatus::Ok;
    const RegistryStatus status = update([&](RegistryDocument& document) {
        result = document.deleteKey(key);
        return result == RegistryStatus::Ok;
    });
    return status == RegistryStatus::Ok ? result : status;
}

RegistryText RegistryHive::exportKey(const QString& key)
{
    RegistryText text;
    const RegistryStatus status = read([&](const RegistryDocument& document) {
        if (document.keyExists(key))
            text = {RegistryStatus::Ok, document.toRegEdit(m_root, key, LineEnd::CrLf)};
        else
            text = {normalizeRegistryKey(key) ? RegistryStatus::NotFound : RegistryStatus::InvalidName, {}};
    });
    if (status != RegistryStatus::Ok)
        return {status, {}};
    return text;
}

}  // namespace miotelnik
