#include "backup/BackupErrors.h"

#include <cerrno>
#include <cstring>

namespace miotelnik {

QString backupErrorText(int code)
{
    switch (code) {
    case backup_error::ReadData:
        return QStringLiteral("Nie można odczytać danych z pliku kopii zapasowej !");
    case backup_error::Overwrite:
        return QStringLiteral(
            "Nie można nadpisać istniejącego pliku. Sprawdź, czy plik nie jest używany przez inny program !");
    case backup_error::ReadArchive:
        return QStringLiteral("Nie można odczytać pliku kopii zapasowej !");
    case backup_error::CreateArchive:
        return QStringLiteral("Nie można utworzyć kopii zapasowej pliku !");
    case backup_error::NotAnArchive:
        return QStringLiteral("To nie jest plik kopii zapasowej programu Miotelnik !");
    case backup_error::Compression:
        return QStringLiteral("Błąd przy kompresji pliku kopii zapasowej !");
    case backup_error::TempFile:
        return QStringLiteral("Nie można utworzyć tymczasowego pliku, aby zapisać dane ID !");
    }
    return {};
}

static const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::SourceRead: return "cannot read a file being packed";
    case Fault::SourceOpen: return "cannot open a file to pack";
    case Fault::ArchiveWrite: return "cannot write the archive";
    case Fault::VolumeCreate: return "cannot create a volume";
    case Fault::TooManyVolumes: return "more than 999 volumes";
    case Fault::ArchiveOpen: return "cannot open the archive";
    case Fault::Truncated: return "archive ends early";
    case Fault::BadSignature: return "wrong segment signature";
    case Fault::BadRecord: return "impossible record";
    case Fault::DamagedChunk: return "damaged chunk";
    case Fault::Zlib: return "zlib error";
    case Fault::TargetWrite: return "cannot write a restored file";
    case Fault::TooLarge: return "record too large";
    }
    return "archive fault";
}

ArchiveFault::ArchiveFault(Fault fault)
    : std::runtime_error(faultName(fault))
    , m_fault(fault)
{
}

BackupFailure::BackupFailure(const QString& text)
    : std::runtime_error(text.toStdString())
    , m_text(text)
{
}

}  // namespace miotelnik

namespace miotelnik {

QString systemErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("brak uprawnień");
    case ENOENT: return QStringLiteral("nie istnieje");
    case ENOTDIR: return QStringLiteral("na drodze stoi plik, nie folder");
    case ENAMETOOLONG: return QStringLiteral("za długa nazwa");
    case ELOOP: return QStringLiteral("na drodze stoi dowiązanie symboliczne");
    case ESTALE: return QStringLiteral("pod tą nazwą jest teraz inny plik niż znaleziony");
    case ENOSPC: return QStringLiteral("brak miejsca na dysku");
    case EROFS: return QStringLiteral("system plików tylko do odczytu");
    case EIO: return QStringLiteral("błąd wejścia-wyjścia");
    case EISDIR: return QStringLiteral("to jest folder");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace miotelnik
