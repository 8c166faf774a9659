#pragma once
// The state of one running archive operation, held by the component and
// handed to the format routines: the continue flag, the progress count and
// the hooks through which the routines reach the component's events.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace miotelnik {

class Stream;

// Bytes done as a percentage of the total: the product in 64 bits, the
// quotient truncated, kept within 0..100. A total of 0 gives 0 (the
// operations end with their own report of 100).
int progressPercent(qint64 done, qint64 total);

// The file of volume `volume` (2..999): the archive's name with its extension
// replaced by "." and three digits ("a.backup" -> "a.002"); a name without an
// extension gets them appended.
QString volumeFileName(const QString& archiveName, int volume);

struct ArchiveRun {
    bool Continue = true;
    qint64 bytesDone = 0;
    qint64 total = 0;  // the progress denominator, 64 bits of our own
    QString currentName;
    QString archiveName;  // the archive file; empty for a stream
    qint32 maxSize = 0;
    // The errno of the write to the archive that failed (0: none known),
    // so that a full disk can say so.
    int writeError = 0;

    std::function<void()> pump;
    // Raises OnProgress; the handler may clear Continue.
    std::function<void(const QString& name, int percent)> progress;
    // Asks for a volume (OnNeedDisk or the prompt); may clear Continue.
    std::function<void(int volume)> requestVolume;
    // Makes each archive file (volume) written; nothing when it cannot.
    // Unset: a new file on disk.
    std::function<std::unique_ptr<Stream>(const QString& path)> createFile;

    // After every chunk: let the windows breathe, then report progress.
    void afterChunk(bool report)
    {
        if (pump)
            pump();
        if (report && progress)
            progress(currentName, progressPercent(bytesDone, total));
    }
};

}  // namespace miotelnik
