#pragma once
// Rates found files on a thread of its own while a scan hands them over, so
// the results list shows each row's risk level without a click and the
// window thread does no file work for it. Each file is rated by the
// assessment a click makes (lookUpRiskLevel). Paths are rated in the order
// they were queued; the levels come back to the owner's thread in batches.

#include "results/RiskAssessment.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace miotelnik {

// A path and its level; nothing when there was no file to rate.
using RatedLevels = std::vector<std::pair<QString, std::optional<RiskLevel>>>;

class RiskLevelWorker : public QObject {
    Q_OBJECT
public:
    explicit RiskLevelWorker(QObject* parent = nullptr);
    // Stops the thread after the file at hand; nothing more is delivered.
    ~RiskLevelWorker() override;

    // Called on the owner's thread with each batch of levels.
    std::function<void(const RatedLevels&)> OnRated;

    // Queues paths to rate. The thread starts with the first.
    void rate(const QStringList& paths);
    // Drops what is queued and what is being rated (the rows are gone).
    void forget();
    // Nothing queued, nothing being rated, nothing on its way back.
    bool idle() const;

private:
    void work();
    void deliver(quint64 generation, RatedLevels levels);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QStringList> m_queue;
    quint64 m_generation = 0;  // counts forget()
    bool m_busy = false;       // the thread is rating a list
    bool m_stop = false;
    int m_inFlight = 0;        // batches posted, not yet delivered (owner's thread only)
    std::thread m_thread;
};

}  // namespace miotelnik
