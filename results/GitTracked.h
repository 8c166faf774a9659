#pragma once
// What a git repository owns: a file present in the index of the repository
// whose work tree holds it is tracked, and deleting it changes the project.
// The index is read with libgit2, once per work tree, and kept: every later
// question about a file of that tree is a hash lookup. It is read again when
// the index file has changed (looked at no more than once a second).
// Untracked and ignored files are not tracked; neither is anything inside a
// repository's own folder (.git).
//
// Safe to call from several threads at once (the level worker and the
// window's click).

#include <QString>

namespace miotelnik {

// The work tree whose index tracks the file at `path` (absolute, without a
// trailing '/'); empty when no index tracks it.
QString gitWorkTreeTracking(const QString& path);

}  // namespace miotelnik
