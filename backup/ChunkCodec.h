#pragma once
// One chunk of file data as one complete zlib stream (zlib header, raw
// deflate data, Adler-32), which any zlib reader inflates. Every chunk is
// compressed and inflated as a whole buffer, so the codecs are the
// whole-buffer ones: ISA-L's igzip for the fastest level, libdeflate for the
// others and for inflating, zlib itself for level 0 (stored blocks). A
// Deflater or Inflater is made once per operation (per thread) and used for
// every chunk; a chunk's bytes depend on its input and the level only.

#include <QtGlobal>

#include <memory>

struct libdeflate_decompressor;

namespace miotelnik {

inline constexpr int ChunkSize = 16384;
// What Deflater::compress may write into: a codec can run past ChunkSize
// before it knows that a stream does not fit.
inline constexpr int DeflateRoom = ChunkSize + 1024;

enum class ChunkKind { Compressed, Raw, Error };

class Deflater {
public:
    // `zlibLevel` as zlib counts (0 to 9, -1 for zlib's default): the chunks
    // are at most 2 % larger than zlib's at that level, and level 0 gives
    // zlib's own bytes.
    explicit Deflater(int zlibLevel);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Compresses `size` (<= ChunkSize) bytes into `out` (DeflateRoom bytes).
    // Compressed: the complete stream fits in ChunkSize bytes and `outSize`
    // is its length. Raw: it does not, store the input as it is. Error: the
    // codec failed.
    ChunkKind compress(const char* in, int size, char* out, int& outSize);

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};

class Inflater {
public:
    Inflater();
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    enum class Result { Ok, Overflow, Error };
    // Inflates one complete zlib stream of `size` bytes into `out`
    // (ChunkSize bytes); bytes after the stream's end are ignored, as zlib
    // does. Ok: the stream ended within ChunkSize bytes of output, `outSize`
    // long. Overflow: it would produce more. Error: the data is damaged (or
    // the stream stops short). `outSize` is 0 unless Ok.
    Result inflate(const char* in, int size, char* out, int& outSize);

private:
    libdeflate_decompressor* m_decompressor = nullptr;
};

}  // namespace miotelnik
