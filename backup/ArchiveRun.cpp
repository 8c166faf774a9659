/*
 * Computes a clamped progress percentage and the file name of a numbered archive volume.
 */
#include "backup/ArchiveRun.h"

namespace miotelnik {

int progressPercent(qint64 done, qint64 total)
{
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 100;
    // The 128-bit product cannot overflow; done 1 of total 3 gives 33.
    return int(__int128(done) * 100 / total);
}

QString volumeFileName(const QString& archiveName, int volume)
{
    const qsizetype slash = archiveName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = archiveName.lastIndexOf(QLatin1Char('.'));
    // A dot counts as an extension only after the last slash.
    const QString stem = dot > slash ? archiveName.left(dot) : archiveName;
    return stem + QStringLiteral(".%1").arg(volume, 3, 10, QLatin1Char('0'));
}

}  // namespace miotelnik
