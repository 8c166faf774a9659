#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace miotelnik::test {

namespace {

// Every test starts with no stored settings or data, as it does when ctest
// runs it alone: a test never sees what an earlier one in the same binary
// stored.
class FreshSettings : public ::testing::EmptyTestEventListener {
public:
    explicit FreshSettings(std::filesystem::path home) : m_home(std::move(home)) {}

    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (const char* sub : {".config", ".local/share"}) {
            std::error_code ignored;
            std::filesystem::remove_all(m_home / sub, ignored);
            std::filesystem::create_directories(m_home / sub, ignored);
        }
    }

private:
    std::filesystem::path m_home;
};

}  // namespace

std::filesystem::path makeTestHome()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/miotelnik-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        perror("mkdtemp");
        return {};
    }
    const std::filesystem::path root = pattern;
    for (const char* sub : {"home", "home/.config", "home/.local/share", "tmp", "runtime"})
        std::filesystem::create_directories(root / sub);
    std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "home/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "home/.local/share").c_str(), 1);
    setenv("TMPDIR", (root / "tmp").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The program's own language whatever the developer's locale: tests
    // that want English put it into force themselves.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        unsetenv(name);
    setenv("LANG", "C", 1);
    std::filesystem::current_path(root / "home");
    return root;
}

int runAllTests(int& argc, char** argv, const std::filesystem::path& root)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(root / "home"));
    return RUN_ALL_TESTS();
}

void removeTestHome(const std::filesystem::path& root)
{
    std::error_code ignored;
    std::filesystem::permissions(root, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root, ignored);
}

}  // namespace miotelnik::test
