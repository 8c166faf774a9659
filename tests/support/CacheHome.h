#pragma once
// A home with every entry of the cache catalogue in it, made in a temporary
// folder and put in force for the test (HOME and the XDG folders), with the
// environment given back afterwards. Beside the caches lie files of the same
// programs that are no cache (they must never be found), a link out of a
// cache, a Chrome profile locked by a running process (this one) and a
// Firefox profile whose lock is stale.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace miotelnik::test {

class CacheHome {
public:
    CacheHome()
    {
        for (const char* name : kVariables)
            m_saved.insert(name, qgetenv(name));
        home = QDir::cleanPath(m_dir.path()) + QStringLiteral("/dom");
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());

        // What each entry must find, below home.
        found = {
            {"thumbnails", {".cache/thumbnails/normal/a1.png", ".cache/thumbnails/large/b2.png", ".thumbnails/normal/c3.png"}},
            {"firefox", {".cache/mozilla/firefox/abc.default/cache2/entries/E1", ".cache/mozilla/firefox/abc.default/startupCache/s.little",
                         ".mozilla/firefox/abc.default/cache2/doomed/D1"}},
            {"chromium", {".config/chromium/Default/Cache/Cache_Data/data_0", ".config/chromium/Default/Code Cache/js/index",
                          ".config/chromium/Profile 1/GPUCache/data_1", ".cache/chromium/Default/Cache/Cache_Data/f_000001"}},
            {"chrome", {}},  // running: skipped
            {"pip", {".cache/pip/http-v2/a/b/c.body", ".cache/pip/wheels/x/pakiet.whl"}},
            {"npm", {".npm/_cacache/content-v2/sha512/ab/cdef", ".npm/_cacache/index-v5/12/34"}},
            {"yarn", {".cache/yarn/v6/npm-lodash/package.json", ".yarn/berry/cache/lodash.zip"}},
            {"go-build", {".cache/go-build/ab/abcdef-a", ".cache/go-build/trim.txt"}},
            {"fontconfig", {".cache/fontconfig/f0e1-le64.cache-8", ".fontconfig/old-le64.cache-7"}},
            {"cache", {".cache/jakis-program/blob.bin", ".cache/jakis-program/sub/x.db"}},
            {"trash", {".local/share/Trash/files/notatki.txt", ".local/share/Trash/files/folder/a.txt",
                       ".local/share/Trash/files/folder/pod/b.txt", ".local/share/Trash/info/sierota.trashinfo"}},
        };
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            for (const QString& path : it.value())
                write(path, "dane pamięci podręcznej " + path.toUtf8());

        // Never found: the programs' own files, a running browser's cache,
        // what a link out of a cache points at, a fontconfig file that is no
        // cache, the records of trashed files (they go with their files).
        kept = {".mozilla/firefox/abc.default/places.sqlite", ".config/chromium/Default/Preferences",
                ".config/google-chrome/Default/Cache/Cache_Data/data_0", ".cache/google-chrome/Default/Cache/f_1",
                ".npm/_logs/debug.log", ".cache/fontconfig/CACHEDIR.TAG", "poza/tajne.txt",
                ".local/share/Trash/info/notatki.txt.trashinfo", ".local/share/Trash/info/folder.trashinfo",
                ".local/share/Trash/info/dowiazanie.trashinfo", ".mozilla/firefox/run.default/cache2/entries/R1",
                ".cache/mozilla/firefox/run.default/cache2/entries/R2"};
        for (const QString& path : kept)
            write(path, "zostaje");
        symlink(home + "/poza", ".cache/pip/na-zewnatrz");
        symlink(home + "/poza/tajne.txt", ".local/share/Trash/files/dowiazanie");
        // Chrome runs here, as this process; Firefox's "abc.default" was
        // left by a process that is gone, "run.default" is in use.
        symlink(hostName() + "-" + QString::number(::getpid()), ".config/google-chrome/SingletonLock");
        symlink(QStringLiteral("127.0.0.1:+2147483647"), ".mozilla/firefox/abc.default/lock");
        symlink(QStringLiteral("127.0.0.1:+") + QString::number(::getpid()), ".mozilla/firefox/run.default/lock");
    }

    ~CacheHome()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().toUtf8().constData());
            else
                qputenv(it.key().toUtf8().constData(), it.value());
        }
    }

    QString at(const QString& relative) const { return home + QLatin1Char('/') + relative; }
    bool exists(const QString& relative) const { return QFileInfo(at(relative)).exists() || QFileInfo(at(relative)).isSymLink(); }

    static QString hostName()
    {
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        return QString::fromUtf8(name);
    }

    QString home;
    QMap<QString, QStringList> found;  // entry id -> files below home
    QStringList kept;

private:
    static constexpr const char* kVariables[] = {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

    void write(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = at(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    void symlink(const QString& target, const QString& relative) const
    {
        const QString path = at(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_EQ(::symlink(target.toUtf8().constData(), path.toUtf8().constData()), 0) << path.toStdString();
    }

    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_saved;
};

}  // namespace miotelnik::test
