#pragma once
// The byte streams archives are written to and read from. The archive code
// sees only Stream, so the same routines run on files, on memory (tests, the
// fuzz target) and on a stream the caller hands in as ":STREAM".

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace miotelnik {

class Stream {
public:
    virtual ~Stream() = default;
    // Up to `max` bytes; 0 at the end, -1 on failure.
    virtual qint64 read(char* data, qint64 max) = 0;
    // Bytes written (short on a full disk), -1 on failure.
    virtual qint64 write(const char* data, qint64 size) = 0;
    virtual bool seek(qint64 position) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 size() const = 0;
    // Ends writing; false when the last data could not be written.
    virtual bool close() { return true; }
    // Puts what was written on the disk itself (a file is synced before it
    // is renamed into place); false when it could not be.
    virtual bool sync() { return true; }
};

// A file on disk, closed when the object goes. Unbuffered: the archive code
// buffers for itself, in bigger blocks.
class FileStream : public Stream {
public:
    // Nothing when the file cannot be opened.
    static std::unique_ptr<FileStream> openRead(const QString& path);
    // Creates the file or empties an existing one.
    static std::unique_ptr<FileStream> create(const QString& path);
    // Creates a file that must not exist yet (O_EXCL), with the usual
    // permissions of a new file.
    static std::unique_ptr<FileStream> createNew(const QString& path);
    // Takes over an open descriptor (closed with the stream); `path` names
    // it in messages only.
    static std::unique_ptr<FileStream> adopt(int fd, QIODevice::OpenMode mode, const QString& path);

    qint64 read(char* data, qint64 max) override;
    qint64 write(const char* data, qint64 size) override;
    bool seek(qint64 position) override;
    qint64 position() const override;
    qint64 size() const override;

    QString path() const { return m_path; }
    int handle() const { return m_file.handle(); }
    bool close() override;  // false when the last data could not be written
    bool sync() override;

private:
    explicit FileStream(const QString& path);
    static std::unique_ptr<FileStream> openNativePath(const QString& path, int flags, QIODevice::OpenMode mode);
    QString m_path;
    QFile m_file;
};

// Bytes in memory; writing past the end grows them.
class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(QByteArray data)
        : m_data(std::move(data))
    {
    }

    qint64 read(char* data, qint64 max) override;
    qint64 write(const char* data, qint64 size) override;
    bool seek(qint64 position) override;
    qint64 position() const override { return m_position; }
    qint64 size() const override { return m_data.size(); }

    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
    qint64 m_position = 0;
};

}  // namespace miotelnik
