#pragma once
// Benchmarks drive the real windows: every question takes its default
// answer and every file dialog is cancelled, with nobody to click.

#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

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

// Sounds nobody hears; `onPlay` lets a benchmark see the end of a scan.
class WatchedSound : public Sound {
public:
    std::function<void(SoundId)> onPlay;
    void play(SoundId id) override
    {
        if (onPlay)
            onPlay(id);
    }
};

class NoShell : public Shell {
public:
    bool open(const QString&) override { return false; }
};

// The program's settings and data go to `home`, never to the user's own;
// the windows are drawn offscreen unless a platform is asked for.
inline void useHome(const QTemporaryDir& home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace miotelnik::bench
