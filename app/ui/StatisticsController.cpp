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
}

settings::Statistics StatisticsController::currentStatistics() const
{
    return {m_counters.Label15->text(), m_counters.Label16->text(), m_counters.Label20->text(), m_counters.Label22->text(), m_counters.Label26->text()};
}

// The statistics of the registry load; what it did not give stays.
void StatisticsController::takeLoaded(const settings::Loaded& loaded)
{
    auto take = [](QLabel* label, const std::optional<QString>& text) {
        if (text)
            label->setText(*text);
    };
    take(m_counters.Label16, loaded.scans);
    take(m_counters.Label20, loaded.deletedBytes);
    take(m_counters.Label22, loaded.lastScan);
    take(m_counters.Label26, loaded.totalSize);
    take(m_counters.Label15, loaded.deletedFiles);
    m_baseline = loaded.baseline;
}

RunCounters StatisticsController::counters() const
{
    RunCounters counters;
    counters.deletedThisRun = m_counters.Label24->text();
    counters.sizeThisRun = m_counters.Label18->text();
    counters.deletedFiles = m_counters.Label15->text();
    counters.scans = m_counters.Label16->text();
    counters.deletedBytes = m_counters.Label20->text();
    counters.totalSize = m_counters.Label26->text();
    counters.lastScan = m_counters.Label22->text();
    return counters;
}

// Destruction step: the registry Exit save from the counters.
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
    m_counters.Label22->setText(settings::lastScanLabelText(QDateTime::currentDateTime()));
}

void StatisticsController::countScanStart()
{
    RegistryHive hive;
    const QString now = settings::lastScanStoredText(QDateTime::currentDateTime());
    if (const std::optional<QString> count = settings::recordScanStart(hive, now, m_baseline))
        m_counters.Label16->setText(*count);
}

bool StatisticsController::countDeletion()
{
    const std::optional<QString> total = m_deletedTotal.count(m_baseline);
    if (!total)
        return false;
    m_counters.Label15->setText(*total);
    return true;
}

// " Odśwież statystyki": the statistics reset, with an undo file in the
// current folder.
void StatisticsController::SpeedButton1Click()
{
    const PromptButton answer = m_parts.services.prompts.message({QCoreApplication::translate("Miotelnik", "Ostrzeżenie"), translated(kResetQuestionText),
                                                            PromptIcon::Warning, PromptButton::Yes | PromptButton::No,
                                                            PromptButton::Yes});
    if (answer != PromptButton::Yes)
        return;
    RegistryHive hive;
    const settings::ResetResult result = settings::reset(hive, currentStatistics(), m_clockText(),
                                                         folders::current(), m_baseline);
    if (!result.undoWritten) {
        m_parts.reportFailure(result.error);
        return;
    }
    for (QLabel* counter : {m_counters.Label15, m_counters.Label16, m_counters.Label20, m_counters.Label22, m_counters.Label26})
        counter->setText(settings::kZero);
    m_parts.run->deletedBytes = settings::kZero;
    m_parts.run->deletedSizes.clear();
    m_parts.run->runDeletedSizes.clear();
    if (!result.error.isEmpty())
        m_parts.reportFailure(result.error);
}

// Size text of the whole total: the deleted bytes -> Label26.
void StatisticsController::Button12Click()
{
    if (const std::optional<QString> text = wholeTotalTextFrom(m_parts.run->deletedBytes))
        m_counters.Label26->setText(*text);
    else
        m_parts.reportFailure(QCoreApplication::translate("Miotelnik", "„%1” nie jest poprawną liczbą bajtów.").arg(m_parts.run->deletedBytes));
}

// Size text of this run: this run's deleted bytes -> Label18.
void StatisticsController::Button13Click()
{
    if (const std::optional<QString> text = runTotalTextFrom(m_parts.run->runDeletedBytes))
        m_counters.Label18->setText(*text);
    else
        m_parts.reportFailure(QCoreApplication::translate("Miotelnik", "„%1” nie jest poprawną liczbą bajtów.").arg(m_parts.run->runDeletedBytes));
}

}  // namespace miotelnik

namespace miotelnik {

// "sumowanie": the whole deleted total from the deleted sizes.
void StatisticsController::Button6Click()
{
    m_counters.Label20->setText(QString::number(m_grandTotalSum.of(m_parts.run->deletedSizes)));
    m_parts.run->deletedBytes = m_counters.Label20->text();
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
    m_counters.Label24->setText(fileCountText(count));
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
