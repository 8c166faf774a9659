#include "FolderTree.h"

#include "platform/SpecialFolders.h"
#include "platform/ui/FolderIcons.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace miotelnik {

FolderTree::FolderTree(QWidget* parent)
    : QTreeView(parent), m_model(new QFileSystemModel(this)), m_folder(folders::home())
{
    setUpFolderModel(*m_model);
    m_model->setReadOnly(true);
    m_model->setRootPath(QStringLiteral("/"));
    setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    header()->hide();
    // One column as wide as its widest shown row: a deep folder scrolls
    // sideways instead of being cut to its arrow.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The selection stays blue when the tree loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);

    // The listing comes in the background and is sorted after it arrives:
    // rows keep moving for a while after start (and whenever a folder on
    // the way changes). Until the user moves around in the tree, the chosen
    // row is brought back into view each time the rows have settled; once
    // the user has scrolled, turned the wheel, pressed a key or clicked, a
    // folder read again never pulls the view back.
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(60);
    connect(m_settle, &QTimer::timeout, this, [this] {
        if (!m_chosen && !m_browsed && !currentIndex().isValid())
            revealStartFolder();  // the home folder's row was not there yet
        if (!m_browsed && currentIndex().isValid())
            scrollTo(currentIndex(), m_chosen ? QAbstractItemView::EnsureVisible : QAbstractItemView::PositionAtTop);
    });
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &FolderTree::settleSoon);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &FolderTree::settleSoon);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &FolderTree::settleSoon);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &FolderTree::settleSoon);
    // The scroll bars are browsing too (dragging, arrows, clicks on the track).
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_browsed = true; });
    connect(this, &QTreeView::collapsed, this, &FolderTree::collapsedAbove);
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

void FolderTree::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    // Scrolling before the tree had its size did nothing: again, now.
    settleSoon();
}

void FolderTree::settleSoon()
{
    if (!m_browsed)
        m_settle->start();
}

void FolderTree::collapsedAbove(const QModelIndex& index)
{
    // A choice inside the collapsed folder would be hidden with no row
    // highlighted: the collapsed folder becomes the choice.
    for (QModelIndex up = currentIndex().parent(); up.isValid(); up = up.parent()) {
        if (up == index) {
            setCurrentIndex(index);
            return;
        }
    }
}

bool FolderTree::chooseFolder(const QString& path)
{
    QString folder = QDir::cleanPath(path);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const QModelIndex index = m_model->index(folder);
    if (!index.isValid())
        return false;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        expand(up);
    if (index == currentIndex() && m_chosen)
        return true;
    setCurrentIndex(index);
    // The row is where the user asked to go: bring it into view now and as
    // the rows around it settle.
    m_browsed = false;
    scrollTo(index, QAbstractItemView::EnsureVisible);
    settleSoon();
    return true;
}

void FolderTree::showSideways(const QModelIndex& index)
{
    // The row's own start (its indentation) at the left edge, less a step
    // so the arrow shows too.
    const int left = visualRect(index).left() + horizontalOffset() - indentation();
    horizontalScrollBar()->setValue(std::max(0, left));
}

void FolderTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (m_choiceRemoved) {
        // The chosen folder went away and the selection slid onto another
        // row: that row is no choice of the user's.
        m_choiceRemoved = false;
        QTimer::singleShot(0, this, [this] {
            m_revealing = true;
            selectionModel()->clear();
            m_revealing = false;
        });
        return;
    }
    if (m_revealing || !current.isValid())
        return;
    m_chosen = true;
    m_folder = m_model->filePath(current);
    expand(current);
    QTimer::singleShot(0, this, [this] {
        if (currentIndex().isValid())
            showSideways(currentIndex());
    });
    emit folderChanged(m_folder);
}

void FolderTree::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    for (QModelIndex row = currentIndex(); row.isValid(); row = row.parent()) {
        if (row.parent() == parent && row.row() >= start && row.row() <= end) {
            m_choiceRemoved = true;
            break;
        }
    }
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
}

void FolderTree::mousePressEvent(QMouseEvent* event)
{
    m_browsed = true;
    QTreeView::mousePressEvent(event);
}

void FolderTree::wheelEvent(QWheelEvent* event)
{
    m_browsed = true;
    QTreeView::wheelEvent(event);
}

void FolderTree::keyPressEvent(QKeyEvent* event)
{
    m_browsed = true;
    QTreeView::keyPressEvent(event);
}

}  // namespace miotelnik
