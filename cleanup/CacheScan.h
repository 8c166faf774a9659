#pragma once
// The walk of the cache catalogue's folders: for each chosen entry the files
// that may go, with their sizes and identities, and what was passed over. A
// folder's base (the cache home, home) is opened as the environment names
// it; everything below it is entered without following a symbolic link, so
// nothing outside the catalogue's folders is ever listed. A browser's
// folders are passed over while its profile lock is held. Only regular files
// are listed; the folders themselves stay.

#include "platform/FileIdentity.h"
#include "results/CacheCatalogue.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace miotelnik {

struct CacheFile {
    QString path;
    QString anchor;  // the base folder the file is reached below
    qint64 size = 0;
    FileIdentity identity;
};

struct CacheEntryScan {
    const CacheEntry* entry = nullptr;
    std::vector<CacheFile> files;
    qint64 bytes = 0;
    QStringList skipped;     // one text per folder passed over (a browser runs)
    QStringList unreadable;  // one text per folder that could not be read
};

struct CacheScanControl {
    // Asked before each folder: true ends the walk (what was found stays).
    std::function<bool()> stopped;
    // Each folder entered, with the number of files found so far.
    std::function<void(const QString& folder, qsizetype files)> progress;
};

std::vector<CacheEntryScan> scanCaches(const std::vector<const CacheEntry*>& chosen, const CacheBases& bases,
                                       const CacheScanControl& control = {});

// The entries a scan takes when none is named: those on by default among
// the offered ones.
std::vector<const CacheEntry*> defaultCacheEntries(bool runningAsRoot);

}  // namespace miotelnik
