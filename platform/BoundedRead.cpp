// Chunked whole-file reading with an upper bound.

#include "platform/BoundedRead.h"

#include <algorithm>

namespace miotelnik {

// Only the chunk size is fixed here; the limit alone decides how much is kept, and memory grows
// with the bytes actually read.
std::optional<QByteArray> readAtMost(QIODevice& device, qint64 limit)
{
    constexpr qint64 Chunk = 64 * 1024;
    QByteArray bytes;
    const qint64 expected = device.size();
    // device.size() is only a hint for presizing; the loop never relies on it, so a wrong or zero
    // size changes nothing but the allocations.
    if (expected > 0 && expected <= limit)
        bytes.reserve(qsizetype(expected));
    while (true) {
        // Asking for at most limit + 1 bytes in all lets an oversize file show itself cheaply:
        // with limit 100 the reads stop at 101 bytes and the check below returns nothing.
        const QByteArray chunk = device.read(std::min(Chunk, limit + 1 - qint64(bytes.size())));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > limit)
            return std::nullopt;
    }
    return bytes;
}

}  // namespace miotelnik
