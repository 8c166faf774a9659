#pragma once
// Bookkeeping of a scan run on the main window, free of widgets: which search
// components still have a worker out, and the elapsed scan time.

#include <QString>
#include <array>

namespace miotelnik {

// A run is over only once every component that a scan started has ended, so
// a scan never reports itself done while masks of its mode are still being
// searched. Cancelled components end too (their workers report their end),
// so the end of the run follows a cancel as well.
class ScanRunTracker {
public:
    static constexpr int componentCount = 4;

    // A scan start: the run is on from here. A start during a run (another
    // mode's start button) joins that run.
    void begin() { m_active = true; }
    // The component's Start went through: one more worker end to wait for.
    void componentStarted(int component);
    // The component's worker has ended. True when this end closes the run
    // (every started worker has ended); the run is then no longer active.
    bool componentEnded(int component);

    bool active() const { return m_active; }
    int outstanding() const;

private:
    std::array<int, componentCount> m_outstanding{};
    bool m_active = false;
};

// The elapsed scan time: seconds, minutes and hours, zero when the program
// starts and never reset, so every scan continues where the last one stopped.
class ElapsedTime {
public:
    // One second more: 60 seconds make a minute, 60 minutes an hour, and
    // 24 hours start again at zero.
    void tick();
    // Minutes and seconds, two digits each, joined by ':'. Hours are counted
    // but not shown.
    QString text() const;

    int seconds() const { return m_seconds; }
    int minutes() const { return m_minutes; }
    int hours() const { return m_hours; }

private:
    int m_seconds = 0;
    int m_minutes = 0;
    int m_hours = 0;
};

// One step of the gauge: one more, at most 100.
constexpr int gaugeStep(int value)
{
    return value >= 100 ? 100 : value + 1;
}

}  // namespace miotelnik
