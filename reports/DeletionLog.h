#pragma once
// The deletion log written when the program closes: "Miotelnik-log " + stamp
// + ".mtk" in the log folder, the normal layout or, when that cannot be
// written, the "ERROR LOG" layout under a name built anew. UTF-8, CR LF after
// every line.

#include "reports/RunRecord.h"
#include "reports/TextFiles.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace miotelnik {

inline constexpr const char* defaultApplicationTitle = "Miotelnik 8.0 Pro";

// Everything the log reads at close.
struct DeletionLogRun {
    bool wanted = false;  // "Zawsze zapisuj logi skanowania": write a log at all
    bool details = true;        // "Dołączaj szczegóły do logów": the per-file blocks
    QString logFolder;         // log folder in force, ending in '/'; empty: the current folder
    QString applicationTitle = QString::fromUtf8(defaultApplicationTitle);
    RunRecord record;
};

// The nine statistics lines shared by both layouts.
QStringList logStatisticsLines(const RunCounters& counters);

// The lines of the normal log, as they stand in the file. The section under
// "Spis usuniętych plików" holds the log blocks, or with CheckBox102
// unchecked the location lines instead, then two empty lines.
QStringList normalLogLines(const DeletionLogRun& run, const QString& stamp);

// The lines of the error log: fixed texts, the statistics and the locations.
QStringList errorLogLines(const DeletionLogRun& run, const QString& stamp);

// folder + "Miotelnik-log " + stamp + ".mtk"; a folder without its trailing
// '/' gets one; an empty folder is the process's current folder.
QString logFilePath(const QString& folder, const QString& stamp);

QByteArray logFileBytes(const QStringList& lines);  // UTF-8, CR LF after every line

struct DeletionLogResult {
    enum class Outcome {
        NotWanted,     // the log not wanted: no file touched
        Written,       // the normal log
        ErrorWritten,  // the normal log failed, the error log was written
        Failed,        // neither could be written: the program stays open
    };
    Outcome outcome = Outcome::NotWanted;
    QString path;                         // the file written (Written, ErrorWritten)
    std::optional<FileError> normalError;  // why the normal log failed
    std::optional<FileError> error;        // why the error log failed (Failed)

    // The program may end (everything but Failed).
    bool mayEnd() const { return outcome != Outcome::Failed; }
};

// Write log: does nothing when the log is not wanted; otherwise the normal
// log, and the error log when that fails. currentStamp gives the
// DataSystemowa text; it is read again for the error log's name. The run
// lists are not touched, so a later attempt writes the whole log again.
DeletionLogResult writeDeletionLog(const DeletionLogRun& run,
                                   const std::function<QString()>& currentStamp);

}  // namespace miotelnik
