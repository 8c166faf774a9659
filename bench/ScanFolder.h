#pragma once
// Points the main window's folder tree at the folder a benchmark scans.

#include "platform/ui/FolderTree.h"
#include "app/ui/SearchForm.h"

#include <QDir>
#include <QFileSystemModel>

#include <cstdio>

namespace miotelnik::bench {

// False, with a message, when the tree cannot choose `dir`.
inline bool chooseScanFolder(TSearchForm& form, const QString& dir)
{
    auto* model = qobject_cast<QFileSystemModel*>(form.DhCheckFolder1->model());
    form.DhCheckFolder1->setCurrentIndex(model->index(dir));
    // The tree names a folder with a trailing separator.
    if (QDir::cleanPath(form.DhCheckFolder1->currentFolder()) == QDir::cleanPath(dir))
        return true;
    std::fprintf(stderr, "Cannot choose %s in the folder tree (it shows %s).\n", qPrintable(dir),
                 qPrintable(form.DhCheckFolder1->currentFolder()));
    return false;
}

}  // namespace miotelnik::bench
