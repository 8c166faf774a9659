#pragma once
// Removes a tree of folders that holds no file any more (what a trashed
// folder leaves once its files are gone), reached below an anchor without
// following a symbolic link. A folder that still holds a file, a link or
// anything else stays, and so do the folders above it.

#include <QByteArray>

namespace miotelnik {

// Removes `relative` below `anchor` when it is a folder holding only empty
// folders, bottom-up. True when nothing is left at `relative` afterwards
// (also when nothing was there).
bool removeEmptyFolderTree(const QByteArray& anchor, const QByteArray& relative);

}  // namespace miotelnik
