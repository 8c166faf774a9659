/*
 * Lists the mount points a user can pick as a restore drive. It walks Qt's mounted-volume list and
 * drops volumes that are invalid, not ready, or of a kernel or virtual type. It makes each root
 * end in '/', removes duplicates, and sorts the result with "/" first.
 */
#include "backup/MountedVolumes.h"

#include <QStorageInfo>
#include <algorithm>

namespace miotelnik {

bool isPseudoFileSystem(const QByteArray& type)
{
    static const QByteArray pseudo[] = {
        "proc",      "sysfs",       "devtmpfs", "devpts",    "cgroup",     "cgroup2",    "securityfs",
        "pstore",    "debugfs",     "tracefs",  "mqueue",    "hugetlbfs",  "bpf",        "fusectl",
        "configfs",  "autofs",      "binfmt_misc", "efivarfs", "nsfs",     "rpc_pipefs", "selinuxfs",
        "ramfs",     "nfsd",        "fuse.gvfsd-fuse", "fuse.portal",
    };
    // The whole type name must match exactly and with the same case, so a type not in the table,
    // such as "ext4" or "fuse.sshfs", counts as a real volume.
    return std::find(std::begin(pseudo), std::end(pseudo), type) != std::end(pseudo);
}

QStringList mountedVolumeRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || isPseudoFileSystem(volume.fileSystemType()))
            continue;
        QString root = volume.rootPath();
        // The slash is added before the duplicate check, so "/mnt/a" and "/mnt/a/" count as one
        // root.
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        if (!roots.contains(root))
            roots << root;
    }
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        // "/" sorts before every other root, and "/" against itself gives false, which keeps the
        // ordering strict. Other roots compare by UTF-16 code units, so "/Media/" comes before
        // "/media/".
        if (a == QStringLiteral("/") || b == QStringLiteral("/"))
            return a == QStringLiteral("/") && b != QStringLiteral("/");
        return a < b;
    });
    return roots;
}

}  // namespace miotelnik
