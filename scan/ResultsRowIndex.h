#pragma once
// The rows of the results list as a hash set, so a find asks "already
// listed?" in constant time. The index follows the list's model by its
// signals: rows added or removed by any command (a find, a deletion, the
// ignore pass, a loaded list, clearing) keep it right without anyone calling
// it. Paths compare exactly: on Linux two spellings are two files.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QModelIndex;

namespace miotelnik {

class ResultsRowIndex : public QObject {
    Q_OBJECT
public:
    explicit ResultsRowIndex(QObject* parent = nullptr);

    // Follows the model's first column, display texts.
    void attach(QAbstractItemModel* model);

    bool contains(const QString& row) const { return m_rows.contains(row); }
    int size() const { return int(m_count); }

    // Counts the changes of the rows that did not come through an insertion
    // marked as our own (see OwnInsertion): a caller that mirrors the list
    // elsewhere knows from a change of this number that its copy is stale.
    quint64 foreignChanges() const { return m_foreignChanges; }

    // Marks the insertions (and the setting of their texts) made while it
    // lives as the caller's own.
    class OwnInsertion {
    public:
        explicit OwnInsertion(ResultsRowIndex& index) : m_index(index) { ++m_index.m_ownInsertions; }
        ~OwnInsertion() { --m_index.m_ownInsertions; }
        OwnInsertion(const OwnInsertion&) = delete;
        OwnInsertion& operator=(const OwnInsertion&) = delete;

    private:
        ResultsRowIndex& m_index;
    };

private:
    void add(const QString& row);
    void remove(const QString& row);
    void rebuild();
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    QPointer<QAbstractItemModel> m_model;
    QHash<QString, int> m_rows;  // text -> how many rows hold it (a loaded list may repeat one)
    qsizetype m_count = 0;
    quint64 m_foreignChanges = 0;
    int m_ownInsertions = 0;
};

}  // namespace miotelnik
