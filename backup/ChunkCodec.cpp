#include "backup/ChunkCodec.h"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <zlib.h>

#include <vector>

namespace miotelnik {

namespace {

// The codec for each level, measured on 16 KiB chunks of source text,
// program binaries and half-random data against zlib at the same level:
// - 1: igzip at its level 2, 0.99 to 1.014 x zlib's size at 3 to 4 times its
//   speed (igzip's level 1 is no faster and comes to 1.021 x on binaries);
// - zlib's default (6): libdeflate at 6, 0.998 to 1.001 x, about twice as
//   fast (libdeflate's 5 is 1.010 x on text for 10 % less time);
// - 9: libdeflate at 9, 0.997 to 0.999 x, 1.2 to 4 times as fast;
// - 2 to 8, which no archive setting asks for: libdeflate at that level.
// Level 0 stays zlib's: stored blocks, the bytes archives always had.
constexpr int IgzipLevel = 2;
constexpr int LibdeflateDefault = 6;

}  // namespace

struct Deflater::Engine {
    enum class Codec { Zlib, Igzip, Libdeflate, Broken };
    Codec codec = Codec::Broken;

    z_stream zlib{};
    bool zlibUsed = false;

    std::unique_ptr<isal_zstream> igzip;
    std::vector<uint8_t> igzipLevelBuffer;

    libdeflate_compressor* libdeflate = nullptr;

    explicit Engine(int zlibLevel)
    {
        if (zlibLevel == 0) {
            if (deflateInit(&zlib, 0) == Z_OK)
                codec = Codec::Zlib;
        } else if (zlibLevel == 1) {
            igzip = std::make_unique<isal_zstream>();
            igzipLevelBuffer.resize(ISAL_DEF_LVL2_DEFAULT);
            codec = Codec::Igzip;
        } else if (zlibLevel == Z_DEFAULT_COMPRESSION || (zlibLevel >= 2 && zlibLevel <= 9)) {
            libdeflate = libdeflate_alloc_compressor(zlibLevel < 0 ? LibdeflateDefault : zlibLevel);
            if (libdeflate)
                codec = Codec::Libdeflate;
        }
    }

    ~Engine()
    {
        if (codec == Codec::Zlib)
            deflateEnd(&zlib);
        if (libdeflate)
            libdeflate_free_compressor(libdeflate);
    }

    // The length of the complete stream written to `out`, more than
    // ChunkSize when it does not fit there, or -1 when the codec fails.
    qint64 compress(const char* in, int size, char* out)
    {
        switch (codec) {
        case Codec::Zlib: {
            // Reset, not made anew: the same bytes as a fresh stream.
            if (zlibUsed && deflateReset(&zlib) != Z_OK)
                return -1;
            zlibUsed = true;
            zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
            zlib.avail_in = uInt(size);
            zlib.next_out = reinterpret_cast<Bytef*>(out);
            zlib.avail_out = ChunkSize;
            const int rc = deflate(&zlib, Z_FINISH);
            if (rc == Z_STREAM_END)
                return ChunkSize - zlib.avail_out;
            return rc == Z_OK || rc == Z_BUF_ERROR ? ChunkSize + 1 : -1;  // Z_OK: the buffer is full
        }
        case Codec::Igzip: {
            isal_deflate_stateless_init(igzip.get());
            igzip->level = IgzipLevel;
            igzip->level_buf = igzipLevelBuffer.data();
            igzip->level_buf_size = uint32_t(igzipLevelBuffer.size());
            igzip->gzip_flag = IGZIP_ZLIB;
            igzip->end_of_stream = 1;
            igzip->flush = NO_FLUSH;
            igzip->next_in = reinterpret_cast<uint8_t*>(const_cast<char*>(in));
            igzip->avail_in = uint32_t(size);
            igzip->next_out = reinterpret_cast<uint8_t*>(out);
            igzip->avail_out = DeflateRoom;
            const int rc = isal_deflate_stateless(igzip.get());
            if (rc == COMP_OK)
                return igzip->total_out;
            return rc == STATELESS_OVERFLOW ? DeflateRoom + 1 : -1;
        }
        case Codec::Libdeflate: {
            const size_t length = libdeflate_zlib_compress(libdeflate, in, size_t(size), out, DeflateRoom);
            return length == 0 ? DeflateRoom + 1 : qint64(length);
        }
        case Codec::Broken:
            break;
        }
        return -1;
    }
};

Deflater::Deflater(int zlibLevel)
    : m_engine(std::make_unique<Engine>(zlibLevel))
{
}

Deflater::~Deflater() = default;

ChunkKind Deflater::compress(const char* in, int size, char* out, int& outSize)
{
    outSize = 0;
    const qint64 length = m_engine->compress(in, size, out);
    if (length < 0)
        return ChunkKind::Error;
    if (length > ChunkSize)
        return ChunkKind::Raw;
    outSize = int(length);
    return ChunkKind::Compressed;
}

Inflater::Inflater()
    : m_decompressor(libdeflate_alloc_decompressor())
{
}

Inflater::~Inflater()
{
    if (m_decompressor)
        libdeflate_free_decompressor(m_decompressor);
}

Inflater::Result Inflater::inflate(const char* in, int size, char* out, int& outSize)
{
    outSize = 0;
    if (!m_decompressor)
        return Result::Error;
    size_t used = 0;  // asked for, so that bytes after the stream are allowed
    size_t produced = 0;
    switch (libdeflate_zlib_decompress_ex(m_decompressor, in, size_t(size), out, ChunkSize, &used, &produced)) {
    case LIBDEFLATE_SUCCESS:
        outSize = int(produced);
        return Result::Ok;
    case LIBDEFLATE_INSUFFICIENT_SPACE:
        return Result::Overflow;
    default:
        return Result::Error;
    }
}

}  // namespace miotelnik
