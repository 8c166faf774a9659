/*
 * Turns the program's prompt requests into modal Qt dialogs: message boxes built from a fixed
 * button table, open and save file dialogs whose filters are converted from the '|'-separated
 * form, and a text input dialog. Every dialog gets the window returned by parentWindow() as its
 * parent. Each call blocks in exec() until the dialog closes. A cancelled file or text dialog
 * gives nullopt, and a message box closed without a click on one of its buttons gives its escape
 * button.
 */
#include "QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace miotelnik {

namespace {

QString titleOr(const QString& title)
{
    // An empty title falls back to the application name, so no box opens untitled.
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QMessageBox::Icon qtIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::None: break;
    }
    // PromptIcon::None, and any value the switch does not list, gives a box with no icon.
    return QMessageBox::NoIcon;
}

// One row of the button table: the prompt button it stands for, its caption as a translation key,
// and the role QMessageBox uses to place it among the other buttons.
struct ButtonText {
    PromptButton button;
    const char* text;
    QMessageBox::ButtonRole role;
};

// In the order the program's message boxes show them.
constexpr ButtonText kButtons[] = {
    {PromptButton::Yes, QT_TRANSLATE_NOOP("Miotelnik", "Tak"), QMessageBox::YesRole},
    {PromptButton::No, QT_TRANSLATE_NOOP("Miotelnik", "Nie"), QMessageBox::NoRole},
    {PromptButton::Ok, "OK", QMessageBox::AcceptRole},
    {PromptButton::Cancel, QT_TRANSLATE_NOOP("Miotelnik", "Anuluj"), QMessageBox::RejectRole},
};

}  // namespace

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Only whole description–pattern pairs are read here; an odd last part is handled after the
    // loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed();
        // Qt separates the patterns of one filter with spaces where the '|' form uses ';'.
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (description.contains(QLatin1Char('(')) ? description
                                                           : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    if (parts.size() % 2 == 1 && !parts.back().isEmpty())
        filters << parts.back();  // a lone pattern without a description
    return filters.join(QStringLiteral(";;"));
}

QWidget* QtPrompts::parentWindow() const
{
    // A window that was set but is hidden, or has been destroyed (the QPointer then reads null),
    // is passed over for the active window, which may itself be null.
    if (m_parent)
        return m_parent->isVisible() ? m_parent.data() : QApplication::activeWindow();
    return QApplication::activeWindow();
}

PromptButton QtPrompts::message(const MessageRequest& request)
{
    QMessageBox box(qtIcon(request.icon), titleOr(request.title), request.text, QMessageBox::NoButton,
                    parentWindow());
    // The escape result prefers Cancel over No over Ok, so Yes|No|Cancel escapes to Cancel and
    // Yes|No escapes to No.
    PromptButton escape = PromptButton::Ok;
    if (request.buttons.testFlag(PromptButton::No))
        escape = PromptButton::No;
    if (request.buttons.testFlag(PromptButton::Cancel))
        escape = PromptButton::Cancel;

    std::vector<std::pair<QAbstractButton*, PromptButton>> made;
    const PromptButtons offered = request.buttons == PromptButton::None ? PromptButtons(PromptButton::Ok)
                                                                        : request.buttons;
    // Buttons appear in table order, whatever order the flags were given in; a default button that
    // is not offered is never set here.
    for (const ButtonText& b : kButtons) {
        if (!offered.testFlag(b.button))
            continue;
        QPushButton* button = box.addButton(QCoreApplication::translate("Miotelnik", b.text), b.role);
        made.emplace_back(button, b.button);
        if (b.button == request.defaultButton)
            box.setDefaultButton(button);
        if (b.button == escape)
            box.setEscapeButton(button);
    }
    // Without a matching default, the first button added becomes the default, e.g. Yes for Yes|No.
    if (!box.defaultButton() && !made.empty())
        box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    box.exec();
    // Esc clicks the escape button, so only a box closed with no escape button set reaches the
    // fallback below.
    for (const auto& [button, id] : made)
        if (box.clickedButton() == button)
            return id;
    return escape;
}

std::optional<QString> QtPrompts::fileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(parentWindow(), request.title, request.folder, qtFileFilter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog also accepts a name that does not exist: the command that
    // asked reports a file it cannot read in its own words.
    dialog.setFileMode(QFileDialog::AnyFile);
    // A save dialog accepts the name of an existing file without asking whether to replace it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // An accepted dialog that selected nothing counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> QtPrompts::openFileName(const FileDialogRequest& request)
{
    return fileDialog(request, false);
}

std::optional<QString> QtPrompts::saveFileName(const FileDialogRequest& request)
{
    return fileDialog(request, true);
}

std::optional<QString> QtPrompts::inputText(const TextRequest& request)
{
    QInputDialog dialog(parentWindow());
    dialog.setWindowTitle(titleOr(request.title));
    dialog.setLabelText(request.label);
    dialog.setTextValue(request.text);
    // OK stays untranslated, like the OK row of the button table; only Cancel is translated.
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("Miotelnik", "Anuluj"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

}  // namespace miotelnik
