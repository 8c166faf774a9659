// Folder trees of the settings tab.

#include "app/ui/ShellFolderTree.h"
#include "platform/ui/FolderIcons.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QMouseEvent>

namespace miotelnik {

// Each tree owns its own model. `watchChanges` is applied as the inverse of the
// `DontWatchForChanges` option, and the root path "/" makes the model start from the file-system
// root.
ShellFolderTree::ShellFolderTree(bool watchChanges, QWidget* parent)
    : QTreeView(parent), m_model(new QFileSystemModel(this)), m_watching(watchChanges)
{
    m_model->setOption(QFileSystemModel::DontWatchForChanges, !watchChanges);
    setUpFolderModel(*m_model);
    m_model->setReadOnly(true);
    m_model->setRootPath(QStringLiteral("/"));
    setModel(m_model);
    // Only column 0, the name, stays visible.
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    header()->hide();
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QModelIndex ShellFolderTree::indexOf(const QString& path) const
{
    QString folder = path;
    // Trims trailing slashes but keeps a lone "/". For example, "/home/" becomes "/home", and
    // "///" becomes "/". An empty path gives an invalid index.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder.isEmpty() ? QModelIndex() : m_model->index(folder);
}

QString ShellFolderTree::selectedFolder() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // With single selection, the first selected index is the folder.
    return selected.isEmpty() ? QString() : m_model->filePath(selected.first());
}

bool ShellFolderTree::selectFolder(const QString& path)
{
    const QModelIndex index = indexOf(path);
    if (!index.isValid())
        return false;
    // The ancestors are expanded before the index becomes current.
    reveal(path);
    setCurrentIndex(index);
    return true;
}

void ShellFolderTree::reveal(const QString& path)
{
    const QModelIndex index = indexOf(path);
    if (!index.isValid())
        return;
    // Expands each ancestor up to the root, but not the folder itself.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        expand(up);
    scrollTo(index);
}

void ShellFolderTree::mousePressEvent(QMouseEvent* event)
{
    // A right press makes the folder under the mouse current and is accepted without reaching the
    // base class. A press on empty space changes nothing.
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid())
            setCurrentIndex(index);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void ShellFolderTree::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class runs first, so the selection is up to date before the signal. The signal is
    // emitted whether or not the click hit a folder.
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clickedInTree();
}

}  // namespace miotelnik
