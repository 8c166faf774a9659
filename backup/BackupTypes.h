#pragma once
// Enumerations of the archive component. Their ordinals are stored and passed
// around by the windows (radio-group indexes), so the order of the values is
// part of the interface.

#include <QtGlobal>

namespace miotelnik {

enum TBackupMode { bmAll = 0, bmIncremental = 1 };

enum TRestoreMode { rmAll = 0, rmNoOverwrite = 1, rmNewer = 2, rmExisting = 3, rmExistingNewer = 4 };

// clFastest is ordinal 0 and clNone ordinal 1: the order is not by strength.
enum TCompressionLevel { clFastest = 0, clNone = 1, clDefault = 2, clMax = 3 };

using TPercentage = int;  // 0..100

// The zlib level each compression level stands for.
constexpr int zlibLevel(TCompressionLevel level)
{
    switch (level) {
    case clFastest: return 1;
    case clNone: return 0;
    case clDefault: return -1;  // Z_DEFAULT_COMPRESSION
    case clMax: return 9;
    }
    return 1;
}

}  // namespace miotelnik
