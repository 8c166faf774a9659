#pragma once
// The folder trees of the "Ustawienia" tab (KatalogBAK, KatalogLOG): every
// folder of the computer from "/" down, hidden ones included, no files. A
// right click selects the folder under the mouse, and every left click in
// the tree is told, whether or not it hit a folder.

#include <QString>
#include <QTreeView>

class QFileSystemModel;

namespace miotelnik {

class ShellFolderTree : public QTreeView {
    Q_OBJECT
public:
    // `watchChanges`: the tree follows folders made, renamed and removed
    // while it is shown.
    explicit ShellFolderTree(bool watchChanges, QWidget* parent = nullptr);

    // The selected folder's path as the file system names it (no trailing
    // '/', except "/" itself); empty when no folder is selected.
    QString selectedFolder() const;
    // Makes `path` the selected folder, opening the tree down to it; false
    // when there is no such folder.
    bool selectFolder(const QString& path);
    // Opens the tree down to `path` and shows it, without selecting it.
    void reveal(const QString& path);

    bool watchesChanges() const { return m_watching; }

signals:
    void clickedInTree();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QModelIndex indexOf(const QString& path) const;

    QFileSystemModel* m_model;
    bool m_watching;
};

}  // namespace miotelnik
