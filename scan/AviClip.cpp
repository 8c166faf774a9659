/*
 * Decodes an 8-bit (uncompressed or RLE8) or 24-bit uncompressed AVI into 32-bit ARGB frames.
 * decodeAviClip checks the RIFF/AVI header and walks the chunks with forEachChunk. It takes the
 * frame interval from avih and the picture format from the first strf that readFormat accepts, and
 * it collects up to kMaxFrames frame chunks from movi. Each frame is then turned into top-down
 * ARGB. 8-bit frames pass through one index buffer that carries over from frame to frame, so RLE8
 * delta frames build on the frame before them.
 */
#include "scan/AviClip.h"

#include <QFile>
#include <cstring>

namespace miotelnik {
namespace {

// Caps on each side and on the frames kept, so the buffers stay bounded.
constexpr int kMaxSide = 4096;
constexpr size_t kMaxFrames = 10000;

// The top byte is widened to quint32 before the shift so that bit 31 never lands in a signed int.
quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (quint32(u[3]) << 24);
}

quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | (u[1] << 8));
}

struct Format {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bitCount = 0;
    quint32 compression = 0;
    std::vector<quint32> palette;
    quint32 usecPerFrame = 0;
};

// Walks the chunks of one RIFF list body [begin, end).
template <typename Visit>
void forEachChunk(const char* begin, const char* end, Visit&& visit)
{
    const char* p = begin;
    // A chunk is a four-byte id, a four-byte little-endian size and a body padded to even length.
    // A size that runs past the end stops the walk.
    while (end - p >= 8) {
        const quint32 size = le32(p + 4);
        if (size > quint32(end - p - 8))
            return;
        visit(p, p + 8, size);
        // Example: a size of 5 gives a step of 8 + 5 + 1 = 14.
        const quint32 step = 8 + size + (size & 1);
        if (step > quint32(end - p))
            return;
        p += step;
    }
}

bool readFormat(const char* data, quint32 size, Format& format)
{
    // BITMAPINFOHEADER: at least 40 bytes, with width at 4, height at 8, bit count at 14,
    // compression at 16 and palette size at 32.
    if (size < 40)
        return false;
    const qint32 width = qint32(le32(data + 4));
    const qint32 height = qint32(le32(data + 8));
    format.bitCount = le16(data + 14);
    format.compression = le32(data + 16);
    quint32 colours = le32(data + 32);
    // A negative height means the rows are stored top-down. A zero side, or one beyond kMaxSide,
    // rejects the format.
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide)
        return false;
    format.width = width;
    format.height = height < 0 ? -height : height;
    format.bottomUp = height > 0;
    if (format.bitCount == 8) {
        // Zero, or more than 256, means a full 256-entry palette.
        if (colours == 0 || colours > 256)
            colours = 256;
        const quint32 headerSize = le32(data);
        // The palette follows the header's own size, four bytes per entry in B, G, R order, so the
        // bytes left must hold every entry.
        if (headerSize < 40 || headerSize > size || (size - headerSize) / 4 < colours)
            return false;
        for (quint32 i = 0; i < colours; ++i) {
            const auto* u = reinterpret_cast<const unsigned char*>(data + headerSize + 4 * i);
            format.palette.push_back(0xFF000000u | (u[2] << 16) | (u[1] << 8) | u[0]);
        }
        // Padded to 256 opaque-black entries so that any index byte stays inside the palette.
        format.palette.resize(256, 0xFF000000u);
        // 8-bit takes compression 0 (uncompressed) or 1 (RLE8); 24-bit takes only 0.
        return format.compression == 0 || format.compression == 1;
    }
    return format.bitCount == 24 && format.compression == 0;
}

// Decodes RLE8 into an index buffer that still holds the previous frame, so
// delta frames work; rows stay bottom-up as stored.
void decodeRle8(const unsigned char* p, const unsigned char* end, std::vector<quint8>& indices, int width,
                int height)
{
    int x = 0;
    int y = 0;
    // A write outside the frame is dropped but still advances x, so a run or delta past the edge
    // never writes out of bounds.
    auto put = [&](quint8 value) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            indices[size_t(y) * width + x] = value;
        ++x;
    };
    while (end - p >= 2) {
        // A zero count starts an escape: 0 ends the line, 1 ends the picture, 2 moves by (dx, dy),
        // and 3 to 255 start an absolute run of that many bytes.
        const int count = p[0];
        const int value = p[1];
        p += 2;
        if (count > 0) {
            for (int i = 0; i < count && x < width; ++i)
                put(quint8(value));
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (end - p < 2)
                return;
            x += p[0];
            y += p[1];
            p += 2;
        } else {
            if (end - p < value)
                return;
            for (int i = 0; i < value; ++i)
                put(p[i]);
            p += value;
            // An absolute run is padded to even length: 3 bytes take 3 plus one pad byte.
            if ((value & 1) && p < end)
                ++p;
        }
        // y counts rows as stored; once it passes the last row, nothing more can be drawn.
        if (y > height)
            return;
    }
}

}  // namespace

std::optional<AviClip> decodeAviClip(const QByteArray& bytes)
{
    if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0
        || std::memcmp(bytes.constData() + 8, "AVI ", 4) != 0)
        return std::nullopt;
    const char* begin = bytes.constData() + 12;
    const char* end = bytes.constData() + bytes.size();

    Format format;
    bool haveFormat = false;
    std::vector<std::pair<const char*, quint32>> frameChunks;

    forEachChunk(begin, end, [&](const char* id, const char* body, quint32 size) {
        if (std::memcmp(id, "LIST", 4) != 0 || size < 4)
            return;
        if (std::memcmp(body, "hdrl", 4) == 0) {
            forEachChunk(body + 4, body + size, [&](const char* hid, const char* hbody, quint32 hsize) {
                if (std::memcmp(hid, "avih", 4) == 0 && hsize >= 4)
                    format.usecPerFrame = le32(hbody);
                if (std::memcmp(hid, "LIST", 4) == 0 && hsize >= 4 && std::memcmp(hbody, "strl", 4) == 0
                    && !haveFormat) {
                    forEachChunk(hbody + 4, hbody + hsize, [&](const char* sid, const char* sbody, quint32 ssize) {
                        if (std::memcmp(sid, "strf", 4) == 0 && !haveFormat)
                            haveFormat = readFormat(sbody, ssize, format);
                    });
                }
            });
        } else if (std::memcmp(body, "movi", 4) == 0) {
            forEachChunk(body + 4, body + size, [&](const char* mid, const char* mbody, quint32 msize) {
                // Frame chunk ids end in db or dc; the stream digits are not checked, so frames of
                // any stream count.
                if (mid[2] == 'd' && (mid[3] == 'b' || mid[3] == 'c') && frameChunks.size() < kMaxFrames)
                    frameChunks.emplace_back(mbody, msize);
            });
        }
    });
    if (!haveFormat || frameChunks.empty())
        return std::nullopt;

    AviClip clip;
    clip.width = format.width;
    clip.height = format.height;
    // Only intervals from 1 ms to 10 s are taken: 66666 microseconds gives 66 ms. Any other value
    // leaves frameIntervalMs as AviClip sets it.
    if (format.usecPerFrame >= 1000 && format.usecPerFrame <= 10'000'000)
        clip.frameIntervalMs = int(format.usecPerFrame / 1000);

    const size_t pixels = size_t(format.width) * format.height;
    // Shared across frames so that RLE8 deltas and skipped pixels keep the previous frame's
    // indices. It starts as all index 0.
    std::vector<quint8> indices(pixels, 0);
    for (const auto& [data, size] : frameChunks) {
        std::vector<quint32> frame(pixels);
        const auto* u = reinterpret_cast<const unsigned char*>(data);
        if (format.bitCount == 8) {
            if (format.compression == 1) {
                decodeRle8(u, u + size, indices, format.width, format.height);
            } else {
                // Rows are padded to four bytes, so a width of 10 gives a stride of 12. Bytes
                // missing from a short chunk read as index 0.
                const size_t stride = (size_t(format.width) + 3) & ~size_t(3);
                for (int y = 0; y < format.height; ++y)
                    for (int x = 0; x < format.width; ++x) {
                        const size_t at = size_t(y) * stride + x;
                        indices[size_t(y) * format.width + x] = at < size ? u[at] : 0;
                    }
            }
            for (int y = 0; y < format.height; ++y) {
                // Bottom-up rows are flipped so that frame row 0 is the top of the picture.
                const int srcRow = format.bottomUp ? format.height - 1 - y : y;
                for (int x = 0; x < format.width; ++x)
                    frame[size_t(y) * format.width + x] = format.palette[indices[size_t(srcRow) * format.width + x]];
            }
        } else {
            // Three bytes per pixel with rows padded to four: a width of 10 gives 30, rounded up
            // to 32.
            const size_t stride = (size_t(format.width) * 3 + 3) & ~size_t(3);
            for (int y = 0; y < format.height; ++y) {
                const int srcRow = format.bottomUp ? format.height - 1 - y : y;
                for (int x = 0; x < format.width; ++x) {
                    const size_t at = size_t(srcRow) * stride + size_t(x) * 3;
                    quint32 argb = 0xFF000000u;
                    // A pixel cut off by a short chunk stays opaque black; the bytes are stored B,
                    // G, R.
                    if (at + 2 < size)
                        argb |= (u[at + 2] << 16) | (u[at + 1] << 8) | u[at];
                    frame[size_t(y) * format.width + x] = argb;
                }
            }
        }
        clip.frames.push_back(std::move(frame));
    }
    return clip;
}

std::optional<AviClip> loadAviClip(const QString& path)
{
    QFile file(path);
    // Files over 64 MiB are refused before anything is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024)
        return std::nullopt;
    return decodeAviClip(file.readAll());
}

}  // namespace miotelnik
