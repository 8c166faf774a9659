#include "backup/ChunkCodec.h"

namespace miotelnik {

Deflater::Deflater(int zlibLevel)
{
    m_ready = deflateInit(&m_stream, zlibLevel) == Z_OK;
}

Deflater::~Deflater()
{
    if (m_ready)
        deflateEnd(&m_stream);
}

ChunkKind Deflater::compress(const char* in, int size, char* out, int& outSize)
{
    outSize = 0;
    if (!m_ready)
        return ChunkKind::Error;
    if (m_used && deflateReset(&m_stream) != Z_OK)
        return ChunkKind::Error;
    m_used = true;
    m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    m_stream.avail_in = uInt(size);
    m_stream.next_out = reinterpret_cast<Bytef*>(out);
    m_stream.avail_out = ChunkSize;
    const int rc = deflate(&m_stream, Z_FINISH);
    if (rc == Z_STREAM_END) {
        outSize = int(ChunkSize - m_stream.avail_out);
        return ChunkKind::Compressed;
    }
    if (rc == Z_OK || rc == Z_BUF_ERROR)  // the output buffer is full: store raw
        return ChunkKind::Raw;
    return ChunkKind::Error;
}

Inflater::Inflater()
{
    m_ready = inflateInit(&m_stream) == Z_OK;
}

Inflater::~Inflater()
{
    if (m_ready)
        inflateEnd(&m_stream);
}

Inflater::Result Inflater::inflate(const char* in, int size, char* out, int& outSize)
{
    outSize = 0;
    if (!m_ready)
        return Result::Error;
    if (m_used && inflateReset(&m_stream) != Z_OK)
        return Result::Error;
    m_used = true;
    m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    m_stream.avail_in = uInt(size);
    m_stream.next_out = reinterpret_cast<Bytef*>(out);
    m_stream.avail_out = ChunkSize;
    const int rc = ::inflate(&m_stream, Z_NO_FLUSH);
    outSize = int(ChunkSize - m_stream.avail_out);
    if (rc == Z_STREAM_END)
        return Result::Ok;
    if (rc == Z_OK && m_stream.avail_out == 0)
        return Result::Overflow;
    return Result::Error;
}

}  // namespace miotelnik
