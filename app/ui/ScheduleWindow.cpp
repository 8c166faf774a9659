/*
 * A dialog that shows and edits one stored schedule, the one under windowScheduleId. refresh reads
 * it into the folder field and the two combo boxes, or puts defaults there when none is stored.
 * save either removes the schedule or checks the folder and installs it, and reports the outcome
 * in LabelStan. kModeWords and ComboTryb share one index, and ComboCzesto's index is the
 * ScheduleEvery value plus one, with 0 meaning off.
 */
#include "app/ui/ScheduleWindow.h"

#include "app/Schedules.h"
#include "platform/NativeName.h"
#include "platform/SpecialFolders.h"
#include "platform/UserManager.h"
#include "platform/ui/Named.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace miotelnik {

namespace {

// The words of the modes in ComboTryb's order, as clean takes them.
const char* const kModeWords[] = {"bezpieczny", "mniej-bezpieczny", "posredni", "zaawansowany"};

}  // namespace

ScheduleWindow::ScheduleWindow(const QString& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setObjectName(QStringLiteral("ScheduleWindow"));
    setWindowTitle(QCoreApplication::translate("Miotelnik", "Czyść automatycznie"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EditFolder = named(new QLineEdit(this), "EditFolder");
    ComboTryb = named(new QComboBox(this), "ComboTryb");
    // This item order must match kModeWords, because refresh and save use the same index into
    // both.
    ComboTryb->addItems({QCoreApplication::translate("Miotelnik", "bezpieczny"),
                         QCoreApplication::translate("Miotelnik", "mniej bezpieczny"),
                         QCoreApplication::translate("Miotelnik", "pośredni"),
                         QCoreApplication::translate("Miotelnik", "zaawansowany")});
    ComboCzesto = named(new QComboBox(this), "ComboCzesto");
    // Index 0 is off, and index i above 0 stands for ScheduleEvery(i - 1), so "codziennie" is
    // ScheduleEvery(0).
    ComboCzesto->addItems({QCoreApplication::translate("Miotelnik", "wyłączone"),
                           QCoreApplication::translate("Miotelnik", "codziennie"),
                           QCoreApplication::translate("Miotelnik", "co tydzień"),
                           QCoreApplication::translate("Miotelnik", "co miesiąc")});
    form->addRow(QCoreApplication::translate("Miotelnik", "Folder:"), EditFolder);
    form->addRow(QCoreApplication::translate("Miotelnik", "Tryb:"), ComboTryb);
    form->addRow(QCoreApplication::translate("Miotelnik", "Jak często:"), ComboCzesto);
    layout->addLayout(form);
    auto* note = new QLabel(QCoreApplication::translate("Miotelnik", "Usunięte pliki można przywrócić („Cofnij czyszczenie...”); pliki o "
                                                                     "ryzyku „Wysokie” i wyższym zostają. Po każdym "
                                                                     "czyszczeniu pojawia się powiadomienie."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    LabelStan = named(new QLabel(this), "LabelStan");
    LabelStan->setWordWrap(true);
    // The outcome can hold commands for the user to run, so its text can be selected with the
    // mouse.
    LabelStan->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(LabelStan);
    auto* buttons = new QDialogButtonBox(this);
    // Only the box's rejected signal is connected below, so this AcceptRole button never calls
    // accept() and only runs save.
    Zapisz = named(buttons->addButton(QCoreApplication::translate("Miotelnik", "Zapisz"), QDialogButtonBox::AcceptRole), "Zapisz");
    buttons->addButton(QCoreApplication::translate("Miotelnik", "Zamknij"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Saving keeps the window open, to show what became of it.
    connect(Zapisz, &QPushButton::clicked, this, &ScheduleWindow::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The height comes from the layout's size hint, so every row fits at the fixed width of 460.
    resize(460, sizeHint().height());
    // The controls hold the stored schedule before the dialog is first shown.
    refresh();
}

void ScheduleWindow::refresh()
{
    // std::nullopt stands for no stored schedule under this id.
    const std::optional<Schedule> schedule = readSchedule(userUnitFolder(), windowScheduleId);
    // Clears the outcome of an earlier save, so it does not stay beside freshly read values.
    LabelStan->clear();
    if (!schedule) {
        // cleanPath drops a trailing '/', so "/home/a/" becomes "/home/a", the same form save
        // writes.
        EditFolder->setText(QDir::cleanPath(folders::home()));
        ComboTryb->setCurrentIndex(0);
        ComboCzesto->setCurrentIndex(0);
        return;
    }
    EditFolder->setText(schedule->folder);
    const qsizetype mode = schedule->cleanOptions.indexOf(QStringLiteral("--mode"));
    // value() gives an empty string when "--mode" is the last option, so a dangling flag reads as
    // no mode.
    const QString word = mode >= 0 ? schedule->cleanOptions.value(mode + 1) : QString();
    // An unknown or missing word leaves "bezpieczny"; for {"--mode", "posredni"} the loop settles
    // on index 2.
    ComboTryb->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i)
        if (word == QLatin1String(kModeWords[i]))
            ComboTryb->setCurrentIndex(i);
    // ScheduleEvery 0 maps to index 1, "codziennie", the inverse of save's mapping.
    ComboCzesto->setCurrentIndex(1 + int(schedule->every));
}

void ScheduleWindow::save()
{
    if (ComboCzesto->currentIndex() == 0) {
        QString error;
        // error stays empty on success, which picks the message below.
        uninstallSchedule(windowScheduleId, error);
        LabelStan->setText(error.isEmpty() ? QCoreApplication::translate("Miotelnik", "Automatyczne czyszczenie jest wyłączone.")
                                           : QCoreApplication::translate("Miotelnik", "Nie usunięto harmonogramu: %1").arg(error));
        return;
    }
    // A padded " /home/a/./b/ " becomes "/home/a/b" before it is checked and saved.
    const QString folder = QDir::cleanPath(EditFolder->text().trimmed());
    // A relative path is refused even if it names a folder under the working directory, and so is
    // a missing path or a file; nothing is installed in either case.
    if (!QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir()) {
        LabelStan->setText(QCoreApplication::translate("Miotelnik", "Folder „%1” nie istnieje albo nie jest folderem.").arg(folder));
        return;
    }
    Schedule schedule;
    schedule.id = windowScheduleId;
    schedule.every = ScheduleEvery(ComboCzesto->currentIndex() - 1);
    schedule.folder = folder;
    // The saved schedule carries only these two options, so the clean options it had before are
    // not carried over.
    schedule.cleanOptions = {QStringLiteral("--mode"), QString::fromLatin1(kModeWords[ComboTryb->currentIndex()])};
    // A non-empty error means nothing was enabled; enabled false with no error means the units
    // were written but must be turned on with done.commands.
    const ScheduleInstall done = installSchedule(schedule, m_program);
    if (!done.error.isEmpty())
        LabelStan->setText(QCoreApplication::translate("Miotelnik", "Nie włączono harmonogramu: %1").arg(done.error));
    else if (!done.enabled)
        LabelStan->setText(QCoreApplication::translate("Miotelnik", "Harmonogram zapisano, ale menedżer usług użytkownika (systemd --user) "
                                                                    "nie działa. Aby go włączyć, uruchom w sesji użytkownika:\n%1")
                               .arg(done.commands));
    else
        LabelStan->setText(QCoreApplication::translate("Miotelnik", "Automatyczne czyszczenie jest włączone."));
}

}  // namespace miotelnik
