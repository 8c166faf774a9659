#pragma once
// A tree of the computer's folders (no files) for choosing what to scan: it
// expands what is selected, keeps the selection visible without focus, shows
// the chosen folder's name however deep it lies (scrolling sideways), and
// tells when the user picks another folder. A chosen folder that is removed
// or renamed outside the program stays the choice (the scan start then says
// it is gone): the choice never moves to a neighbour by itself.

#include <QString>
#include <QTreeView>

class QFileSystemModel;

namespace miotelnik {

class FolderTree : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);

    // The selected folder's path (no trailing '/', except "/" itself); before
    // the user selects anything, the home folder with a trailing '/'.
    QString currentFolder() const { return m_folder; }

signals:
    void folderChanged(const QString& path);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void revealStartFolder();
    void showSideways(const QModelIndex& index);

    QFileSystemModel* m_model;
    QString m_folder;
    bool m_revealing = false;
    bool m_chosen = false;
    bool m_browsed = false;         // the user has moved around in the tree
    bool m_choiceRemoved = false;   // the chosen folder's row is going away
};

}  // namespace miotelnik
