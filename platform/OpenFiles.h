#pragma once
// Which regular files other processes of this machine hold open, read once
// from /proc/*/fd. A file counts by its identity (device and inode), so a path
// through a linked folder or a second hard link is recognised as well. Only
// the processes whose descriptors we may read are seen: those of the same
// user, or all of them for root.

#include "platform/FileIdentity.h"

#include <QString>
#include <QtGlobal>

#include <unordered_set>

namespace miotelnik {

class OpenFiles {
public:
    // Nothing open: a set to use where no snapshot is wanted.
    OpenFiles() = default;

    // The files open in every process but this one, as they are now.
    static OpenFiles ofOtherProcesses();

    // True when the regular file at `path` (a link is not followed) is among
    // the open files, and when that cannot be told (the file is there but
    // cannot be looked at): such a file is to be kept.
    bool isOpen(const QString& path) const;
    // True when the file of that identity (as read relative to its open
    // folder, whatever the length of its path) is among the open files.
    bool isOpen(const FileIdentity& identity) const;

    qsizetype size() const { return static_cast<qsizetype>(m_files.size()); }

private:
    struct Identity {
        quint64 device;
        quint64 inode;
        friend bool operator==(const Identity&, const Identity&) = default;
    };
    struct IdentityHash {
        std::size_t operator()(const Identity& id) const noexcept
        {
            return std::hash<quint64>()(id.inode * 0x9E3779B97F4A7C15ull ^ id.device);
        }
    };
    std::unordered_set<Identity, IdentityHash> m_files;
};

}  // namespace miotelnik
