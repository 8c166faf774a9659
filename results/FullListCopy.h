#pragma once
// The full-list window's rows: every row of the results list as it stood
// after the last find of the last scan. While finds come in it follows the
// results list itself; the first other change of the results list (a
// deletion, the ignore pass, clearing, sorting, a loaded list) freezes it as
// it was, until the next find. A scan start empties it. Check marks are not
// part of it.

#include "results/ResultsModel.h"

#include <QIdentityProxyModel>
#include <QPointer>
#include <QStringListModel>

namespace miotelnik {

class FullListCopy : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit FullListCopy(ResultsModel& results, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Emptied at a scan start, frozen empty until the first find.
    void clear();
    // A find went in: the copy is the results list again.
    void follow();
    bool following() const { return sourceModel() == m_results.data(); }

private:
    void freeze();

    QPointer<ResultsModel> m_results;
    QStringListModel m_frozen;
};

}  // namespace miotelnik
