// The statistics of the main window and the registry: the counters as
// loaded and saved, the counts of scans and deletions, the reset with its
// undo file, and the size texts of the deleted bytes.

#include "platform/Language.h"
#include "app/SettingsStore.h"
#include "app/SizeTexts.h"
#include "app/ui/StatisticsController.h"
#include "platform/Prompts.h"
#include "platform/SpecialFolders.h"

#include <QDateTime>
#include <QLabel>

#include <stdexcept>
#include <QCoreApplication>

namespace miotelnik {

const QString StatisticsController::kResetQuestionText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Wszystkie statystyki programu o przeprowadzonych skanowaniach,\nliczbie usuniętych plików i ich rozmiar, "
    "zostaną wykasowane !\n\nCzy chcesz kontynuować i wykasować statystyki ?"));

namespace {

[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

}  // namespace

StatisticsController::StatisticsController(const MainWindowParts& parts, const Counters& counters,
                                           std::function<QString()> clockText, QObject* parent)
    : QObject(parent), m_parts(parts), m_counters(counters), m_clockText(std::move(clockText))
{
    show();
}

RunStatistics& StatisticsController::state()
{
    return m_parts.run->statistics;
}

const RunStatistics& StatisticsController::state() const
{
    return m_parts.run->statistics;
}

void StatisticsController::show()
{
    const RunStatistics& s = state();
    m_counters.Label15->setText(s.deletedFiles);
    m_counters.Label16->setText(s.scans);
    m_counters.Label18->setText(s.sizeThisRun);
    m_counters.Label20->setText(s.deletedBytes);
    m_counters.Label22->setText(settings::lastScanScreenText(s.lastScan));
    m_counters.Label24->setText(fileCountText(s.deletedThisRun));
    m_counters.Label26->setText(s.totalSize);
}

settings::Statistics StatisticsController::currentStatistics() const
{
    const RunStatistics& s = state();
    return {s.deletedFiles, s.scans, s.deletedBytes, s.lastScan, s.totalSize};
}

// The statistics of the registry load; what it did not give stays.
void StatisticsController::takeLoaded(const settings::Loaded& loaded)
{
    RunStatistics& s = state();
    for (auto [value, text] : {std::pair{&s.scans, &loaded.scans}, std::pair{&s.deletedBytes, &loaded.deletedBytes},
                               std::pair{&s.lastScan, &loaded.lastScan}, std::pair{&s.totalSize, &loaded.totalSize},
                               std::pair{&s.deletedFiles, &loaded.deletedFiles}})
        if (*text)
            *value = **text;
    m_baseline = loaded.baseline;
    show();
}

// The statistics as the log and the report read them: Polish, whatever the
// language of the window.
RunCounters StatisticsController::counters() const
{
    const RunStatistics& s = state();
    RunCounters counters;
    counters.deletedThisRun = fileCountText(s.deletedThisRun, Language::Polish);
    counters.sizeThisRun = s.sizeThisRun;
    counters.deletedFiles = s.deletedFiles;
    counters.scans = s.scans;
    counters.deletedBytes = s.deletedBytes;
    counters.totalSize = s.totalSize;
    counters.lastScan = s.lastScan;
    return counters;
}

// Destruction step: the registry Exit save from the statistics.
void StatisticsController::saveStatistics()
{
    RegistryHive hive;
    const RegistryStatus status = settings::exitSave(hive, currentStatistics(), m_baseline);
    if (status != RegistryStatus::Ok) {
        fail(hive.lastError().isEmpty()
                 ? QCoreApplication::translate("Miotelnik", "Nie można zapisać statystyk w pliku %1.").arg(hive.filePath())
                 : hive.lastError());
    }
}

void StatisticsController::stampScanStart()
{
    state().lastScan = settings::lastScanLabelText(QDateTime::currentDateTime());
    show();
}

void StatisticsController::countScanStart()
{
    RegistryHive hive;
    const QString now = settings::lastScanStoredText(QDateTime::currentDateTime());
    if (const std::optional<QString> count = settings::recordScanStart(hive, now, m_baseline)) {
        state().scans = *count;
        show();
    }
}

bool StatisticsController::countDeletion()
{
    const std::optional<QString> total = m_deletedTotal.count(m_baseline);
    if (!total)
        return false;
    state().deletedFiles = *total;
    show();
    return true;
}

// " Odśwież statystyki": the statistics reset, with an undo file in the
// current folder. The counts of this run stay.
void StatisticsController::SpeedButton1Click()
{
    const PromptButton answer = m_parts.services.prompts.message(
        {QCoreApplication::translate("Miotelnik", "Ostrzeżenie"), translated(kResetQuestionText), PromptIcon::Warning,
         PromptButton::Yes | PromptButton::No, PromptButton::Yes});
    if (answer != PromptButton::Yes)
        return;
    RegistryHive hive;
    const settings::ResetResult result = settings::reset(hive, currentStatistics(), m_clockText(),
                                                         folders::current(), m_baseline);
    if (!result.undoWritten) {
        m_parts.reportFailure(result.error);
        return;
    }
    RunStatistics& s = state();
    for (QString* value : {&s.deletedFiles, &s.scans, &s.deletedBytes, &s.lastScan, &s.totalSize})
        *value = settings::kZero;
    show();
    m_parts.run->deletedBytes = settings::kZero;
    m_parts.run->deletedSizes.clear();
    m_parts.run->runDeletedSizes.clear();
    if (!result.error.isEmpty())
        m_parts.reportFailure(result.error);
}

// Size text of the whole total: the deleted bytes -> Label26.
void StatisticsController::Button12Click()
{
    showSizeText(state().totalSize, wholeTotalTextFrom(m_parts.run->deletedBytes), m_parts.run->deletedBytes);
}

// Size text of this run: this run's deleted bytes -> Label18.
void StatisticsController::Button13Click()
{
    showSizeText(state().sizeThisRun, runTotalTextFrom(m_parts.run->runDeletedBytes), m_parts.run->runDeletedBytes);
}

// A size text made from `bytes`, or the failure when they are no number (the
// counter then keeps what it showed).
void StatisticsController::showSizeText(QString& counter, const std::optional<QString>& text, const QString& bytes)
{
    if (!text) {
        m_parts.reportFailure(
            QCoreApplication::translate("Miotelnik", "„%1” nie jest poprawną liczbą bajtów.").arg(bytes));
        return;
    }
    counter = *text;
    show();
}

// "sumowanie": the whole deleted total from the deleted sizes.
void StatisticsController::Button6Click()
{
    state().deletedBytes = QString::number(m_grandTotalSum.of(m_parts.run->deletedSizes));
    m_parts.run->deletedBytes = state().deletedBytes;
    show();
}

// "sumow. KB": this run's deleted total.
void StatisticsController::Button7Click()
{
    m_parts.run->runDeletedBytes = QString::number(m_runTotalSum.of(m_parts.run->runDeletedSizes));
}

void StatisticsController::sumDeletedBytes()
{
    Button6Click();
    Button7Click();
}

void StatisticsController::showDeletedSizes()
{
    Button12Click();
    Button13Click();
}

void StatisticsController::showDeletedThisRun(qsizetype count)
{
    state().deletedThisRun = count;
    show();
}

void StatisticsController::beginDeletionRun()
{
    m_deletedTotal.beginRun();
}

void StatisticsController::endDeletionRun()
{
    m_deletedTotal.endRun(m_baseline);
}

}  // namespace miotelnik
