#pragma once
// Benchmarks drive the real windows: every question takes its default
// answer and every file dialog is cancelled, with nobody to click.

#include "platform/Prompts.h"

namespace miotelnik::bench {

class SilentPrompts : public Prompts {
public:
    PromptButton message(const MessageRequest& request) override
    {
        return request.defaultButton != PromptButton::None ? request.defaultButton : PromptButton::Ok;
    }
    std::optional<QString> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> inputText(const TextRequest&) override { return std::nullopt; }
};

}  // namespace miotelnik::bench
