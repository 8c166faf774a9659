// The step runner behind the main window's creation and destruction.

#include "app/Lifecycle.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

using namespace miotelnik;

// A step that fails (the clip cannot be written, say) is reported and the
// following steps still run: the ignore list is always loaded.
TEST(LifecycleSteps, AFailingStepNeverKeepsTheNextOnesFromRunning)
{
    QStringList ran;
    QStringList failures;
    const LifecycleStep steps[] = {
        {"loadSettings", [&] { throw std::runtime_error("Brak klucza Miotelnik\\Skanowan"); }},
        {"writeAnimationClip", [&] { throw std::runtime_error("Nie można zapisać pliku monitor.avi"); }},
        {"loadIgnoreList", [&] { ran << "loadIgnoreList"; }},
    };
    QStringList traced;
    const int failed = runSteps(
        steps,
        [&](const LifecycleStep& step, const QString& error) {
            failures << QString::fromLatin1(step.name) + QStringLiteral(": ") + error;
        },
        [&](const QString& name) { traced << name; });
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(ran, QStringList{"loadIgnoreList"});
    EXPECT_EQ(traced, (QStringList{"loadSettings", "writeAnimationClip", "loadIgnoreList"}));
    EXPECT_EQ(failures, (QStringList{"loadSettings: Brak klucza Miotelnik\\Skanowan",
                                     "writeAnimationClip: Nie można zapisać pliku monitor.avi"}));
}

TEST(LifecycleSteps, AnythingThrownIsReported)
{
    QStringList failures;
    const LifecycleStep steps[] = {{"odd", [] { throw 42; }}};
    EXPECT_EQ(runSteps(steps, [&](const LifecycleStep&, const QString& error) { failures << error; }), 1);
    EXPECT_EQ(failures.size(), 1);
    EXPECT_FALSE(failures.front().isEmpty());
}
