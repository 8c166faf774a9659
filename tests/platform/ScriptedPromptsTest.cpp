/*
 * Checks that the tests run with a temporary home that holds the config folder. It also checks
 * that scripted prompts hand out queued answers first, then a fallback, and log every message
 * request.
 */
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace miotelnik;

TEST(TestEnvironment, HomeIsATemporaryFolder)
{
    EXPECT_TRUE(QDir::homePath().contains(QStringLiteral("miotelnik-test-")));
    EXPECT_TRUE(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::homePath()));
}

TEST(ScriptedPrompts, AnswersFromQueueThenDefault)
{
    test::ScriptedPrompts prompts;
    prompts.messageAnswers.push_back(PromptButton::No);
    MessageRequest ask{QStringLiteral("Ostrzeżenie"), QStringLiteral("Czy?"), PromptIcon::Warning,
                       PromptButton::Yes | PromptButton::No, PromptButton::None};
    EXPECT_EQ(prompts.message(ask), PromptButton::No);
    // The queue is empty now, so the fallback answer Yes comes back.
    EXPECT_EQ(prompts.message(ask), PromptButton::Yes);
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_FALSE(prompts.saveFileName({}).has_value());
}
