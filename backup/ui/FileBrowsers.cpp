/*
 * Implements the restore windows' drive box, folder list and file list box. The drive box fills
 * itself with the mount roots once, at construction. The two lists rebuild all their items on each
 * setDirectory or refresh. Every list item keeps its full path under PathRole, and activation and
 * fileName read that path back rather than the shown text.
 */
#include "backup/ui/FileBrowsers.h"

#include "backup/MountedVolumes.h"
#include "platform/DirectoryListing.h"

#include <QDir>
#include <QFileIconProvider>
#include <algorithm>

namespace miotelnik {

namespace {

// Stops at one character, so "/" stays the root instead of becoming empty.
QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString childPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// One icon provider, made on first use and shared by all the controls.
QFileIconProvider& icons()
{
    static QFileIconProvider provider;
    return provider;
}

constexpr int PathRole = Qt::UserRole;

}  // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent)
{
    addItems(mountedVolumeRoots());
    connect(this, &QComboBox::textActivated, this, &TDriveComboBox::driveChanged);
}

void TDriveComboBox::showVolumeOf(const QString& path)
{
    // A '/' is added so that "/mnt/a" matches the root "/mnt/a/" while "/mnt/ab" does not. The
    // longest match wins: "/mnt/a/x/" matches both "/" and "/mnt/a/", and "/mnt/a/" is chosen.
    // With no match, the current item stays.
    const QString target = withoutTrailingSlash(QDir::cleanPath(path)) + QLatin1Char('/');
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        if (target.startsWith(root) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best >= 0)
        setCurrentIndex(best);
}

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The path is read from the item before setDirectory clears the list, which deletes that
        // item.
        setDirectory(item->data(PathRole).toString());
        emit directoryChanged(m_directory);
    });
}

void TDirectoryListBox::setDirectory(const QString& path)
{
    m_directory = withoutTrailingSlash(QDir::cleanPath(path.isEmpty() ? QStringLiteral("/") : path));
    clear();
    const QIcon folderIcon = icons().icon(QFileIconProvider::Folder);

    // The chain of parents from the root down to the folder itself.
    QStringList chain;
    // Walks up the parents until "/" (or "." for a relative path), putting each in front of the
    // last. "/home/u" gives "/", "/home", "/home/u".
    for (QString p = m_directory;; p = withoutTrailingSlash(QFileInfo(p).path())) {
        chain.prepend(p);
        if (p == QStringLiteral("/") || p == QStringLiteral("."))
            break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = p == QStringLiteral("/") ? p : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(folderIcon, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(PathRole, p);
        ++depth;
    }
    // The folder itself, the last entry of the chain, is the current row.
    setCurrentRow(int(chain.size()) - 1);

    QStringList children;
    for (const DirEntry& entry : listDirectory(m_directory, QStringLiteral("*"), 0x10))
        if (entry.isDirectory())
            children << entry.name;
    std::sort(children.begin(), children.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : children) {
        // Subfolders are indented one step deeper than the folder itself.
        auto* item = new QListWidgetItem(folderIcon, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(PathRole, childPath(m_directory, name));
    }
}

TFileListBox::TFileListBox(const QString& mask, QWidget* parent) : QListWidget(parent), m_mask(mask)
{
    setSortingEnabled(false);
}

void TFileListBox::setDirectory(const QString& path)
{
    m_directory = withoutTrailingSlash(QDir::cleanPath(path));
    refresh();
}

void TFileListBox::refresh()
{
    clear();
    // With no folder set, the list stays empty.
    if (m_directory.isEmpty())
        return;
    QStringList names;
    // Ordinary files only: hidden (dot) files and folders are not listed.
    for (const DirEntry& entry : listDirectory(m_directory, m_mask, 0x21))
        if (!entry.isDirectory())
            names << entry.name;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names) {
        const QString path = childPath(m_directory, name);
        auto* item = new QListWidgetItem(icons().icon(QFileInfo(path)), name, this);
        item->setData(PathRole, path);
    }
}

QString TFileListBox::fileName() const
{
    const QListWidgetItem* item = currentItem();
    // Empty when no row is current.
    return item ? item->data(PathRole).toString() : QString();
}

}  // namespace miotelnik
