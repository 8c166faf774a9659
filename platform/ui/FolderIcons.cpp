#include "platform/ui/FolderIcons.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QStyle>

namespace miotelnik {

FolderIcons::FolderIcons() : m_folder(QApplication::style()->standardIcon(QStyle::SP_DirIcon)) {}

QIcon FolderIcons::icon(IconType) const
{
    return m_folder;
}

QIcon FolderIcons::icon(const QFileInfo&) const
{
    return m_folder;
}

QString FolderIcons::type(const QFileInfo&) const
{
    return {};
}

void setUpFolderModel(QFileSystemModel& model)
{
    // One provider for every tree, never deleted: a model's background
    // reader may still ask it while the model is being destroyed.
    static FolderIcons* const icons = new FolderIcons;
    model.setIconProvider(icons);
    model.setOption(QFileSystemModel::DontUseCustomDirectoryIcons, true);
    // Dot folders are shown: ~/.cache and its like are where most leftovers live.
    model.setFilter(QDir::AllDirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace miotelnik
