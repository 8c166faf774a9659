#pragma once
// One chunk of file data as one complete zlib stream. A Deflater or Inflater
// is made once per operation and reset for every chunk: deflateReset gives the
// same bytes as a fresh deflateInit at the same level, without the cost of
// allocating and clearing the state 16384 bytes at a time.

#include <QtGlobal>
#include <zlib.h>

namespace miotelnik {

inline constexpr int ChunkSize = 16384;

enum class ChunkKind { Compressed, Raw, Error };

class Deflater {
public:
    explicit Deflater(int zlibLevel);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Compresses `size` (<= ChunkSize) bytes into `out` (ChunkSize bytes).
    // Compressed: the stream fits and `outSize` is its length. Raw: it does
    // not fit in ChunkSize bytes, store the input as it is. Error: zlib failed.
    ChunkKind compress(const char* in, int size, char* out, int& outSize);

private:
    z_stream m_stream{};
    bool m_ready = false;
    bool m_used = false;
};

class Inflater {
public:
    Inflater();
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    enum class Result { Ok, Overflow, Error };
    // Inflates one complete zlib stream of `size` bytes into `out`
    // (ChunkSize bytes). Ok: the stream ended within ChunkSize bytes of
    // output. Overflow: it would produce more. Error: zlib found the data
    // damaged (or the stream stops short). `outSize` is what was produced in
    // every case.
    Result inflate(const char* in, int size, char* out, int& outSize);

private:
    z_stream m_stream{};
    bool m_ready = false;
    bool m_used = false;
};

}  // namespace miotelnik
