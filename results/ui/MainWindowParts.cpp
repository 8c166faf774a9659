/*
 * Thin helpers over the controls the main window shares: status texts go straight to their labels,
 * and errors go to the prompts service.
 */
#include "results/ui/MainWindowParts.h"

#include "platform/Prompts.h"

#include <QDialog>
#include <QLabel>

namespace miotelnik {

void MainWindowParts::setStatus(const QString& text, const QString& details) const
{
    Label12->setText(text);
    Label12->setToolTip(details.isEmpty() ? text : details);
}

void MainWindowParts::setStatusLine(const QString& text) const
{
    statusPanel->setText(text);
}

QString MainWindowParts::statusLine() const
{
    return statusPanel->text();
}

void MainWindowParts::reportFailure(const QString& error) const
{
    services.prompts.message({{}, error, PromptIcon::Error, PromptButton::Ok, PromptButton::Ok});
}

int MainWindowParts::showModal(QDialog& window) const
{
    // With no hook, or an empty one, the dialog runs its own blocking exec.
    return runModal && *runModal ? (*runModal)(window) : window.exec();
}

}  // namespace miotelnik
