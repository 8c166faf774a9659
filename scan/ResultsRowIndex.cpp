#include "scan/ResultsRowIndex.h"

#include <QAbstractItemModel>

namespace miotelnik {

ResultsRowIndex::ResultsRowIndex(QObject* parent) : QObject(parent) {}

void ResultsRowIndex::attach(QAbstractItemModel* model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    connect(model, &QAbstractItemModel::rowsInserted, this, &ResultsRowIndex::rowsInserted);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ResultsRowIndex::rowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::dataChanged, this, &ResultsRowIndex::dataChanged);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        ++m_foreignChanges;
        rebuild();
    });
    // A sort or a move changes the order, not the rows; a copy kept in the
    // list's order is stale all the same.
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { ++m_foreignChanges; });
    connect(model, &QAbstractItemModel::rowsMoved, this, [this] { ++m_foreignChanges; });
    rebuild();
}

void ResultsRowIndex::add(const QString& row)
{
    ++m_rows[row];
    ++m_count;
}

void ResultsRowIndex::remove(const QString& row)
{
    auto it = m_rows.find(row);
    if (it == m_rows.end())
        return;
    if (--*it == 0)
        m_rows.erase(it);
    --m_count;
}

void ResultsRowIndex::rebuild()
{
    m_rows.clear();
    m_count = 0;
    if (!m_model)
        return;
    const int rows = m_model->rowCount();
    m_rows.reserve(rows);
    for (int r = 0; r < rows; ++r)
        add(m_model->index(r, 0).data().toString());
}

void ResultsRowIndex::rowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    if (m_ownInsertions == 0)
        ++m_foreignChanges;
    for (int r = first; r <= last; ++r)
        add(m_model->index(r, 0).data().toString());
}

void ResultsRowIndex::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    ++m_foreignChanges;
    for (int r = first; r <= last; ++r)
        remove(m_model->index(r, 0).data().toString());
}

void ResultsRowIndex::dataChanged(const QModelIndex& topLeft, const QModelIndex&, const QList<int>& roles)
{
    if (topLeft.parent().isValid() || topLeft.column() != 0)
        return;
    // Check marks and colours leave the rows as they are; a changed text
    // leaves no trace of the old one, so the index is read afresh.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
        return;
    if (m_ownInsertions == 0)
        ++m_foreignChanges;
    rebuild();
}

}  // namespace miotelnik
