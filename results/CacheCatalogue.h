#pragma once
// The catalogue of cache locations: where Linux programs keep what they can
// make again (thumbnails, browser caches, package-manager caches, the font
// cache) and the user's Trash. Data in one table, like the mask catalogue:
// each entry names its program, its folders, which files in them may go, a
// risk level and a description. Only files are ever removed; the folders
// stay. The risk assessment rates a file by the entry whose folders hold it
// (a cache file is what its place says, whatever its name).
//
// A folder is written with the base it hangs from: "$XDG_CACHE_HOME/",
// "$XDG_CONFIG_HOME/", "$XDG_DATA_HOME/" (each an absolute path from the
// environment or its freedesktop default), "~/" (home) or "/" (an absolute
// folder, for the root-only entries). A "*" component stands for any one
// folder name (a browser profile).

#include "platform/Language.h"
#include "results/RiskAssessment.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

namespace miotelnik {

enum class CacheKind {
    Plain,     // files that the program makes again when missing
    Firefox,   // a browser whose profile lock says whether it runs
    Chromium,
    Trash,     // the freedesktop.org Trash: files/ and info/ go together
};

struct CacheEntry {
    const char* id;           // the word of the command line ("thumbnails")
    const char* application;  // what the window's tab shows
    CacheKind kind;
    std::array<const char*, 8> folders;  // nullptr ends the list
    // Which files of the folders may go: wildcard patterns of the name
    // ("*": every file). Files matching none stay and are not counted.
    std::array<const char*, 2> names;
    // The lock that tells a running browser, beside its profile ("*" is the
    // profile of the folder: the same component), nullptr for none.
    std::array<const char*, 2> locks;
    RiskLevel level;
    const char* comment;      // Label13 of a file of the entry
    const char* description;  // the tab's tooltip and the README
    bool onByDefault;
    bool rootOnly;            // offered only when the program runs as root

    QString idText() const { return QString::fromUtf8(id); }
    QString applicationText(Language language = Language::Polish) const { return inLanguage(language, application); }
    QString commentText(Language language = Language::Polish) const { return inLanguage(language, comment); }
    QString descriptionText(Language language = Language::Polish) const { return inLanguage(language, description); }
};

// Every entry, in the order of the tab and of the command line.
std::span<const CacheEntry> cacheEntries();

// The entry of a command-line word; nullptr for none.
const CacheEntry* cacheEntryById(const QString& id);

// The entries this user is offered: the root-only ones only as root.
std::vector<const CacheEntry*> offeredCacheEntries(bool runningAsRoot);

// The base folders, as the environment says now.
struct CacheBases {
    QString cacheHome;   // $XDG_CACHE_HOME, default ~/.cache
    QString configHome;  // $XDG_CONFIG_HOME, default ~/.config
    QString dataHome;    // $XDG_DATA_HOME, default ~/.local/share
    QString home;        // no trailing '/'
    static CacheBases fromEnvironment();
    bool operator==(const CacheBases& other) const;
};

// A folder pattern split at its base: the base folder (opened following a
// link: the user's own setting) and the components below it, followed
// without links ("*" among them).
struct CacheFolderPattern {
    QString base;
    QStringList components;
};
CacheFolderPattern splitFolder(const char* folder, const CacheBases& bases);

// Whether a file name is one an entry lets go.
bool cacheNameMatches(const CacheEntry& entry, const QString& fileName);

// The first-level folders of $XDG_CACHE_HOME that another entry covers: the
// entry of the remaining caches there leaves them to their own entries.
QStringList cacheHomeFoldersOfOtherEntries(const CacheEntry& entry);

// The entry whose folders hold the file `path` (and whose names it matches);
// nullptr when it lies in none. Only the Trash's record files in info/ and
// files below files/ belong to the Trash.
const CacheEntry* cacheEntryForPath(const QString& path, const CacheBases& bases = CacheBases::fromEnvironment());

}  // namespace miotelnik
