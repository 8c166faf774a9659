#pragma once
// Test entry point shared by every test binary: the tests run in a home of
// their own, made fresh under the real temporary folder, with the XDG folders
// and TMPDIR inside it, and with the Qt application the binary needs (a
// QCoreApplication for the logic, an offscreen QApplication for the windows).

#include "platform/Language.h"

#include <filesystem>

namespace miotelnik::test {

// Makes the home and points the environment at it; answers the folder that
// holds it, or an empty path when it could not be made.
std::filesystem::path makeTestHome();

// Runs the binary's tests, each with no stored settings or data.
int runAllTests(int& argc, char** argv, const std::filesystem::path& root);

// Removes the home, whatever the tests left in it.
void removeTestHome(const std::filesystem::path& root);

template <class Application>
int runTestsInTestHome(int argc, char** argv)
{
    const std::filesystem::path root = makeTestHome();
    if (root.empty())
        return 2;
    int result = 0;
    {
        Application app(argc, argv);
        // The program's own language, with its plural forms, as at start.
        useLanguage(Language::Polish);
        result = runAllTests(argc, argv, root);
    }
    removeTestHome(root);
    return result;
}

}  // namespace miotelnik::test
