#pragma once
// The statistics of the main window: the run state's statistics and the
// counters of the left column drawn from them, their load from and exit save
// to the registry, the counts of scans and deletions, the reset with its
// undo file, and the size texts of the deleted bytes. The registry work
// itself is in app/SettingsStore.

#include "app/DeletedTotal.h"
#include "app/SettingsStore.h"
#include "cleanup/ui/DeletionController.h"
#include "reports/RunRecord.h"
#include "results/ui/MainWindowParts.h"

#include <QObject>

#include <functional>

class QLabel;

namespace miotelnik {

class StatisticsController : public QObject, public DeletionCounters {
    Q_OBJECT
public:
    static const QString kResetQuestionText;

    struct Counters {
        QLabel* Label15;  // deleted files, stored total
        QLabel* Label16;  // scans
        QLabel* Label18;  // this run's deleted size
        QLabel* Label20;  // deleted bytes
        QLabel* Label22;  // last scan
        QLabel* Label24;  // files deleted in this run
        QLabel* Label26;  // total size
    };
    // `clockText` is the clock's text as it stands (the reset's undo file is
    // named after it).
    StatisticsController(const MainWindowParts& parts, const Counters& counters,
                         std::function<QString()> clockText, QObject* parent);

    // The statistics of the registry load; what it did not give stays.
    void takeLoaded(const settings::Loaded& loaded);
    // The registry Exit save from the counters; throws when it fails.
    void saveStatistics();
    // The statistics for the log and the report (the found count and the
    // scan time are not the statistics').
    RunCounters counters() const;
    // The counters of the left column drawn again from the run state.
    void show();

    // At the very beginning of a scan start: Label22.
    void stampScanStart();
    // Once the four search components run: Liczba and Data in the registry,
    // Label16. Failures change nothing, quietly.
    void countScanStart();

    void SpeedButton1Click(); // the statistics reset
    void Button6Click();      // "sumowanie": the whole deleted total
    void Button7Click();      // "sumow. KB": this run's deleted total
    void Button12Click();     // size text of the whole total
    void Button13Click();     // size text of this run

    // What a deletion moves.
    void sumDeletedBytes() override;
    void showDeletedSizes() override;
    void showDeletedThisRun(qsizetype count) override;
    bool countDeletion() override;
    void beginDeletionRun() override;
    void endDeletionRun() override;

private:
    RunStatistics& state();
    const RunStatistics& state() const;
    settings::Statistics currentStatistics() const;
    void showSizeText(QString& counter, const std::optional<QString>& text, const QString& bytes);

    MainWindowParts m_parts;
    Counters m_counters;
    std::function<QString()> m_clockText;
    DeletedTotal m_deletedTotal;
    ByteListSum m_grandTotalSum;  // of the run state's deleted sizes
    ByteListSum m_runTotalSum;    // of this run's
    // What the statistics last agreed on with the registry (exit save).
    settings::StatisticsBaseline m_baseline;
};

}  // namespace miotelnik
