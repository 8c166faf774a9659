#pragma once
// Deletion on the main window: the single delete (btnUsun, also Enter), the
// quick delete, the delete-selected commands and the normal attribute.

#include "cleanup/Deletion.h"
#include "results/ui/MainWindowParts.h"

#include <QObject>

#include <functional>

class QProgressBar;
class QPushButton;
class QToolButton;

namespace miotelnik {

class BackupController;
class OpenFiles;
class ReportsController;
class ResultsController;

// The statistics a deletion moves, kept by whoever shows them.
class DeletionCounters {
public:
    virtual ~DeletionCounters() = default;
    // The byte totals summed again from the run state's sizes.
    virtual void sumDeletedBytes() = 0;
    // The size texts of the whole total and of this run.
    virtual void showDeletedSizes() = 0;
    // The number of files deleted in this run.
    virtual void showDeletedThisRun(qsizetype count) = 0;
    // The stored deleted-files total incremented; false when it could not be
    // (nothing changed).
    virtual bool countDeletion() = 0;
    // A delete loop starts or ends (the stored total is written in batches).
    virtual void beginDeletionRun() = 0;
    virtual void endDeletionRun() = 0;
};

class DeletionController : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPushButton* btnUsun;
        QToolButton* SpeedButton4;  // quick delete
        QPushButton* btnStop;       // stops a delete loop
        QProgressBar* EncartaGauge; // a delete loop's progress
    };
    // `toTrash` tells whether deleted files go to the Trash ("Przenoś usuwane
    // pliki do Kosza").
    DeletionController(const MainWindowParts& parts, const Controls& controls, ResultsController& results,
                       ReportsController& reports, BackupController& backup, DeletionCounters& counters,
                       std::function<bool()> toTrash, QObject* parent);

    // Whether the quick delete leaves the files rated "Wysokie" and above
    // ("Szybkie usuwanie pomija pliki o wysokim ryzyku"); on when not given.
    void setLeavesHighRisk(std::function<bool()> leaves) { m_leavesHighRisk = std::move(leaves); }

    // The limits of undo records, read when a command starts; the defaults
    // (on, 14 days, automatic size) when not given.
    void setUndoLimits(std::function<UndoLimits()> limits) { m_undoLimits = std::move(limits); }

    void btnUsunClick();
    void SpeedButton4Click();
    void Usuwszystko1Click();
    void Usuplik1Click();
    void Zmie1Click();

private:
    // The single delete; false when nothing was deleted (no row, or the
    // file was kept).
    bool deleteFocusedRow(const OpenFiles& openFiles, FoundFiles& files);
    // The number of files kept; with `leaveHighRisk`, rows whose assessment
    // rates them "Wysokie" or above are left too (and said so).
    // `undoHow` names the command in the undo list.
    qsizetype deleteSelectedRows(const OpenFiles& openFiles, bool leaveHighRisk, const QString& undoHow);
    // Where the walk found a row's file; null for a row no walk listed.
    const FoundFileOrigin* originOf(const QString& path) const;
    FoundFiles::Mode deletionMode() const;
    // Before a command removes the files of `paths`: they are packed into an
    // undo record. When it would not fit (or cannot be written) the user is
    // asked whether to go on without undo; false when not.
    bool recordForUndo(FoundFiles& files, const QStringList& paths, const QString& how);
    // After the command: the record closed and the store pruned.
    void finishUndo(FoundFiles& files);

    MainWindowParts m_parts;
    Controls m_controls;
    ResultsController& m_results;
    ReportsController& m_reports;
    BackupController& m_backup;
    DeletionCounters& m_counters;
    std::function<bool()> m_toTrash;
    std::function<bool()> m_leavesHighRisk = [] { return true; };
    std::function<UndoLimits()> m_undoLimits = [] { return UndoLimits{}; };
    UndoLimits m_limits;
};

}  // namespace miotelnik
