/*
 * Buffered reading and writing of archive bytes. ArchiveOutput collects writes in a 128 KiB buffer
 * and counts every byte of the current volume; when volumeFull reports true the caller calls
 * nextVolume, which closes the volume with a continuation record and opens the next file. The
 * run's writeError keeps the errno of the first failed write, and its Continue flag and
 * requestVolume callback decide whether another volume comes. ArchiveInput reads through a 64 KiB
 * buffer, bypasses it for large reads and seeks for skips; switchTo moves it to the next volume.
 */
#include "backup/ArchiveIO.h"

#include <cerrno>

#include "backup/BackupErrors.h"

#include <QtEndian>
#include <cstring>

namespace miotelnik {

namespace {
constexpr qint64 WriteBufferSize = 128 * 1024;
constexpr qint64 ReadBufferSize = 64 * 1024;

std::unique_ptr<Stream> createArchiveFile(const ArchiveRun& run, const QString& path)
{
    // The run's createFile, when set, takes the place of plain file creation.
    if (run.createFile)
        return run.createFile(path);
    return FileStream::create(path);
}
}  // namespace

ArchiveOutput::ArchiveOutput(Stream& stream, ArchiveRun& run)
    : m_run(run)
    , m_stream(&stream)
{
    m_buffer.reserve(WriteBufferSize);
}

ArchiveOutput::ArchiveOutput(const QString& path, ArchiveRun& run)
    : m_run(run)
{
    // Cleared so failWrite records the errno of this creation, not an older one.
    errno = 0;
    m_file = createArchiveFile(run, path);
    if (!m_file)
        failWrite(Fault::ArchiveWrite);
    m_stream = m_file.get();
    m_buffer.reserve(WriteBufferSize);
}

ArchiveOutput::~ArchiveOutput()
{
    // On the way out after a fault: keep what can be kept, quietly.
    try {
        if (m_stream)
            flush();
    } catch (const ArchiveFault&) {
    }
}

void ArchiveOutput::write(const char* data, qint64 size)
{
    // Flushes first when the new bytes would overflow the buffer, which keeps byte order: with 100
    // KiB buffered, a 40 KiB write flushes the 100 KiB and then buffers the 40.
    if (qint64(m_buffer.size()) + size > WriteBufferSize)
        flush();
    if (size >= WriteBufferSize) {
        errno = 0;
        if (m_stream->write(data, size) != size)
            failWrite(Fault::ArchiveWrite);
    } else {
        m_buffer.insert(m_buffer.end(), data, data + size);
    }
    // Buffered bytes count too, so volumeFull sees what is still pending.
    m_volumeBytes += size;
}

void ArchiveOutput::writeInt32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    write(bytes, 4);
}

void ArchiveOutput::writeString(const QByteArray& bytes)
{
    writeInt32(qint32(bytes.size()));
    write(bytes.constData(), bytes.size());
}

void ArchiveOutput::flush()
{
    if (m_buffer.empty())
        return;
    const qint64 size = qint64(m_buffer.size());
    errno = 0;
    const qint64 written = m_stream->write(m_buffer.data(), size);
    // Cleared even when the write fails, so the destructor's flush does not write the same bytes
    // again.
    m_buffer.clear();
    if (written != size)
        failWrite(Fault::ArchiveWrite);
}

void ArchiveOutput::failWrite(Fault fault)
{
    // Only the first failure's errno is kept.
    if (m_run.writeError == 0)
        m_run.writeError = errno;
    throw ArchiveFault(fault);
}

bool ArchiveOutput::volumeFull() const
{
    if (!m_file || m_run.maxSize == 0)
        return false;
    // E.g. a MaxSize of 1000000 makes the volume full at 983516 bytes.
    return m_volumeBytes >= qint64(m_run.maxSize) - VolumeReserve;
}

bool ArchiveOutput::nextVolume()
{
    if (m_volume >= MaxVolume)
        throw ArchiveFault(Fault::TooManyVolumes);
    ++m_volume;
    // Length 12, then "NEXT:DISK" and the new volume number in three digits, e.g. "NEXT:DISK002"
    // for volume 2, which is exactly 12 bytes.
    writeInt32(ContinuationLength);
    const QByteArray tag = ContinuationTag + QByteArray::number(m_volume).rightJustified(3, '0');
    write(tag.constData(), tag.size());
    flush();
    errno = 0;
    // On the disk before the archive is renamed into place.
    const bool synced = m_file->sync();
    const bool closed = m_file->close() && synced;
    m_file.reset();
    // The null stream keeps the destructor from flushing into the closed file.
    m_stream = nullptr;
    if (!closed)
        failWrite(Fault::ArchiveWrite);
    // The callback gets the new number and may clear Continue to refuse the volume.
    if (m_run.requestVolume)
        m_run.requestVolume(m_volume);
    if (!m_run.Continue)
        return false;
    errno = 0;
    m_file = createArchiveFile(m_run, volumeFileName(m_run.archiveName, m_volume));
    if (!m_file)
        failWrite(Fault::VolumeCreate);
    m_stream = m_file.get();
    m_volumeBytes = 0;
    return true;
}

void ArchiveOutput::finish()
{
    if (!m_stream)
        return;
    flush();
    if (m_file) {
        errno = 0;
        const bool synced = m_file->sync();
        const bool closed = m_file->close() && synced;
        m_file.reset();
        if (!closed) {
            // Nulled before throwing so the destructor does not try to flush the closed file.
            m_stream = nullptr;
            failWrite(Fault::ArchiveWrite);
        }
    }
    m_stream = nullptr;
}

ArchiveInput::ArchiveInput(Stream& stream)
    : m_stream(&stream)
    , m_buffer(ReadBufferSize)
{
}

ArchiveInput::ArchiveInput(std::unique_ptr<FileStream> file)
    : m_stream(file.get())
    , m_file(std::move(file))
    , m_buffer(ReadBufferSize)
{
}

ArchiveInput::~ArchiveInput()
{
    close();
}

void ArchiveInput::close()
{
    // The buffer may have read ahead; seeking back by the unused bytes, e.g. 64536 of 65536,
    // leaves the stream right after the consumed data.
    if (m_stream && !m_file && m_end > m_begin) {
        // Leave a caller's stream just after the bytes the archive used.
        m_stream->seek(m_stream->position() - (m_end - m_begin));
    }
    m_begin = m_end = 0;
    m_file.reset();
    m_stream = nullptr;
}

qint64 ArchiveInput::fill()
{
    if (!m_stream)
        throw ArchiveFault(Fault::Truncated);
    m_begin = 0;
    m_end = 0;
    const qint64 n = m_stream->read(m_buffer.data(), ReadBufferSize);
    if (n <= 0)
        throw ArchiveFault(Fault::Truncated);
    m_end = n;
    return n;
}

void ArchiveInput::read(char* data, qint64 size)
{
    while (size > 0) {
        if (m_begin == m_end) {
            // With the buffer empty and 64 KiB or more wanted, reads straight into the
            // destination, looping over short reads.
            if (size >= ReadBufferSize && m_stream) {
                const qint64 n = m_stream->read(data, size);
                if (n <= 0)
                    throw ArchiveFault(Fault::Truncated);
                data += n;
                size -= n;
                continue;
            }
            fill();
        }
        const qint64 n = qMin(size, m_end - m_begin);
        std::memcpy(data, m_buffer.data() + m_begin, size_t(n));
        m_begin += n;
        data += n;
        size -= n;
    }
}

qint32 ArchiveInput::readInt32()
{
    char bytes[4];
    read(bytes, 4);
    return qFromLittleEndian<qint32>(bytes);
}

QByteArray ArchiveInput::readBytes(qint64 size, qint64 limit)
{
    if (size < 0)
        throw ArchiveFault(Fault::BadRecord);
    if (size > limit)
        throw ArchiveFault(Fault::TooLarge);
    // The size was checked first, so a corrupt length cannot allocate more than `limit`.
    QByteArray bytes(size, Qt::Uninitialized);
    read(bytes.data(), size);
    return bytes;
}

QByteArray ArchiveInput::readString(qint64 limit)
{
    return readBytes(readInt32(), limit);
}

void ArchiveInput::skip(qint64 size)
{
    const qint64 buffered = m_end - m_begin;
    if (size <= buffered) {
        m_begin += size;
        return;
    }
    if (!m_stream)
        throw ArchiveFault(Fault::Truncated);
    // The stream already stands past the buffered bytes, so only the rest is sought: with 100
    // bytes buffered, skipping 500 seeks 400 further.
    const qint64 target = m_stream->position() + (size - buffered);
    m_begin = m_end = 0;
    // Seeking past the end succeeds on files; the size says whether the
    // bytes were there.
    if (target > m_stream->size() || !m_stream->seek(target))
        throw ArchiveFault(Fault::Truncated);
}

void ArchiveInput::switchTo(std::unique_ptr<FileStream> next)
{
    // Unread bytes of the old volume are dropped and the old file is released; the volume number
    // is left to setVolume.
    m_begin = m_end = 0;
    m_file = std::move(next);
    m_stream = m_file.get();
}

}  // namespace miotelnik
