#include "FolderTree.h"

#include "platform/SpecialFolders.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QTimer>

namespace miotelnik {

FolderTree::FolderTree(QWidget* parent)
    : QTreeView(parent), m_model(new QFileSystemModel(this)), m_folder(folders::home())
{
    // Dot folders are shown: ~/.cache and its like are where most leftovers live.
    m_model->setFilter(QDir::AllDirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    m_model->setRootPath(QStringLiteral("/"));
    setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The selection stays blue when the tree loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);

    // The listing comes in the background and is sorted after it arrives:
    // until the user picks a folder, each folder read on the way to the start
    // folder brings it back into view once the rows have settled.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
        if (m_chosen || !m_folder.startsWith(folder))
            return;
        QTimer::singleShot(0, this, [this] {
            if (!m_chosen && currentIndex().isValid())
                scrollTo(currentIndex(), QAbstractItemView::PositionAtTop);
        });
    });
    revealStartFolder();
}

void FolderTree::revealStartFolder()
{
    // Show the home folder without making it a choice: the current folder
    // stays the home folder with its trailing '/' until the user picks one.
    QString home = m_folder;
    if (home.size() > 1 && home.endsWith(QLatin1Char('/')))
        home.chop(1);
    const QModelIndex index = m_model->index(home);
    if (!index.isValid())
        return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        expand(up);
    m_revealing = true;
    setCurrentIndex(index);
    m_revealing = false;
    expand(index);
    scrollTo(index, QAbstractItemView::PositionAtTop);
}

void FolderTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (m_revealing || !current.isValid())
        return;
    m_chosen = true;
    m_folder = m_model->filePath(current);
    expand(current);
    emit folderChanged(m_folder);
}

}  // namespace miotelnik
