#pragma once
// Failures of the archive routines. Inside, a failure is a typed exception
// (ArchiveFault) that says what went wrong; the component turns it into one of
// the program's seven numbered errors at its edge, because the same fault
// (say, a read past the end) means a different error depending on what the
// operation was doing at the time.

#include <QString>
#include <stdexcept>

namespace miotelnik {

// The numbered errors the component reports through OnError or a message box.
namespace backup_error {
inline constexpr int ReadData = 1;        // a file to pack or a restored file failed
inline constexpr int Overwrite = 2;       // kept for its text; nothing raises it
inline constexpr int ReadArchive = 3;     // the archive cannot be opened
inline constexpr int CreateArchive = 4;   // the archive or a volume cannot be written
inline constexpr int NotAnArchive = 5;    // header, ID list or segment signature wrong
inline constexpr int Compression = 6;     // zlib failed, or a chunk is damaged
inline constexpr int TempFile = 7;        // the ID list's temporary file failed
}  // namespace backup_error

// The text shown for a numbered error; empty for an unknown code.
QString backupErrorText(int code);

// Why a file or folder could not be reached, in a few Polish words, for an
// errno value.
QString systemErrorText(int error);

enum class Fault {
    SourceRead,      // reading a file being packed
    SourceOpen,      // opening a file to pack
    ArchiveWrite,    // writing the archive or a volume (short writes included)
    VolumeCreate,    // creating the next volume
    TooManyVolumes,  // a volume past .999 would be needed
    ArchiveOpen,     // opening the archive for reading
    Truncated,       // a read past the end of the archive
    BadSignature,    // a segment does not start with "EC2\0"
    BadRecord,       // an impossible length, name or continuation record
    DamagedChunk,    // a chunk length out of range or a chunk inflating past 16384
    Zlib,            // zlib reported an error
    TargetWrite,     // creating or writing a restored file
    TooLarge,        // a title, name or ID list past the reader's limits
};

class ArchiveFault : public std::runtime_error {
public:
    explicit ArchiveFault(Fault fault);
    Fault fault() const { return m_fault; }

private:
    Fault m_fault;
};

// A failure that carries no number and reaches the caller of Backup or
// Restore as an exception (its text is Polish, ready to show): a file that
// cannot be opened while sizing, an archive header that cannot be read, a
// truncated archive, or a wrong segment outside the restore of a file.
class BackupFailure : public std::runtime_error {
public:
    explicit BackupFailure(const QString& text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

}  // namespace miotelnik
