/*
 * Shows either the results model itself or a frozen string-list copy of its paths, switching
 * source when the results model signals a change other than a find and on clear() or follow();
 * check marks are hidden either way.
 */
#include "results/FullListCopy.h"

#include "results/ResultsModel.h"

namespace miotelnik {

FullListCopy::FullListCopy(ResultsModel& results, QObject* parent) : QIdentityProxyModel(parent), m_results(&results)
{
    setSourceModel(&m_frozen);
    // Freezes only while following, so a second change before the next find keeps the first
    // snapshot.
    connect(&results, &ResultsModel::rowsAboutToChangeOtherThanFinds, this, [this] {
        if (following())
            freeze();
    });
}

QVariant FullListCopy::data(const QModelIndex& index, int role) const
{
    if (role == Qt::CheckStateRole)
        return {};
    return QIdentityProxyModel::data(index, role);
}

Qt::ItemFlags FullListCopy::flags(const QModelIndex& index) const
{
    return QIdentityProxyModel::flags(index) & ~Qt::ItemIsUserCheckable;
}

void FullListCopy::clear()
{
    m_frozen.setStringList({});
    if (following())
        setSourceModel(&m_frozen);
}

void FullListCopy::follow()
{
    if (!following() && m_results)
        setSourceModel(m_results);
}

void FullListCopy::freeze()
{
    m_frozen.setStringList(m_results->paths());
    setSourceModel(&m_frozen);
}

}  // namespace miotelnik
