/*
 * Turns the component's numbered errors and errno values into translated Polish texts, and defines
 * the two exception types the archive routines throw: ArchiveFault carries a fault kind and
 * BackupFailure a text ready to show.
 */
#include "backup/BackupErrors.h"

#include "platform/ErrorText.h"
#include <cerrno>
#include <cstring>
#include <QCoreApplication>

namespace miotelnik {

QString backupErrorText(int code)
{
    // Any code outside the seven numbered errors falls through to an empty text.
    switch (code) {
    case backup_error::ReadData:
        return QCoreApplication::translate("Miotelnik", "Nie można odczytać danych z pliku kopii zapasowej !");
    case backup_error::Overwrite:
        return QCoreApplication::translate("Miotelnik", "Nie można nadpisać istniejącego pliku. Sprawdź, czy plik nie jest używany przez inny program !");
    case backup_error::ReadArchive:
        return QCoreApplication::translate("Miotelnik", "Nie można odczytać pliku kopii zapasowej !");
    case backup_error::CreateArchive:
        return QCoreApplication::translate("Miotelnik", "Nie można utworzyć kopii zapasowej pliku !");
    case backup_error::NotAnArchive:
        return QCoreApplication::translate("Miotelnik", "To nie jest plik kopii zapasowej programu Miotelnik !");
    case backup_error::Compression:
        return QCoreApplication::translate("Miotelnik", "Błąd przy kompresji pliku kopii zapasowej !");
    case backup_error::TempFile:
        return QCoreApplication::translate("Miotelnik", "Nie można utworzyć tymczasowego pliku, aby zapisać dane ID !");
    }
    return {};
}

// These English names only become what() of an ArchiveFault; code that handles the fault reads its
// kind through fault().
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
    // Reached only for a value outside the enum's listed members.
    return "archive fault";
}

ArchiveFault::ArchiveFault(Fault fault)
    : std::runtime_error(faultName(fault))
    , m_fault(fault)
{
}

// The QString is kept beside what(), which holds the text converted by toStdString, so text()
// returns the Polish message as it was given.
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
    // Permission denied and operation not permitted share one text.
    case EACCES:
    case EPERM: return QCoreApplication::translate("Miotelnik", "brak uprawnień");
    case ENOENT: return QCoreApplication::translate("Miotelnik", "nie istnieje");
    case ENOTDIR: return QCoreApplication::translate("Miotelnik", "na drodze stoi plik, nie folder");
    case ENAMETOOLONG: return QCoreApplication::translate("Miotelnik", "za długa nazwa");
    case ELOOP: return QCoreApplication::translate("Miotelnik", "na drodze stoi dowiązanie symboliczne");
    case ESTALE: return QCoreApplication::translate("Miotelnik", "pod tą nazwą jest teraz inny plik niż znaleziony");
    case ENOSPC: return QCoreApplication::translate("Miotelnik", "brak miejsca na dysku");
    case EROFS: return QCoreApplication::translate("Miotelnik", "system plików tylko do odczytu");
    case EIO: return QCoreApplication::translate("Miotelnik", "błąd wejścia-wyjścia");
    case EISDIR: return QCoreApplication::translate("Miotelnik", "to jest folder");
    // Any other errno falls back to errnoText.
    default: return errnoText(error);
    }
}

}  // namespace miotelnik
