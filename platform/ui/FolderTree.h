#pragma once
// A tree of the computer's folders (no files) for choosing what to scan: it
// expands what is selected, keeps the selection visible without focus, shows
// the chosen folder's name however deep it lies (scrolling sideways), and
// tells when the user picks another folder. A chosen folder that is removed
// or renamed outside the program stays the choice (the scan start then says
// it is gone): the choice never moves to a neighbour by itself. Collapsing
// a folder above the choice makes that folder the choice, so the chosen
// folder always has its row highlighted. Until the user moves around in the
// tree (scroll bar, wheel, keys, clicks), the chosen row is brought back into
// view whenever the rows settle after a folder was read or sorted.

#include <QString>
#include <QTreeView>

class QFileSystemModel;
class QTimer;

namespace miotelnik {

class FolderTree : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);

    // The selected folder's path (no trailing '/', except "/" itself); before
    // the user selects anything, the home folder with a trailing '/'.
    QString currentFolder() const { return m_folder; }

    // Makes `path` the chosen folder as if the user had picked it: its row
    // is selected, its parents expanded and the row scrolled into view.
    // False (nothing changes) when `path` is no folder.
    bool chooseFolder(const QString& path);

signals:
    void folderChanged(const QString& path);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void revealStartFolder();
    void settleSoon();
    void collapsedAbove(const QModelIndex& index);
    void showSideways(const QModelIndex& index);

    QFileSystemModel* m_model;
    QString m_folder;
    bool m_revealing = false;
    bool m_chosen = false;
    bool m_browsed = false;         // the user has moved around in the tree
    bool m_choiceRemoved = false;   // the chosen folder's row is going away
    QTimer* m_settle;               // brings the chosen row into view once rows settle
};

}  // namespace miotelnik
