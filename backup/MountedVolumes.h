#pragma once
// The volumes the restore window's drive box offers: every file system
// mounted on this machine that can hold files, by its mount point.

#include <QByteArray>
#include <QStringList>

namespace miotelnik {

// Kernel and virtual file systems (proc, sysfs, cgroup, ...) hold no user
// files and are never offered.
bool isPseudoFileSystem(const QByteArray& type);

// The mount points of the ready, real volumes, "/" first, then sorted.
QStringList mountedVolumeRoots();

}  // namespace miotelnik
