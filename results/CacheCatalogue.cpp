// The cache locations, one row per program, and how a path is matched to
// them.

#include "results/CacheCatalogue.h"

#include <QDir>
#include <QRegularExpression>
#include <QtGlobal>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace miotelnik {

namespace {

// Shared by the Firefox row and every row the Chromium macro builds; QT_TRANSLATE_NOOP only marks
// the Polish text for translation, so the table keeps the Polish and it must be translated where
// it is shown.
constexpr const char* browserComment =
    QT_TRANSLATE_NOOP("Miotelnik", "Pamięć podręczna przeglądarki: strony i skrypty pobierane ponownie przy następnej wizycie");

// One description for all five Chromium-family rows; each browser's name lives in its row's own
// name field, not here.
constexpr const char* chromiumDescription =
    QT_TRANSLATE_NOOP("Miotelnik", "Pamięć podręczna przeglądarki zbudowanej na Chromium (Cache, Code Cache i GPUCache "
                                   "każdego profilu); pomijana, gdy przeglądarka jest uruchomiona");

// Chromium and the browsers built on it keep the same folders in each
// profile of their own configuration folder, and the disk cache again below
// the cache home; one lock for the whole configuration folder.
#define CHROMIUM_FAMILY(id, name, dir)                                                                      \
    {id, name, CacheKind::Chromium,                                                                         \
     {"$XDG_CONFIG_HOME/" dir "/*/Cache", "$XDG_CONFIG_HOME/" dir "/*/Code Cache",                         \
      "$XDG_CONFIG_HOME/" dir "/*/GPUCache", "$XDG_CACHE_HOME/" dir "/*/Cache",                             \
      "$XDG_CACHE_HOME/" dir "/*/Code Cache", nullptr, nullptr, nullptr},                                   \
     {"*", nullptr}, {"$XDG_CONFIG_HOME/" dir "/SingletonLock", nullptr}, RiskLevel::Niskie, browserComment, \
     chromiumDescription, true, false}

// The levels: what the program makes again by itself is "Niskie"; the
// remaining caches of the cache home hold now and then what a program keeps
// as its state ("Średnie", off by default); the Trash holds the user's own
// files, thrown away but not yet given up ("Podwyższone", off by default).
const CacheEntry entries[] = {
    {"thumbnails", QT_TRANSLATE_NOOP("Miotelnik", "Miniatury obrazów"), CacheKind::Plain,
     {"$XDG_CACHE_HOME/thumbnails", "~/.thumbnails", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"*", nullptr}, {nullptr, nullptr}, RiskLevel::Niskie,
     QT_TRANSLATE_NOOP("Miotelnik", "Miniatura obrazu lub dokumentu, tworzona ponownie przy następnym wyświetleniu folderu"),
     QT_TRANSLATE_NOOP("Miotelnik", "Miniatury obrazów, filmów i dokumentów zapisane przez menedżery plików i przeglądarki zdjęć "
                                    "(~/.cache/thumbnails); tworzone ponownie, gdy będą potrzebne"),
     true, false},
    {"firefox", QT_TRANSLATE_NOOP("Miotelnik", "Firefox"), CacheKind::Firefox,
     {"$XDG_CACHE_HOME/mozilla/firefox/*/cache2", "$XDG_CACHE_HOME/mozilla/firefox/*/startupCache",
      "$XDG_CACHE_HOME/mozilla/firefox/*/thumbnails", "~/.mozilla/firefox/*/cache2", "~/.mozilla/firefox/*/startupCache",
      "~/.mozilla/firefox/*/shader-cache", nullptr, nullptr},
     {"*", nullptr}, {"~/.mozilla/firefox/*/lock", "~/.mozilla/firefox/*/.parentlock"}, RiskLevel::Niskie, browserComment,
     QT_TRANSLATE_NOOP("Miotelnik", "Pamięć podręczna przeglądarki Firefox (cache2, startupCache, miniatury stron) każdego "
                                    "profilu; pomijana, gdy przeglądarka jest uruchomiona"),
     true, false},
    CHROMIUM_FAMILY("chromium", QT_TRANSLATE_NOOP("Miotelnik", "Chromium"), "chromium"),
    CHROMIUM_FAMILY("chrome", QT_TRANSLATE_NOOP("Miotelnik", "Google Chrome"), "google-chrome"),
    CHROMIUM_FAMILY("brave", QT_TRANSLATE_NOOP("Miotelnik", "Brave"), "BraveSoftware/Brave-Browser"),
    CHROMIUM_FAMILY("edge", QT_TRANSLATE_NOOP("Miotelnik", "Microsoft Edge"), "microsoft-edge"),
    CHROMIUM_FAMILY("vivaldi", QT_TRANSLATE_NOOP("Miotelnik", "Vivaldi"), "vivaldi"),
    {"pip", QT_TRANSLATE_NOOP("Miotelnik", "pip (Python)"), CacheKind::Plain,
     {"$XDG_CACHE_HOME/pip", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, {"*", nullptr},
     {nullptr, nullptr}, RiskLevel::Niskie,
     QT_TRANSLATE_NOOP("Miotelnik", "Pamięć podręczna menedżera pakietów: pakiet pobierany lub budowany ponownie, gdy będzie potrzebny"),
     QT_TRANSLATE_NOOP("Miotelnik", "Pobrane i zbudowane pakiety Pythona menedżera pip; pobierane ponownie przy następnej instalacji"),
     true, false},
    {"npm", QT_TRANSLATE_NOOP("Miotelnik", "npm (Node.js)"), CacheKind::Plain,
     {"~/.npm/_cacache", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, {"*", nullptr},
     {nullptr, nullptr}, RiskLevel::Niskie,
     QT_TRANSLATE_NOOP("Miotelnik", "Pamięć podręczna menedżera pakietów: pakiet pobierany lub budowany ponownie, gdy będzie potrzebny"),
     QT_TRANSLATE_NOOP("Miotelnik", "Pobrane pakiety menedżera npm (_cacache); pobierane ponownie przy następnej instalacji"),
     true, false},
    {"yarn", QT_TRANSLATE_NOOP("Miotelnik", "Yarn"), CacheKind::Plain,
     {"$XDG_CACHE_HOME/yarn", "~/.yarn/berry/cache", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, {"*", nullptr},
     {nullptr, nullptr}, RiskLevel::Niskie,
     QT_TRANSLATE_NOOP("Miotelnik", "Pamięć podręczna menedżera pakietów: pakiet pobierany lub budowany ponownie, gdy będzie potrzebny"),
     QT_TRANSLATE_NOOP("Miotelnik", "Pobrane pakiety menedżera Yarn (wersji 1 i nowszych); pobierane ponownie przy następnej "
                                    "instalacji"),
     true, false},
    {"go-build", QT_TRANSLATE_NOOP("Miotelnik", "Go (kompilacja)"), CacheKind::Plain,
     {"$XDG_CACHE_HOME/go-build", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, {"*", nullptr},
     {nullptr, nullptr}, RiskLevel::Niskie,
     QT_TRANSLATE_NOOP("Miotelnik", "Wynik kompilacji zachowany przez Go; budowany ponownie przy następnej kompilacji"),
     QT_TRANSLATE_NOOP("Miotelnik", "Pamięć podręczna kompilatora języka Go (go-build); budowana ponownie przy następnej "
                                    "kompilacji"),
     true, false},
    {"fontconfig", QT_TRANSLATE_NOOP("Miotelnik", "Fontconfig (czcionki)"), CacheKind::Plain,
     {"$XDG_CACHE_HOME/fontconfig", "~/.fontconfig", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"*.cache-*", nullptr}, {nullptr, nullptr}, RiskLevel::Niskie,
     QT_TRANSLATE_NOOP("Miotelnik", "Spis czcionek zapisany przez fontconfig; tworzony ponownie przy następnym uruchomieniu programu"),
     QT_TRANSLATE_NOOP("Miotelnik", "Spisy czcionek biblioteki fontconfig (pliki .cache-N); tworzone ponownie, gdy będą potrzebne"),
     true, false},
    {"cache", QT_TRANSLATE_NOOP("Miotelnik", "Inne programy (~/.cache)"), CacheKind::Plain,
     {"$XDG_CACHE_HOME", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, {"*", nullptr},
     {nullptr, nullptr}, RiskLevel::Srednie,
     QT_TRANSLATE_NOOP("Miotelnik", "Pamięć podręczna programu; niektóre programy trzymają tu także swój stan"),
     QT_TRANSLATE_NOOP("Miotelnik", "Pozostała pamięć podręczna programów w folderze XDG_CACHE_HOME (~/.cache), bez folderów "
                                    "pozostałych pozycji; niektóre programy trzymają tu także swój stan, dlatego domyślnie "
                                    "wyłączona"),
     false, false},
    {"trash", QT_TRANSLATE_NOOP("Miotelnik", "Kosz"), CacheKind::Trash,
     {"$XDG_DATA_HOME/Trash/files", "$XDG_DATA_HOME/Trash/info", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"*", nullptr}, {nullptr, nullptr}, RiskLevel::Podwyzszone,
     QT_TRANSLATE_NOOP("Miotelnik", "Plik przeniesiony do Kosza; po usunięciu nie wróci z Kosza"),
     QT_TRANSLATE_NOOP("Miotelnik", "Pliki w Koszu użytkownika (~/.local/share/Trash): plik z files/ i jego opis z info/ "
                                    "są usuwane razem; domyślnie wyłączony"),
     false, false},
    {"apt", QT_TRANSLATE_NOOP("Miotelnik", "APT (pakiety systemu)"), CacheKind::Plain,
     {"/var/cache/apt/archives", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, {"*.deb", nullptr},
     {nullptr, nullptr}, RiskLevel::Niskie,
     QT_TRANSLATE_NOOP("Miotelnik", "Pobrany pakiet systemu; pobierany ponownie, gdy będzie potrzebny"),
     QT_TRANSLATE_NOOP("Miotelnik", "Pobrane pakiety .deb menedżera APT (/var/cache/apt/archives); tylko dla administratora, "
                                    "domyślnie wyłączone"),
     false, true},
    {"journal", QT_TRANSLATE_NOOP("Miotelnik", "Dziennik systemu (archiwum)"), CacheKind::Plain,
     {"/var/log/journal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"*@*.journal", "*@*.journal~"}, {nullptr, nullptr}, RiskLevel::Srednie,
     QT_TRANSLATE_NOOP("Miotelnik", "Zarchiwizowana część dziennika systemu; zawiera dawne komunikaty systemu"),
     QT_TRANSLATE_NOOP("Miotelnik", "Zarchiwizowane pliki dziennika systemd (/var/log/journal, bez bieżących); tylko dla "
                                    "administratora, domyślnie wyłączone"),
     false, true},
};

#undef CHROMIUM_FAMILY

// An absolute folder from the environment, or the default below home (the
// freedesktop rule: a relative value is ignored).
QString xdgFolder(const char* variable, const QString& home, const char* fallback)
{
    // An unset variable reads as empty and falls to the default like a relative one. Example: with
    // home "/home/u", XDG_CACHE_HOME unset or set to "cache" gives "/home/u/.cache", while
    // "/tmp//c/" gives "/tmp/c".
    const QString value = qEnvironmentVariable(variable);
    if (value.startsWith(u'/'))
        return QDir::cleanPath(value);
    return home + QLatin1Char('/') + QLatin1StringView(fallback);
}

// The compiled name patterns of every entry, made once.
const std::vector<std::vector<QRegularExpression>>& namePatterns()
{
    // Built by the lambda on the first call and kept for the process; C++ runs that first
    // initialisation once even with several threads. Row i belongs to entries[i], which
    // cacheNameMatches relies on.
    static const std::vector<std::vector<QRegularExpression>> patterns = [] {
        std::vector<std::vector<QRegularExpression>> all;
        for (const CacheEntry& entry : entries) {
            std::vector<QRegularExpression> own;
            // A null slot and the bare "*" add no pattern, so an entry listing only "*" gets an
            // empty row, which matches every name. The wildcard conversion anchors to the whole
            // name: "*.cache-*" takes "abc.cache-9" but not "abc.cache", and "*@*.journal" skips
            // "system.journal".
            for (const char* name : entry.names)
                if (name && std::strcmp(name, "*") != 0)
                    own.emplace_back(QRegularExpression::wildcardToRegularExpression(QString::fromUtf8(name)));
            all.push_back(std::move(own));
        }
        return all;
    }();
    return patterns;
}

}  // namespace

// The whole table in its fixed order, root-only rows included; the span points at static storage
// and stays valid for the whole run.
std::span<const CacheEntry> cacheEntries()
{
    return entries;
}

// Linear, case-sensitive search on the id; the first row with that id wins, nullptr when no row
// has it.
const CacheEntry* cacheEntryById(const QString& id)
{
    for (const CacheEntry& entry : entries)
        if (id == QLatin1StringView(entry.id))
            return &entry;
    return nullptr;
}

// Keeps table order; a row with rootOnly set is offered only when runningAsRoot is true, every
// other row always.
std::vector<const CacheEntry*> offeredCacheEntries(bool runningAsRoot)
{
    std::vector<const CacheEntry*> offered;
    for (const CacheEntry& entry : entries)
        if (!entry.rootOnly || runningAsRoot)
            offered.push_back(&entry);
    return offered;
}

// Reads home and the three XDG variables anew at each call, so a changed environment shows in the
// next result.
CacheBases CacheBases::fromEnvironment()
{
    CacheBases bases;
    bases.home = QDir::cleanPath(QDir::homePath());
    bases.cacheHome = xdgFolder("XDG_CACHE_HOME", bases.home, ".cache");
    bases.configHome = xdgFolder("XDG_CONFIG_HOME", bases.home, ".config");
    bases.dataHome = xdgFolder("XDG_DATA_HOME", bases.home, ".local/share");
    return bases;
}

CacheFolderPattern splitFolder(const char* folder, const CacheBases& bases)
{
    const QString text = QString::fromUtf8(folder);
    const qsizetype slash = text.indexOf(u'/');
    const QString head = slash < 0 ? text : text.left(slash);
    const QString rest = slash < 0 ? QString() : text.mid(slash + 1);
    CacheFolderPattern pattern;
    if (head == u"$XDG_CACHE_HOME")
        pattern.base = bases.cacheHome;
    else if (head == u"$XDG_CONFIG_HOME")
        pattern.base = bases.configHome;
    else if (head == u"$XDG_DATA_HOME")
        pattern.base = bases.dataHome;
    else if (head == u"~")
        pattern.base = bases.home;
    else
        pattern.base = QStringLiteral("/");
    // Empty pieces are dropped, so a doubled or trailing slash adds no component.
    pattern.components = rest.split(u'/', Qt::SkipEmptyParts);
    return pattern;
}

bool cacheNameMatches(const CacheEntry& entry, const QString& fileName)
{
    // The row is found by the entry's offset in the table, so `entry` must be an element of it, as
    // every pointer this file hands out is; a copy of an entry would index outside the vector.
    const std::vector<QRegularExpression>& own = namePatterns()[size_t(&entry - entries)];
    if (own.empty())
        return true;
    for (const QRegularExpression& pattern : own)
        if (pattern.match(fileName).hasMatch())
            return true;
    return false;
}

// The first component below the cache home of every other entry's folders, each once, in table
// order. For the "cache" row: thumbnails, mozilla, chromium, google-chrome, BraveSoftware,
// microsoft-edge, vivaldi, pip, yarn, go-build, fontconfig; npm, the Trash and the absolute
// folders add nothing.
QStringList cacheHomeFoldersOfOtherEntries(const CacheEntry& entry)
{
    QStringList folders;
    for (const CacheEntry& other : entries) {
        if (&other == &entry)
            continue;
        // Folder slots are filled from the front, so the first null ends the list.
        for (const char* folder : other.folders) {
            if (!folder)
                break;
            const QLatin1StringView prefix("$XDG_CACHE_HOME/");
            const QString text = QString::fromUtf8(folder);
            // Only folders strictly below the cache home count; the bare "$XDG_CACHE_HOME" lacks
            // the trailing slash and is skipped.
            if (!text.startsWith(prefix))
                continue;
            // section gives the text up to the next '/', or the whole rest when there is none, as
            // with "thumbnails".
            const QString first = text.mid(prefix.size()).section(u'/', 0, 0);
            if (!folders.contains(first))
                folders.append(first);
        }
    }
    return folders;
}

namespace {

// Every folder of the catalogue with its base put in, and the fixed text
// before its first "*": most paths are told apart by that prefix alone.
struct ExpandedFolder {
    const CacheEntry* entry;
    QString prefix;             // base and fixed components, with a trailing '/'
    QStringList components;     // below the base
    // Aligns the path's components with `components`: "/home/u/.cache" counts 3, "/" counts 0.
    qsizetype baseComponents;   // how many components the base has
    // Filled only for a folder that is its base itself, so the catch-all cache-home row leaves
    // other rows' folders to them.
    QStringList excluded;       // the cache home's folders of other entries
};

struct ExpandedCatalogue {
    CacheBases bases;
    std::vector<ExpandedFolder> folders;
};

// Returns the expansion for `bases`, rebuilt only when they differ from the last call's. The mutex
// guards the one cached pointer; a shared_ptr keeps a catalogue alive for its caller while another
// thread swaps in one for other bases.
std::shared_ptr<const ExpandedCatalogue> expandedFor(const CacheBases& bases)
{
    static std::mutex mutex;
    static std::shared_ptr<const ExpandedCatalogue> last;
    const std::lock_guard lock(mutex);
    if (last && last->bases == bases)
        return last;
    auto expanded = std::make_shared<ExpandedCatalogue>();
    expanded->bases = bases;
    for (const CacheEntry& entry : entries) {
        for (const char* folder : entry.folders) {
            if (!folder)
                break;
            const CacheFolderPattern pattern = splitFolder(folder, bases);
            // A "/" base starts the prefix empty, so "/var/cache/apt/archives" yields
            // "/var/cache/apt/archives/" without a doubled leading slash.
            ExpandedFolder one{&entry, pattern.base == u"/" ? QString() : pattern.base, pattern.components,
                               pattern.base.split(u'/', Qt::SkipEmptyParts).size(), {}};
            for (const QString& component : pattern.components) {
                if (component == u"*")
                    break;
                one.prefix += QLatin1Char('/') + component;
            }
            // The trailing '/' keeps a sibling such as ".cache/pipx" from passing the prefix of
            // ".cache/pip".
            one.prefix += QLatin1Char('/');
            if (pattern.components.isEmpty())
                one.excluded = cacheHomeFoldersOfOtherEntries(entry);
            expanded->folders.push_back(std::move(one));
        }
    }
    last = expanded;
    return last;
}

}  // namespace

// All four bases must be equal for expandedFor to reuse its cached expansion.
bool CacheBases::operator==(const CacheBases& other) const
{
    return cacheHome == other.cacheHome && configHome == other.configHome && dataHome == other.dataHome
           && home == other.home;
}

// Tries the expanded folders in table order and returns the first entry that takes the path,
// nullptr when none does. The prefix test compares text exactly, so `path` must be absolute and
// cleaned like the bases: "/home/u/.cache//pip/x" fails the prefix "/home/u/.cache/pip/".
const CacheEntry* cacheEntryForPath(const QString& path, const CacheBases& bases)
{
    const std::shared_ptr<const ExpandedCatalogue> catalogue = expandedFor(bases);
    for (const ExpandedFolder& folder : catalogue->folders) {
        if (!path.startsWith(folder.prefix))
            continue;
        // Example: home "/home/u", path "/home/u/.cache/pip/http/a/b" against pip's folder: seven
        // names, baseComponents 3 leaves pip, http, a, b below; four exceeds the one component,
        // pip equals pip, and "b" passes the bare "*".
        const QStringList all = path.split(u'/', Qt::SkipEmptyParts);
        const QStringList below = all.mid(folder.baseComponents);
        // At least the file itself below the folder.
        if (below.size() <= folder.components.size())
            continue;
        bool inside = true;
        // A "*" stands for exactly one name other than "." and ".."; any other component must
        // match exactly, case included.
        for (qsizetype i = 0; i < folder.components.size() && inside; ++i)
            inside = folder.components[i] == u"*" ? below[i] != u"." && below[i] != u".."
                                                  : below[i] == folder.components[i];
        // For the bare cache home, a path whose first name below it is another entry's folder,
        // such as ".cache/pip/...", is left to that entry.
        if (!inside || (folder.components.isEmpty() && folder.excluded.contains(below.first())))
            continue;
        const QString& name = below.last();
        // In Trash/info only a direct child ending ".trashinfo" counts: "info/a.txt.trashinfo"
        // passes, "info/sub/x" and "info/a.txt" do not; Trash/files takes any depth. Both Trash
        // folders have components, so last() has an element.
        if (folder.entry->kind == CacheKind::Trash && folder.components.last() == u"info"
            && (below.size() != folder.components.size() + 1 || !name.endsWith(u".trashinfo")))
            continue;
        // A name that fails the entry's patterns does not end the search; later folders are still
        // tried.
        if (cacheNameMatches(*folder.entry, name))
            return folder.entry;
    }
    return nullptr;
}

}  // namespace miotelnik
