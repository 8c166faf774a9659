/*
 * Batches counts of deleted files into few settings writes. Between beginRun and endRun, count
 * only adds to m_pending while the last write succeeded less than kIntervalMs ago. Otherwise write
 * passes the pending counts plus this deletion to settings::recordDeletion, then resets the tally
 * and the clock.
 */
#include "app/DeletedTotal.h"

#include "platform/RegistryHive.h"

#include <QElapsedTimer>

namespace miotelnik {

DeletedTotal::DeletedTotal(std::function<qint64()> nowMs) : m_now(std::move(nowMs))
{
    // Without an injected clock, a shared QElapsedTimer gives milliseconds since construction.
    if (!m_now) {
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        m_now = [clock] { return clock->elapsed(); };
    }
}

std::optional<QString> DeletedTotal::count(settings::StatisticsBaseline& baseline)
{
    // The shown total is the stored total plus the gathered counts. For example, stored 40 with 3
    // pending shows 43.
    if (m_inRun && m_lastWriteOk && m_now() - m_lastWrite < kIntervalMs && baseline.deletedFiles) {
        ++m_pending;
        return QString::number(*baseline.deletedFiles + m_pending);
    }
    return write(baseline, 1);
}

void DeletedTotal::beginRun()
{
    m_inRun = true;
    m_lastWriteOk = false;
    m_pending = 0;
}

bool DeletedTotal::endRun(settings::StatisticsBaseline& baseline)
{
    m_inRun = false;
    return m_pending == 0 || write(baseline, 0).has_value();
}

std::optional<QString> DeletedTotal::write(settings::StatisticsBaseline& baseline, qint32 extra)
{
    RegistryHive hive;
    const qint32 count = m_pending + extra;
    std::optional<QString> total = settings::recordDeletion(hive, baseline, count);
    m_pending = 0;
    m_lastWrite = m_now();
    m_lastWriteOk = total.has_value();
    return total;
}

}  // namespace miotelnik
