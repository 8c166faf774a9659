/*
 * Holds found paths as list rows, each with a check mark, plus a hash keyed by path that records
 * how many rows and queued finds hold the path, where the walk found it and its risk level. Finds
 * are queued by addFound and become rows only in flushFound, which appends them, inserts them one
 * by one, or merges them in one relayout once the list is sorted. Every change other than finds or
 * check marks first emits rowsAboutToChangeOtherThanFinds, and rows that come in are announced
 * through rowsNeedLevels. Levels are kept per path, not per row, so repeated rows share one level,
 * and a relayout moves persistent indexes with their rows.
 */
#include "results/ResultsModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace miotelnik {

namespace {

// Up to this many finds in a burst go in one by one; more are merged with
// one relayout of the rows.
constexpr qsizetype kSingleInsertions = 4;

}  // namespace

ResultsModel::ResultsModel(QObject* parent) : QAbstractListModel(parent) {}

ResultsModel::~ResultsModel() = default;

// The order is made once: building a collator is not cheap and the
// program's language is fixed for the run.
const ResultsOrder& ResultsModel::order() const
{
    // A function-local static shared by every ResultsModel, the ignore list's model included, and
    // built on first use.
    static const ResultsOrder order;
    return order;
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : count();
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    // Guards against an index that refers to a row the model no longer has.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.path;
    case Qt::CheckStateRole:
        return row.checked ? Qt::Checked : Qt::Unchecked;
    case RiskLevelRole:
    case Qt::ToolTipRole: {
        // Looked up by path, so repeated rows of one path show the same level; an unrated path
        // gives an empty QVariant for both roles.
        const std::optional<RiskLevel> level = levelOf(row.path);
        if (!level)
            return {};
        if (role == RiskLevelRole)
            return int(*level);
        // The tool tip is the level's text, translated in the "Miotelnik" context.
        return QCoreApplication::translate("Miotelnik", riskLevelLook(*level).text);
    }
    default:
        return {};
    }
}

bool ResultsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= count())
        return false;
    // Any value other than Qt::Unchecked, Qt::PartiallyChecked included, checks the row.
    setChecked(index.row(), value.toInt() != Qt::Unchecked);
    return true;
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // ItemIsUserCheckable lets views toggle the mark through setData.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

void ResultsModel::setChecked(int row, bool checked)
{
    // `row` must be in range: unlike setData, nothing here checks it.
    Row& r = m_rows[size_t(row)];
    // No signal when the mark is unchanged.
    if (r.checked == checked)
        return;
    r.checked = checked;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {Qt::CheckStateRole});
}

QStringList ResultsModel::paths() const
{
    QStringList out;
    out.reserve(count());
    for (const Row& row : m_rows)
        out << row.path;
    return out;
}

std::vector<bool> ResultsModel::checkMarks() const
{
    std::vector<bool> out;
    out.reserve(m_rows.size());
    for (const Row& row : m_rows)
        out.push_back(row.checked);
    return out;
}

void ResultsModel::noteListed(const QString& path)
{
    // A count, not a flag: a loaded list may hold one path in several rows, and the entry must
    // outlive all but the last of them.
    ++m_listed[path].count;
}

void ResultsModel::forgetListed(const QString& path)
{
    const auto it = m_listed.find(path);
    // The entry, with its origin and level, goes only when its last holder goes; an unlisted path
    // changes nothing.
    if (it != m_listed.end() && --it->count == 0)
        m_listed.erase(it);
}

// One hash lookup per find, listed or not.
bool ResultsModel::addFound(const QString& path, const std::optional<FoundFileOrigin>& origin)
{
    // operator[] creates an entry with count 0 for a new path, so one lookup answers "listed?" and
    // reserves the slot.
    Listing& listing = m_listed[path];
    if (origin)
        listing.origin = origin;
    if (listing.count > 0)
        return false;
    // The queued find counts as a holder at once, so a second addFound of the path before the
    // flush returns false.
    listing.count = 1;
    m_queued << path;
    return true;
}

const FoundFileOrigin* ResultsModel::originOf(const QString& path) const
{
    const auto it = m_listed.constFind(path);
    // The pointer points into the hash and stays valid only until the listing next changes.
    return it == m_listed.constEnd() || !it->origin ? nullptr : &*it->origin;
}

int ResultsModel::sortedPosition(const QString& path) const
{
    // Equal paths yield the place after the last equal row, so a new row never goes ahead of its
    // equals.
    return order().insertPosition(path, count(), [this](int row) { return m_rows[size_t(row)].path; });
}

int ResultsModel::flushFound()
{
    // An empty queue emits nothing.
    if (m_queued.isEmpty())
        return 0;
    QStringList incoming;
    // The swap empties the queue before any signal, so a slot that calls addFound queues into a
    // fresh list.
    incoming.swap(m_queued);
    const int added = int(incoming.size());
    // Emitted before the rows exist: listeners get the paths while the row numbers are still the
    // old ones.
    emit rowsNeedLevels(incoming);
    if (!m_sorted) {
        // Unsorted, the finds go after the last row in one block: 3 rows and 5 finds give rows 3
        // to 7.
        beginInsertRows({}, count(), count() + added - 1);
        for (QString& path : incoming)
            m_rows.push_back({std::move(path), false});
        endInsertRows();
    } else if (incoming.size() <= kSingleInsertions) {
        for (QString& path : incoming) {
            // Each search sees the finds inserted earlier in this loop, so finds of one burst also
            // come out in order; a burst of 4 gives four insertions, one of 5 goes to mergeSorted.
            const int at = sortedPosition(path);
            beginInsertRows({}, at, at);
            m_rows.insert(m_rows.begin() + at, Row{std::move(path), false});
            endInsertRows();
        }
    } else {
        mergeSorted(std::move(incoming));
    }
    return added;
}

// The finds are ordered among themselves, each one's place among the rows
// found by a binary search, and the rows rebuilt once; views keep their
// focused and selected rows through the persistent indexes.
void ResultsModel::mergeSorted(QStringList incoming)
{
    // Indices of `incoming` in sorted order; finds listed in that order get ascending places,
    // which the merge below relies on.
    const std::vector<int> byOrder = order().sortedOrder(incoming);
    std::vector<int> places;  // rows before which each ordered find goes; ascending
    places.reserve(byOrder.size());
    for (int i : byOrder)
        places.push_back(sortedPosition(incoming[i]));

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> merged;
    merged.reserve(m_rows.size() + size_t(incoming.size()));
    std::vector<int> newRowOf(m_rows.size());
    size_t next = 0;
    // `old` runs one past the last row so that finds placed after every row are appended. Rows [b,
    // d] and finds [c, a, e] give places [0, 1, 2], the rows a b c d e and newRowOf [1, 3].
    for (size_t old = 0; old <= m_rows.size(); ++old) {
        while (next < places.size() && size_t(places[next]) == old)
            merged.push_back({std::move(incoming[byOrder[next++]]), false});
        if (old < m_rows.size()) {
            // Only former rows get a new number: finds were never rows, so no persistent index can
            // point at them.
            newRowOf[old] = int(merged.size());
            merged.push_back(std::move(m_rows[old]));
        }
    }
    m_rows.swap(merged);
    endRelayout(newRowOf);
}

// Views keep their focused and selected rows: every persistent index moves
// with its row to the row's new place.
void ResultsModel::endRelayout(const std::vector<int>& newRowOf)
{
    // Persistent indexes hold only former row numbers here, and each is mapped to its row's new
    // number.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after << index(newRowOf[size_t(i.row())]);
    // Qt requires the persistent indexes to be moved before layoutChanged is emitted.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultsModel::addRow(const QString& path)
{
    // Announced before the insertion, while the rows are still as they were.
    emit rowsAboutToChangeOtherThanFinds();
    const int at = m_sorted ? sortedPosition(path) : count();
    beginInsertRows({}, at, at);
    m_rows.insert(m_rows.begin() + at, Row{path, false});
    // Counts the path again even when it is listed, so removing one of the duplicate rows keeps
    // the entry.
    noteListed(path);
    endInsertRows();
    // A duplicate of a rated path shares that level and asks for none.
    if (!levelOf(path))
        emit rowsNeedLevels({path});
}

void ResultsModel::replaceRows(const QStringList& paths)
{
    emit rowsAboutToChangeOtherThanFinds();
    beginResetModel();
    QHash<QString, Listing> before;
    // The old listing is kept aside only to carry origins over; levels start unrated again, hence
    // levelsForgotten.
    before.swap(m_listed);
    m_rows.clear();
    m_queued.clear();
    m_rows.reserve(size_t(paths.size()));
    if (m_sorted) {
        for (int i : order().sortedOrder(paths))
            m_rows.push_back({paths[i], false});
    } else {
        for (const QString& path : paths)
            m_rows.push_back({path, false});
    }
    m_listed.reserve(paths.size());
    for (const Row& row : m_rows) {
        Listing& listing = m_listed[row.path];
        // Only the first row of a path takes the old origin; [a, a] leaves a with count 2.
        if (listing.count++ == 0)
            listing.origin = before.value(row.path).origin;
    }
    endResetModel();
    emit levelsForgotten();
    // Every given path is passed, in the given order and with any repeats, not the sorted rows.
    emit rowsNeedLevels(paths);
}

void ResultsModel::removeRow(int row)
{
    removeRows({row});
}

void ResultsModel::removeRows(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // After sorting, removing duplicates and dropping rows out of range, an empty list emits
    // nothing.
    std::erase_if(rows, [this](int row) { return row < 0 || row >= count(); });
    if (rows.empty())
        return;
    emit rowsAboutToChangeOtherThanFinds();
    // From the last run of neighbouring rows back, one removal per run.
    size_t end = rows.size();
    // Runs are removed from the back, so the row numbers of the runs still to remove stay valid:
    // rows {2, 3, 4, 7, 9} give three removals, [9], [7] and [2..4].
    while (end > 0) {
        size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        const int first = rows[begin];
        const int last = rows[end - 1];
        beginRemoveRows({}, first, last);
        for (int r = first; r <= last; ++r)
            forgetListed(m_rows[size_t(r)].path);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        endRemoveRows();
        end = begin;
    }
}

void ResultsModel::clear()
{
    emit rowsAboutToChangeOtherThanFinds();
    beginResetModel();
    m_rows.clear();
    m_queued.clear();
    // Origins and levels go with the listing, queued finds included.
    m_listed.clear();
    endResetModel();
    emit levelsForgotten();
}

std::optional<RiskLevel> ResultsModel::levelOf(const QString& path) const
{
    const auto it = m_listed.constFind(path);
    if (it == m_listed.constEnd() || it->level < 0)
        return std::nullopt;
    return RiskLevel(it->level);
}

void ResultsModel::setLevels(const std::vector<std::pair<QString, std::optional<RiskLevel>>>& levels)
{
    bool changed = false;
    for (const auto& [path, level] : levels) {
        const auto it = m_listed.find(path);
        // Unlisted paths are skipped, and an answer with no level leaves any earlier level as it
        // was.
        if (it == m_listed.end() || !level)
            continue;
        it->level = qint8(*level);
        changed = true;
    }
    // One change over all rows: a list view then repaints what it shows,
    // however many rows there are.
    if (changed && count() > 0)
        emit dataChanged(index(0), index(count() - 1), {RiskLevelRole, Qt::ToolTipRole});
}

void ResultsModel::setLevelOfRow(int row, RiskLevel level)
{
    if (row < 0 || row >= count())
        return;
    const auto it = m_listed.find(m_rows[size_t(row)].path);
    // No signal when the level is already the one given.
    if (it == m_listed.end() || it->level == qint8(level))
        return;
    it->level = qint8(level);
    emit dataChanged(index(row), index(row), {RiskLevelRole, Qt::ToolTipRole});
}

void ResultsModel::sort()
{
    // Queued finds become rows first, so they are sorted too.
    flushFound();
    // Set even for 0 or 1 rows: from here on every new row takes its sorted place.
    m_sorted = true;
    if (m_rows.size() < 2)
        return;
    emit rowsAboutToChangeOtherThanFinds();
    const std::vector<int> byOrder = order().sortedOrder(paths());
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newRowOf(m_rows.size());
    for (int i : byOrder) {
        // newRowOf maps each old row to its new number: rows [c, a, b] give the order [1, 2, 0]
        // and newRowOf [2, 0, 1].
        newRowOf[size_t(i)] = int(sorted.size());
        sorted.push_back(std::move(m_rows[size_t(i)]));
    }
    m_rows.swap(sorted);
    endRelayout(newRowOf);
}

}  // namespace miotelnik
