/*
 * Counts the workers still out per component, so that only the end of the last one closes an
 * active run, and advances the elapsed scan clock one second per tick.
 */
#include "scan/ScanRun.h"

#include <numeric>

namespace miotelnik {

void ScanRunTracker::componentStarted(int component)
{
    ++m_outstanding[size_t(component)];
}

bool ScanRunTracker::componentEnded(int component)
{
    int& count = m_outstanding[size_t(component)];
    // An end with no counted start leaves the count at zero instead of driving it negative.
    if (count > 0)
        --count;
    if (!m_active || outstanding() > 0)
        return false;
    m_active = false;
    return true;
}

int ScanRunTracker::outstanding() const
{
    return std::accumulate(m_outstanding.begin(), m_outstanding.end(), 0);
}

void ElapsedTime::tick()
{
    if (++m_seconds < 60)
        return;
    m_seconds = 0;
    if (++m_minutes < 60)
        return;
    m_minutes = 0;
    if (++m_hours == 24)
        m_hours = 0;
}

QString ElapsedTime::text() const
{
    return QStringLiteral("%1:%2").arg(m_minutes, 2, 10, QLatin1Char('0')).arg(m_seconds, 2, 10, QLatin1Char('0'));
}

}  // namespace miotelnik
