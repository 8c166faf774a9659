#pragma once
// The cache catalogue on the main window: a group box (on "Typy plików",
// below the mask catalogue's groups) with the entries and their check boxes,
// a search of the checked ones off the main thread, and after it the files
// and space each entry would free. The found files go into the results
// list like any scan's finds, reached later below their base folders as the
// walk saw them, so every command of the list works on them unchanged.

#include "cleanup/CacheScan.h"
#include "results/ui/MainWindowParts.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QThread;
class QTreeWidget;
class QWidget;

namespace miotelnik {

class CachesPanel : public QObject {
    Q_OBJECT
public:
    // Builds the group box, to be put where the window wants it. `busy`
    // says whether another work holds the results list (a scan runs).
    CachesPanel(const MainWindowParts& parts, std::function<bool()> busy, QObject* parent);
    ~CachesPanel() override;

    void ButtonCacheScanClick();
    bool searchRunning() const { return m_worker != nullptr; }
    // The entries whose check box is set, in the tab's order.
    std::vector<const CacheEntry*> checkedEntries() const;

    QGroupBox* GroupBoxCache;    // the whole panel; its parent sets its place
    QLabel* LabelCache;          // what the panel is for
    QTreeWidget* ListViewCache;  // one row per entry: program, files, space, remarks
    QPushButton* ButtonCacheScan;

signals:
    // The found files are in the results list (the ignore pass follows).
    void cacheSearchEnded();

private:
    void showResults(const std::vector<CacheEntryScan>& scans);

    MainWindowParts m_parts;
    std::function<bool()> m_busy;
    std::vector<const CacheEntry*> m_entries;  // the rows' entries
    QThread* m_worker = nullptr;
    std::shared_ptr<std::atomic_bool> m_stop;
};

}  // namespace miotelnik
