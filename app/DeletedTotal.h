#pragma once
// The stored deleted-files total ("Listbox") while files are being deleted.
// Writing it rewrites and syncs the settings file, which takes far longer
// than removing a file; so within a run of deletions (a delete loop) the
// counts are gathered and written at most every 250 ms, and whatever is left
// when the run ends. A single deletion outside a run is written at once. A
// crash loses at most the counts of the last interval.
//
// A count is only gathered after a write in the same run succeeded: when
// the stored total is missing or unusable, every deletion is "not counted",
// just as when each one was written on its own.

#include "app/SettingsStore.h"

#include <QtGlobal>

#include <functional>
#include <optional>

namespace miotelnik {

class DeletedTotal {
public:
    static constexpr qint64 kIntervalMs = 250;

    // `nowMs` tells the time in milliseconds (a monotonic clock by default).
    explicit DeletedTotal(std::function<qint64()> nowMs = {});

    // Counts one deletion: the new total to show, or nothing when it could
    // not be counted (nothing changed).
    std::optional<QString> count(settings::StatisticsBaseline& baseline);

    // A run of deletions starts or ends; the end writes what was gathered
    // and tells whether that write succeeded (true when nothing was left).
    void beginRun();
    bool endRun(settings::StatisticsBaseline& baseline);
    bool inRun() const { return m_inRun; }

private:
    std::optional<QString> write(settings::StatisticsBaseline& baseline, qint32 extra);

    std::function<qint64()> m_now;
    bool m_inRun = false;
    bool m_lastWriteOk = false;
    qint64 m_lastWrite = 0;
    qint32 m_pending = 0;
};

}  // namespace miotelnik
