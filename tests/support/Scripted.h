#pragma once
// Scripted stand-ins for the dialog, sound and shell seams: they record what
// the program asked and answer from a queue the test fills.

#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace miotelnik::test {

class ScriptedPrompts : public Prompts {
public:
    // Answers used in order; when a queue is empty, messages answer their
    // default button (or the first offered) and dialogs answer "cancelled".
    std::deque<PromptButton> messageAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QString>> textAnswers;

    std::vector<MessageRequest> messages;
    std::vector<FileDialogRequest> openDialogs;
    std::vector<FileDialogRequest> saveDialogs;
    std::vector<TextRequest> textPrompts;

    PromptButton message(const MessageRequest& request) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<QString> inputText(const TextRequest& request) override;

    QStringList messageTexts() const;
};

class RecordingSound : public Sound {
public:
    std::vector<SoundId> played;
    void play(SoundId id) override { played.push_back(id); }
};

class RecordingShell : public Shell {
public:
    QStringList opened;
    bool answer = true;
    bool open(const QString& path) override
    {
        opened << path;
        return answer;
    }
};

// All three together, ready to hand to a window.
struct ScriptedServices {
    ScriptedPrompts prompts;
    RecordingSound sound;
    RecordingShell shell;
    Services services() { return {prompts, sound, shell}; }
};

}  // namespace miotelnik::test
