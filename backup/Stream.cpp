/*
 * Implements the two streams: FileStream opens a path by its native bytes with a POSIX open and
 * hands the descriptor to an unbuffered QFile that then owns it, and its read, write, seek,
 * position and size pass straight to that QFile. MemoryStream keeps a byte array and a position
 * that may lie past the end.
 */
#include "backup/Stream.h"

#include "platform/AnchoredWrite.h"
#include "platform/NativeName.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace miotelnik {

FileStream::FileStream(const QString& path)
    : m_path(path)
{
}

// The file is opened by its exact bytes (a name need not be UTF-8, which
// QFile could not reach) and handed to QFile.
std::unique_ptr<FileStream> FileStream::openNativePath(const QString& path, int flags, QIODevice::OpenMode mode)
{
    const int fd = openNative(path, flags, 0666);
    if (fd < 0)
        return nullptr;
    return adopt(fd, mode, path);
}

std::unique_ptr<FileStream> FileStream::adopt(int fd, QIODevice::OpenMode mode, const QString& path)
{
    std::unique_ptr<FileStream> stream(new FileStream(path));
    // When QFile does not take the descriptor, it is closed here and nothing is returned, so the
    // caller of adopt never keeps an open descriptor.
    if (!stream->m_file.open(fd, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return stream;
}

std::unique_ptr<FileStream> FileStream::openRead(const QString& path)
{
    return openNativePath(path, O_RDONLY, QIODevice::ReadOnly);
}

std::unique_ptr<FileStream> FileStream::create(const QString& path)
{
    return openNativePath(path, O_WRONLY | O_CREAT | O_TRUNC, QIODevice::WriteOnly);
}

std::unique_ptr<FileStream> FileStream::createNew(const QString& path)
{
    return openNativePath(path, O_WRONLY | O_CREAT | O_EXCL, QIODevice::WriteOnly);
}

qint64 FileStream::read(char* data, qint64 max)
{
    return m_file.read(data, max);
}

qint64 FileStream::write(const char* data, qint64 size)
{
    return m_file.write(data, size);
}

bool FileStream::seek(qint64 position)
{
    return m_file.seek(position);
}

qint64 FileStream::position() const
{
    return m_file.pos();
}

qint64 FileStream::size() const
{
    return m_file.size();
}

bool FileStream::close()
{
    if (!m_file.isOpen())
        return true;
    // The flush result is taken before close; the stream counts as closed well only when that
    // flush succeeded and the file reports no error afterwards.
    const bool flushed = m_file.flush();
    m_file.close();
    return flushed && m_file.error() == QFileDevice::NoError;
}

bool FileStream::sync()
{
    // A stream that is not open cannot be synced. The flush runs first, so the descriptor holds
    // everything written before it is synced.
    return m_file.isOpen() && m_file.flush() && syncOpenFile(m_file.handle());
}

qint64 MemoryStream::read(char* data, qint64 max)
{
    // Clamped at zero so that a position past the end reads nothing rather than a negative count:
    // with size 10, position 12 and max 5, n is 0.
    const qint64 n = qMax<qint64>(0, qMin<qint64>(max, m_data.size() - m_position));
    if (n > 0)
        std::memcpy(data, m_data.constData() + m_position, size_t(n));
    m_position += n;
    return n;
}

qint64 MemoryStream::write(const char* data, qint64 size)
{
    if (size <= 0)
        return 0;
    // A write after a seek past the end first fills the gap with zero bytes: with size 4 and
    // position 6, writing 2 bytes gives 8 bytes, and bytes 4 and 5 are zero.
    if (m_position > m_data.size())
        m_data.append(QByteArray(m_position - m_data.size(), '\0'));
    const qint64 end = m_position + size;
    if (end > m_data.size())
        m_data.resize(end);
    std::memcpy(m_data.data() + m_position, data, size_t(size));
    m_position = end;
    return size;
}

bool MemoryStream::seek(qint64 position)
{
    if (position < 0)
        return false;
    m_position = position;  // past the end reads nothing, like a file
    return true;
}

}  // namespace miotelnik
