#pragma once
// Buffered access to an archive and its volumes. Integers are 32-bit signed
// little-endian; strings are a 32-bit length and that many bytes. Every read
// is checked: a read past the end is a Truncated fault, an impossible length
// a BadRecord or TooLarge fault, never a huge allocation.

#include "backup/ArchiveRun.h"
#include "backup/BackupErrors.h"
#include "backup/Stream.h"
#include "results/ArchiveSignature.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace miotelnik {

inline constexpr char ContinuationTag[] = "NEXT:DISK";  // then three digits
inline constexpr qint32 ContinuationLength = 12;
inline constexpr int MaxVolume = 999;
// A volume counts as full this close to MaxSize: room for a chunk record
// (4 + 16384 bytes) and the segment end and continuation record after it.
inline constexpr qint64 VolumeReserve = 16484;

class ArchiveOutput {
public:
    // Writes to a stream the caller owns, at its current position; such an
    // archive has no volumes.
    ArchiveOutput(Stream& stream, ArchiveRun& run);
    // Creates (or empties) the archive file, volume 1, through the run's
    // createFile when it is set. Throws ArchiveFault(ArchiveWrite) when it
    // cannot.
    ArchiveOutput(const QString& path, ArchiveRun& run);
    ~ArchiveOutput();

    void write(const char* data, qint64 size);
    void writeInt32(qint32 value);
    void writeString(const QByteArray& bytes);

    // True when MaxSize is set and the current volume has no room left for
    // another chunk.
    bool volumeFull() const;
    // Ends the current volume with the continuation record, asks for the
    // next one and creates it. False when the request was refused (the
    // continue flag is then clear and nothing more is written).
    bool nextVolume();
    int volume() const { return m_volume; }

    // Writes out what is buffered and closes the archive file (a caller's
    // stream stays open). Throws on failure.
    void finish();

private:
    void flush();
    // Throws `fault`, the errno of the failed write noted in the run.
    [[noreturn]] void failWrite(Fault fault);

    ArchiveRun& m_run;
    Stream* m_stream = nullptr;
    std::unique_ptr<Stream> m_file;
    std::vector<char> m_buffer;
    qint64 m_volumeBytes = 0;  // written into the current volume, buffered included
    int m_volume = 1;
};

class ArchiveInput {
public:
    // Reads a stream the caller owns, from its current position; on
    // destruction the stream is left just after what was read.
    explicit ArchiveInput(Stream& stream);
    // Reads a file the input owns (volume 1).
    explicit ArchiveInput(std::unique_ptr<FileStream> file);
    ~ArchiveInput();
    ArchiveInput(const ArchiveInput&) = delete;
    ArchiveInput& operator=(const ArchiveInput&) = delete;

    qint32 readInt32();
    void read(char* data, qint64 size);
    // A length-prefixed string of at most `limit` bytes.
    QByteArray readString(qint64 limit);
    QByteArray readBytes(qint64 size, qint64 limit);
    void skip(qint64 size);

    bool ownsFile() const { return m_file != nullptr; }
    // Closes the current volume and continues in `next`.
    void switchTo(std::unique_ptr<FileStream> next);
    void close();
    int volume() const { return m_volume; }
    void setVolume(int volume) { m_volume = volume; }

private:
    qint64 fill();

    Stream* m_stream = nullptr;
    std::unique_ptr<FileStream> m_file;
    std::vector<char> m_buffer;
    qint64 m_begin = 0;
    qint64 m_end = 0;
    int m_volume = 1;
};

}  // namespace miotelnik
