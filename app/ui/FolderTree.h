#pragma once
// A tree of the computer's folders (no files) for choosing what to scan: it
// expands what is selected, keeps the selection visible without focus and
// tells when the selection moves to another folder.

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

private:
    void revealStartFolder();

    QFileSystemModel* m_model;
    QString m_folder;
    bool m_revealing = false;
    bool m_chosen = false;
};

}  // namespace miotelnik
