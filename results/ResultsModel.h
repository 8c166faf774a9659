#pragma once
// The found files as the program holds them: one row per path, each with its
// check mark, in the order they were found or, once the user sorted the
// list, in alphabetical order (ResultsOrder). The results list of the main
// window and the full-list window are views of it; the ignore list uses the
// same kind of model for its entries.
//
// Finds come in bursts from the scan's hand-over. `addFound` only queues a
// path (a hash lookup answers "already listed?" for rows and queued finds
// alike); `flushFound` puts the whole queue in at once: appended in one
// insertion, or, once sorted, merged into their places (each place found by
// a binary search, the rows moved once per burst, not once per find).
// Queued finds are not rows yet: row numbers handed out before a flush stay
// valid until it.
//
// Each listed path may carry its risk level, rated elsewhere (off the window
// thread, RiskLevelWorker): rows that come in are announced through
// rowsNeedLevels, and setLevels puts the answers in. Views read the level
// through RiskLevelRole and its text through the tool tip.

#include "results/FoundFileOrigin.h"
#include "results/ResultsOrder.h"
#include "results/RiskAssessment.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace miotelnik {

class ResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The row's risk level as an int (RiskLevel); no value while not rated.
    static constexpr int RiskLevelRole = Qt::UserRole + 1;

    explicit ResultsModel(QObject* parent = nullptr);
    ~ResultsModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int count() const { return int(m_rows.size()); }
    const QString& path(int row) const { return m_rows[size_t(row)].path; }
    bool isChecked(int row) const { return m_rows[size_t(row)].checked; }
    void setChecked(int row, bool checked);
    QStringList paths() const;
    std::vector<bool> checkMarks() const;

    // A path among the rows or the queued finds (exact comparison).
    bool contains(const QString& path) const { return m_listed.contains(path); }

    // Queues a find; false when the path is listed or queued already. Either
    // way the path's origin becomes `origin` (the latest walk's), when given.
    bool addFound(const QString& path, const std::optional<FoundFileOrigin>& origin = std::nullopt);
    // Where the walk found a listed path; null for a path no walk listed
    // (a loaded list). Kept while the path is listed.
    const FoundFileOrigin* originOf(const QString& path) const;
    // Puts the queued finds in as rows (unchecked). Returns how many.
    int flushFound();

    // One row at the end (or at its sorted place), unchecked, even when the
    // text is listed already.
    void addRow(const QString& path);
    // Every row replaced by `paths` (unchecked; sorted when the list is
    // sorted). Queued finds are dropped; paths still listed keep their
    // origins.
    void replaceRows(const QStringList& paths);
    void removeRow(int row);
    // `rows` in any order; rows out of range are ignored.
    void removeRows(std::vector<int> rows);
    void clear();

    // The level of a listed path; nothing while it is not rated (or its file
    // was gone when it was).
    std::optional<RiskLevel> levelOf(const QString& path) const;
    std::optional<RiskLevel> levelOfRow(int row) const { return levelOf(path(row)); }
    // Levels of listed paths (others are passed over); the views repaint
    // once.
    void setLevels(const std::vector<std::pair<QString, std::optional<RiskLevel>>>& levels);
    // The level of one row, as a click's assessment found it.
    void setLevelOfRow(int row, RiskLevel level);

    // Sorting is one way: once sorted, every later row takes its sorted
    // place. Rows keep their check marks; rows equal but for letter case
    // keep their order.
    void sort();
    bool isSorted() const { return m_sorted; }

signals:
    // Before any change of the rows other than finds coming in or a check
    // mark (a removal, clearing, sorting, a loaded list): a copy that follows
    // the finds knows it must stop following here.
    void rowsAboutToChangeOtherThanFinds();
    // Rows with these paths came in (finds, an added row, a loaded list)
    // and have no level yet.
    void rowsNeedLevels(const QStringList& paths);
    // The rows are gone all at once (cleared, replaced): levels still being
    // worked out for them are of no use.
    void levelsForgotten();

private:
    struct Row {
        QString path;
        bool checked = false;
    };
    struct Listing {
        int count = 0;  // rows and queued finds holding the path (a loaded list may repeat one)
        std::optional<FoundFileOrigin> origin;
        qint8 level = -1;  // RiskLevel; -1 while not rated
    };
    void noteListed(const QString& path);
    void forgetListed(const QString& path);
    int sortedPosition(const QString& path) const;  // after every row not after it
    void mergeSorted(QStringList incoming);
    void endRelayout(const std::vector<int>& newRowOf);

    const ResultsOrder& order() const;

    std::vector<Row> m_rows;
    QStringList m_queued;
    QHash<QString, Listing> m_listed;
    bool m_sorted = false;
};

}  // namespace miotelnik
