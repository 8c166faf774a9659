// The indexes of git work trees, read with libgit2 and kept per work tree.

#include "results/GitTracked.h"

#include "platform/FolderReader.h"
#include "platform/NativeName.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <git2.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace miotelnik {

namespace {

constexpr qint64 kIndexLookEveryMs = 1000;
constexpr qint64 kFoldersAskedAgainMs = 30'000;

// The identity of an index file: git replaces it (a new inode) at every write.
struct IndexStamp {
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modified = 0;
    bool operator==(const IndexStamp&) const = default;
};

struct WorkTree {
    QString indexPath;
    IndexStamp stamp;
    QSet<QByteArray> tracked;  // paths relative to the work tree, as the index holds them
    QElapsedTimer lookedAt;
};

class GitIndexes {
public:
    GitIndexes() { git_libgit2_init(); }
    ~GitIndexes() { git_libgit2_shutdown(); }

    QString workTreeTracking(const QString& path)
    {
        const qsizetype slash = path.lastIndexOf(u'/');
        if (slash <= 0)
            return {};
        std::lock_guard lock(m_mutex);
        // A repository made or removed since is seen: the folders are asked
        // again now and then (the indexes themselves are checked apart).
        if (!m_rootsAsked.isValid() || m_rootsAsked.elapsed() > kFoldersAskedAgainMs) {
            m_rootOf.clear();
            m_rootsAsked.start();
        }
        const QString root = workTreeOf(path.left(slash));
        if (root.isEmpty())
            return {};
        WorkTree* tree = indexOf(root);
        if (!tree)
            return {};
        return tree->tracked.contains(nativeBytes(path.mid(root.size() + 1))) ? root : QString();
    }

private:
    // The nearest folder at or above `folder` that holds ".git" (a folder,
    // or the file of a linked work tree or submodule); every folder on the
    // way remembers the answer. A path inside ".git" itself has none.
    QString workTreeOf(const QString& folder)
    {
        QStringList asked;
        QString at = folder;
        QString root;
        while (!at.isEmpty()) {
            const auto known = m_rootOf.constFind(at);
            if (known != m_rootOf.constEnd()) {
                root = *known;
                break;
            }
            asked << at;
            const qsizetype slash = at.lastIndexOf(u'/');
            const QString name = at.mid(slash + 1);
            if (name == u".git") {
                root.clear();
                break;
            }
            if (entryKindAt(at + QStringLiteral("/.git")) != EntryKind::Other) {
                root = at;
                break;
            }
            at = slash > 0 ? at.left(slash) : QString();
        }
        for (const QString& folderAsked : asked)
            m_rootOf.insert(folderAsked, root);
        return root;
    }

    static IndexStamp stampOf(const QString& indexPath)
    {
        EntryFacts facts;
        if (!factsAt(indexPath, facts) || facts.kind != EntryKind::File)
            return {};
        return {facts.inode, facts.size, facts.modified};
    }

    // The tracked paths of the work tree at `root`, read when first asked
    // for and again when its index has changed; null when it has no
    // readable repository.
    WorkTree* indexOf(const QString& root)
    {
        auto it = m_trees.find(root);
        if (it != m_trees.end()) {
            WorkTree& tree = *it->second;
            if (tree.lookedAt.elapsed() < kIndexLookEveryMs || tree.indexPath.isEmpty())
                return tree.indexPath.isEmpty() ? nullptr : &tree;
            tree.lookedAt.restart();
            if (stampOf(tree.indexPath) == tree.stamp)
                return &tree;
        }
        auto tree = std::make_unique<WorkTree>();
        tree->lookedAt.start();
        read(root, *tree);
        WorkTree* result = tree->indexPath.isEmpty() ? nullptr : tree.get();
        m_trees[root] = std::move(tree);
        return result;
    }

    static void read(const QString& root, WorkTree& tree)
    {
        git_repository* repository = nullptr;
        if (git_repository_open_ext(&repository, nativeBytes(root).constData(), GIT_REPOSITORY_OPEN_NO_SEARCH, nullptr) != 0)
            return;
        const std::unique_ptr<git_repository, void (*)(git_repository*)> ownRepository(repository, git_repository_free);
        if (!git_repository_workdir(repository))
            return;  // bare: nothing is checked out
        const QString indexPath = nativeName(QByteArrayView(git_repository_path(repository))) + QStringLiteral("index");
        const IndexStamp stamp = stampOf(indexPath);
        git_index* index = nullptr;
        if (git_repository_index(&index, repository) != 0)
            return;
        const std::unique_ptr<git_index, void (*)(git_index*)> ownIndex(index, git_index_free);
        const size_t count = git_index_entrycount(index);
        tree.tracked.reserve(qsizetype(count));
        for (size_t i = 0; i < count; ++i)
            if (const git_index_entry* entry = git_index_get_byindex(index, i))
                tree.tracked.insert(QByteArray(entry->path));
        tree.indexPath = indexPath;
        tree.stamp = stamp;
    }

    std::mutex m_mutex;
    QHash<QString, QString> m_rootOf;  // folder -> its work tree, empty for none
    QElapsedTimer m_rootsAsked;
    std::unordered_map<QString, std::unique_ptr<WorkTree>> m_trees;
};

GitIndexes& indexes()
{
    static GitIndexes kept;
    return kept;
}

}  // namespace

QString gitWorkTreeTracking(const QString& path)
{
    return indexes().workTreeTracking(path);
}

}  // namespace miotelnik
