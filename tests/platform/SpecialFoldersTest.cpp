/*
 * Checks the folder helpers against the environment the test run sets, and the private modes of
 * the program's own folders. It also checks the ~/.config fallback when XDG_CONFIG_HOME is unset.
 * Last, it checks createTemporaryFile, which makes distinct empty files named by a prefix in the
 * temp folder, and refuses a missing folder or a prefix with a path.
 */
#include "platform/SpecialFolders.h"
#include "platform/TempFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace miotelnik;

TEST(SpecialFolders, FollowTheEnvironment)
{
    const QString home = qEnvironmentVariable("HOME");
    EXPECT_EQ(folders::home(), home + u'/');
    EXPECT_EQ(folders::programData(), qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/miotelnik"));
    EXPECT_EQ(folders::config(), qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/miotelnik"));
    EXPECT_EQ(folders::temporary(), qEnvironmentVariable("TMPDIR"));
    EXPECT_EQ(folders::current(), QDir::currentPath());
    EXPECT_FALSE(folders::current().endsWith(u'/'));
}

TEST(SpecialFolders, OwnFoldersAreCreatedPrivate)
{
    for (const QString& folder : {folders::programData(), folders::config()}) {
        const QFileInfo info(folder);
        ASSERT_TRUE(info.isDir()) << folder.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        // Masking with 0777 keeps only the permission bits and drops the file-type bits of
        // st_mode.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
}

TEST(SpecialFolders, MissingXdgVariablesFallBackToHome)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(folders::config(), QDir::homePath() + QStringLiteral("/.config/miotelnik"));
    // Restores the variable for later tests in the same process; EXPECT does not abort, so this
    // line runs even when the check above fails.
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST(TempFile, UniquePrivateFilesWithPrefix)
{
    const auto first = createTemporaryFile(QStringLiteral("FID"));
    const auto second = createTemporaryFile(QStringLiteral("FID"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const QString& path : {*first, *second}) {
        const QFileInfo info(path);
        EXPECT_EQ(info.absolutePath(), folders::temporary());
        EXPECT_TRUE(info.fileName().startsWith(u"FID"));
        // Nine characters: the three of the prefix plus six generated ones.
        EXPECT_EQ(info.fileName().size(), 9);
        EXPECT_EQ(info.size(), 0);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_TRUE(QFile::remove(path));
    }
}

TEST(TempFile, FailsCleanly)
{
    EXPECT_FALSE(createTemporaryFile(QStringLiteral("FID"), QStringLiteral("/nonexistent/folder")));
    // A prefix that reaches out of the temp folder is refused just like a missing folder.
    EXPECT_FALSE(createTemporaryFile(QStringLiteral("../FID")));
}
