#pragma once
// A list of text rows with a check mark each and extended selection, drawn
// as light text on black in fixed-height rows: a view of a ResultsModel. The
// results list and the ignore list are both of this kind. The row helpers
// below speak in row numbers of the model.

#include "results/ResultsModel.h"

#include <QColor>
#include <QListView>

#include <vector>

namespace miotelnik {

class CheckListBox : public QListView {
    Q_OBJECT
public:
    explicit CheckListBox(const QColor& textColor, QWidget* parent = nullptr);

    static constexpr int kRowHeight = 19;

    ResultsModel& rowsModel() { return m_rows; }
    const ResultsModel& rowsModel() const { return m_rows; }

    int count() const { return m_rows.count(); }
    QStringList rows() const { return m_rows.paths(); }
    const QString& rowText(int row) const { return m_rows.path(row); }
    Qt::CheckState checkState(int row) const { return m_rows.isChecked(row) ? Qt::Checked : Qt::Unchecked; }
    void setCheckState(int row, Qt::CheckState state) { m_rows.setChecked(row, state != Qt::Unchecked); }
    // Appends a row (at its sorted place once sorted) with its check mark unset.
    void addRow(const QString& text) { m_rows.addRow(text); }
    void removeRow(int row) { m_rows.removeRow(row); }
    void clear() { m_rows.clear(); }

    // Each row shows the risk level of its file (a mark before the path, the
    // level's text as its tool tip); off for lists of other things.
    void setShowsRiskLevels(bool shows);
    bool showsRiskLevels() const { return m_showsLevels; }

    // The focused row, -1 when none.
    int currentRow() const;
    // Focuses `row` and, as a click would, selects it (extended selection:
    // adds it to the selection).
    void setCurrentRow(int row);
    void setCurrentRow(int row, QItemSelectionModel::SelectionFlags command);
    bool isRowSelected(int row) const;
    void setRowSelected(int row, bool selected);
    // The selected rows, ascending.
    std::vector<int> selectedRows() const;
    QRect rowRect(int row) const { return visualRect(m_rows.index(row)); }
    void scrollToRow(int row) { scrollTo(m_rows.index(row)); }

signals:
    void currentRowChanged(int row);

private:
    ResultsModel m_rows;
    bool m_showsLevels = false;
};

}  // namespace miotelnik
