#pragma once
// The Qt face of the Prompts seam: message boxes with Polish button texts,
// the open and save file dialogs and the text prompt.

#include "platform/Prompts.h"

#include <QPointer>
#include <QWidget>

namespace miotelnik {

// "Strona HTML|*.htm|Wszystkie|*.*" -> "Strona HTML (*.htm);;Wszystkie (*.*)".
// A description that already names its pattern is left as it is.
QString qtFileFilter(const QString& filter);

class QtPrompts : public Prompts {
public:
    // Dialogs are centred over the window given here, or over the active
    // window when none was given.
    void setParentWindow(QWidget* window) { m_parent = window; }

    PromptButton message(const MessageRequest& request) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<QString> inputText(const TextRequest& request) override;

private:
    QWidget* parentWindow() const;
    std::optional<QString> fileDialog(const FileDialogRequest& request, bool save);

    QPointer<QWidget> m_parent;
};

}  // namespace miotelnik
