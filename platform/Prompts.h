#pragma once
// The one way the program asks the user something: message boxes, the text
// prompt and the open/save file dialogs. Windows get a Qt implementation;
// tests install a scripted one, so no test ever waits on a real dialog.

#include <QFlags>
#include <QString>
#include <optional>

namespace miotelnik {

enum class PromptIcon { None, Information, Warning, Error, Question };

enum class PromptButton {
    None = 0x0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
};
Q_DECLARE_FLAGS(PromptButtons, PromptButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(PromptButtons)

struct MessageRequest {
    QString title;                      // empty: the application's title
    QString text;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButton::Ok;
    PromptButton defaultButton = PromptButton::None;  // None: the first button
};

struct FileDialogRequest {
    QString title;
    QString folder;        // initial folder; empty: the current folder
    QString fileName;      // initial file name
    QString filter;        // "Strona HTML|*.htm" style: description|pattern pairs
    QString defaultSuffix; // without the dot; empty: none
};

struct TextRequest {
    QString title;
    QString label;
    QString text;  // pre-filled text
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows a message box; answers the button pressed (Cancel or No when
    // closed without one, whichever is offered; Ok otherwise).
    virtual PromptButton message(const MessageRequest& request) = 0;
    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
    // The entered text, or nothing when the prompt was cancelled.
    virtual std::optional<QString> inputText(const TextRequest& request) = 0;

    // A plain message with an OK button, as most commands show.
    void inform(const QString& text, PromptIcon icon = PromptIcon::None, const QString& title = {})
    {
        message({title, text, icon, PromptButton::Ok, PromptButton::Ok});
    }
};

}  // namespace miotelnik
