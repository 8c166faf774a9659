#pragma once
// The icons of the folder trees: one folder icon for every row, given
// without looking at the entry. The trees' file-system model asks its icon
// provider for the icon and the type of every entry it learns of, files
// included (it lists them to filter them out), and on the window thread each
// time a folder changes; the default provider works out a MIME type for
// each, which made a folder of thousands of changing files freeze the window.

#include <QAbstractFileIconProvider>
#include <QIcon>

class QFileSystemModel;

namespace miotelnik {

class FolderIcons : public QAbstractFileIconProvider {
public:
    FolderIcons();
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    // Empty: the trees show no type column.
    QString type(const QFileInfo& info) const override;

private:
    QIcon m_folder;
};

// Folders only, hidden ones too, with fixed folder icons and no custom
// folder icons looked up.
void setUpFolderModel(QFileSystemModel& model);

}  // namespace miotelnik
