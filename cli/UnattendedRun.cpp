// What a scheduled cleaning says when it ends: a line for the journal and a
// desktop notification.

#include "cli/Commands.h"
#include "platform/DesktopNotification.h"
#include "platform/NativeName.h"
#include "platform/UserManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace miotelnik::cli {

namespace {

// How long a notification with its button is waited on before the run ends.
constexpr int kActionWaitMs = 5 * 60 * 1000;

// The window's program: beside this one, or on the PATH.
QString windowProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/miotelnik");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("miotelnik"));
}

}  // namespace

void reportUnattended(const QString& folder, const CleanTotals& totals, int status, Console& console)
{
    const QString size = QLocale::system().formattedDataSize(totals.bytes);
    QString body = QCoreApplication::translate("Miotelnik", "Usunięto plików: %1 (%2) z %3.")
                       .arg(totals.files)
                       .arg(size, displayName(folder));
    if (totals.left > 0)
        body += u' ' + QCoreApplication::translate("Miotelnik", "Pozostawiono z powodu ryzyka: %1.").arg(totals.left);
    if (totals.kept > 0)
        body += u' ' + QCoreApplication::translate("Miotelnik", "Nie usunięto: %1.").arg(totals.kept);
    if (status != ExitSuccess)
        body += u' ' + QCoreApplication::translate("Miotelnik", "Szczegóły w dzienniku: journalctl --user -e.");
    if (!totals.undoId.isEmpty())
        body += u' ' + QCoreApplication::translate("Miotelnik", "Cofnięcie: miotelnik-cli undo %1").arg(totals.undoId);
    const QString summary = QCoreApplication::translate("Miotelnik", "Miotelnik: automatyczne czyszczenie");
    // The journal keeps standard output; with --json it holds objects only.
    if (!console.json)
        console.out((summary + QStringLiteral(": ") + body + u'\n').toUtf8());

    DesktopNotification notification{summary, body, QStringLiteral("io.github.miotelnik.Miotelnik"), {}};
    const QString window = windowProgram();
    if (!totals.undoId.isEmpty() && !window.isEmpty())
        notification.actions.append(
            {QStringLiteral("undo"), QCoreApplication::translate("Miotelnik", "Cofnij czyszczenie...")});
    const NotificationOutcome outcome = showDesktopNotification(notification, kActionWaitMs);
    if (outcome.action == u"undo")
        startProgramDetached(window, {QStringLiteral("--cofnij")});
}

}  // namespace miotelnik::cli
