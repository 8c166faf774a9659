#include "Scripted.h"

namespace miotelnik::test {

PromptButton ScriptedPrompts::message(const MessageRequest& request)
{
    messages.push_back(request);
    if (!messageAnswers.empty()) {
        const PromptButton answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    if (request.defaultButton != PromptButton::None)
        return request.defaultButton;
    for (PromptButton b : {PromptButton::Ok, PromptButton::Yes, PromptButton::No, PromptButton::Cancel})
        if (request.buttons.testFlag(b))
            return b;
    return PromptButton::Ok;
}

static std::optional<QString> takeAnswer(std::deque<std::optional<QString>>& queue)
{
    std::optional<QString> answer;
    if (!queue.empty()) {
        answer = std::move(queue.front());
        queue.pop_front();
    }
    return answer;
}

std::optional<QString> ScriptedPrompts::openFileName(const FileDialogRequest& request)
{
    openDialogs.push_back(request);
    return takeAnswer(fileAnswers);
}

std::optional<QString> ScriptedPrompts::saveFileName(const FileDialogRequest& request)
{
    saveDialogs.push_back(request);
    return takeAnswer(fileAnswers);
}

std::optional<QString> ScriptedPrompts::inputText(const TextRequest& request)
{
    textPrompts.push_back(request);
    return takeAnswer(textAnswers);
}

QStringList ScriptedPrompts::messageTexts() const
{
    QStringList texts;
    for (const auto& m : messages)
        texts << m.text;
    return texts;
}

}  // namespace miotelnik::test
