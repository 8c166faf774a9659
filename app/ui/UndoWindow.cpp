/*
 * A dialog that lists the undo store's records and undoes either the first listed one or the
 * selected row, and that edits the undo limits kept in the registry. The constructor builds the
 * widgets, connects them and calls refresh, which fills both the limit controls and the list. Each
 * change to a limit control is written back at once through storeSettings. An undo runs in the
 * store with a progress dialog fed by its callback, tells the user the outcome and then calls
 * refresh so the list shows what is left.
 */
#include "app/ui/UndoWindow.h"

#include "platform/ProgramLocale.h"
#include "app/SettingsStore.h"
#include "platform/NativeName.h"
#include "platform/Prompts.h"
#include "platform/RegistryHive.h"
#include "platform/ui/Named.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace miotelnik {

UndoWindow::UndoWindow(Prompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("UndoWindow"));
    setWindowTitle(QCoreApplication::translate("Miotelnik", "Cofnij czyszczenie"));
    auto* layout = new QVBoxLayout(this);

    ListaCofniec = named(new QTreeWidget(this), "ListaCofniec");
    ListaCofniec->setRootIsDecorated(false);
    ListaCofniec->setHeaderLabels({QCoreApplication::translate("Miotelnik", "Data"), QCoreApplication::translate("Miotelnik", "Folder"),
                                   QCoreApplication::translate("Miotelnik", "Pliki"), QCoreApplication::translate("Miotelnik", "Rozmiar"),
                                   QCoreApplication::translate("Miotelnik", "Sposób")});
    ListaCofniec->header()->setStretchLastSection(true);
    layout->addWidget(ListaCofniec);

    auto* buttons = new QHBoxLayout;
    CofnijOstatnie = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Cofnij ostatnie czyszczenie"), this), "CofnijOstatnie");
    CofnijZaznaczone = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Cofnij zaznaczone"), this), "CofnijZaznaczone");
    buttons->addWidget(CofnijOstatnie);
    buttons->addWidget(CofnijZaznaczone);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* settingsBox = new QGroupBox(QCoreApplication::translate("Miotelnik", "Ustawienia cofania"), this);
    auto* form = new QFormLayout(settingsBox);
    CheckBoxCofanie = named(new QCheckBox(QCoreApplication::translate("Miotelnik", "Zapisuj usuwane pliki, aby można było cofnąć czyszczenie"),
                                          settingsBox),
                            "CheckBoxCofanie");
    SpinCofanieDni = named(new QSpinBox(settingsBox), "SpinCofanieDni");
    // Keeps the record from one day up to 3650 days.
    SpinCofanieDni->setRange(1, 3650);
    SpinCofanieMB = named(new QSpinBox(settingsBox), "SpinCofanieMB");
    // The value is in MB and becomes bytes by a 20-bit shift, so the top value, 2^30 MB, is 2^50
    // bytes and still fits in qint64; 0 shows the special text instead of "0 MB".
    SpinCofanieMB->setRange(0, 1 << 30);
    SpinCofanieMB->setSuffix(QStringLiteral(" MB"));
    SpinCofanieMB->setSpecialValueText(QCoreApplication::translate("Miotelnik", "automatycznie (2 GB albo 5 % dysku)"));
    form->addRow(CheckBoxCofanie);
    form->addRow(QCoreApplication::translate("Miotelnik", "Przechowuj dni:"), SpinCofanieDni);
    form->addRow(QCoreApplication::translate("Miotelnik", "Najwyżej:"), SpinCofanieMB);
    layout->addWidget(settingsBox);

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Qt's own caption ("Close") is not in the program's language.
    close->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("Miotelnik", "Zamknij"));
    layout->addWidget(close);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(CofnijOstatnie, &QPushButton::clicked, this, &UndoWindow::undoLast);
    connect(CofnijZaznaczone, &QPushButton::clicked, this, &UndoWindow::undoSelected);
    // Each of these three signals saves all limits together; m_loading stops them from saving
    // while refresh sets the controls.
    connect(CheckBoxCofanie, &QCheckBox::toggled, this, &UndoWindow::storeSettings);
    connect(SpinCofanieDni, &QSpinBox::valueChanged, this, &UndoWindow::storeSettings);
    connect(SpinCofanieMB, &QSpinBox::valueChanged, this, &UndoWindow::storeSettings);
    resize(720, 420);
    refresh();
}

void UndoWindow::refresh()
{
    // setChecked and setValue below emit toggled and valueChanged; without this flag storeSettings
    // would write back the values just read.
    m_loading = true;
    RegistryHive hive;
    const UndoLimits limits = settings::undoLimits(hive);
    CheckBoxCofanie->setChecked(limits.enabled);
    SpinCofanieDni->setValue(limits.days);
    // Bytes to whole MB, rounded down: 2147483648 bytes gives 2048, 1.5 MB gives 1.
    SpinCofanieMB->setValue(int(limits.maxBytes >> 20));
    m_loading = false;

    m_records = m_store.list();
    ListaCofniec->clear();
    for (const UndoSummary& record : m_records) {
        auto* item = new QTreeWidgetItem(ListaCofniec);
        item->setText(0, programLocale().toString(record.when, QLocale::ShortFormat));
        item->setText(1, displayName(record.folder));
        item->setText(2, QString::number(record.files));
        item->setText(3, programLocale().formattedDataSize(record.bytes));
        item->setText(4, record.how);
        // The record id rides in column 0's user data; undoSelected reads it from there.
        item->setData(0, Qt::UserRole, record.id);
    }
    // Selecting the first row gives undoSelected a row even before the user clicks one.
    if (ListaCofniec->topLevelItemCount() > 0)
        ListaCofniec->setCurrentItem(ListaCofniec->topLevelItem(0));
    // With no records both undo buttons are disabled.
    CofnijOstatnie->setEnabled(!m_records.isEmpty());
    CofnijZaznaczone->setEnabled(!m_records.isEmpty());
}

void UndoWindow::storeSettings()
{
    if (m_loading)
        return;
    UndoLimits limits;
    limits.enabled = CheckBoxCofanie->isChecked();
    limits.days = SpinCofanieDni->value();
    // Widened before the shift so large values do not overflow int: 5 MB becomes 5242880 bytes.
    limits.maxBytes = qint64(SpinCofanieMB->value()) << 20;
    RegistryHive hive;
    if (settings::storeUndoLimits(hive, limits) != RegistryStatus::Ok)
        m_prompts.inform(QCoreApplication::translate("Miotelnik", "Nie można zapisać ustawień cofania."), PromptIcon::Error);
}

void UndoWindow::undoLast()
{
    // Lists the store afresh instead of using m_records from the last refresh, so the first record
    // is the current one.
    m_records = m_store.list();
    if (m_records.isEmpty()) {
        m_prompts.inform(QCoreApplication::translate("Miotelnik", "Nie ma czyszczenia do cofnięcia."));
        return;
    }
    undo(m_records.first().id);
}

void UndoWindow::undoSelected()
{
    const QTreeWidgetItem* item = ListaCofniec->currentItem();
    if (!item) {
        m_prompts.inform(QCoreApplication::translate("Miotelnik", "Zaznacz czyszczenie do cofnięcia."));
        return;
    }
    undo(item->data(0, Qt::UserRole).toString());
}

void UndoWindow::undo(const QString& id)
{
    // An empty cancel text gives no cancel button; the dialog counts 0 to 100 and appears only
    // when the undo lasts over 500 ms.
    QProgressDialog progress(QCoreApplication::translate("Miotelnik", "Przywracam pliki..."), QString(), 0, 100, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QElapsedTimer slice;
    slice.start();
    const UndoResult result = m_store.undo(id, [&](qint64 done, qint64 total) {
        // Updates at most once per 50 ms; events are processed without user input, so the window
        // repaints but no click acts during the undo.
        if (slice.elapsed() >= 50) {
            // Percent of the work done, e.g. done 30 of total 120 gives 25; a total of 0 shows 0.
            progress.setValue(total > 0 ? int(done * 100 / total) : 0);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            slice.restart();
        }
    });
    // Hides the progress before the result message appears.
    progress.reset();
    m_prompts.inform(undoResultText(result), result.done() ? PromptIcon::Information : PromptIcon::Warning,
                     QCoreApplication::translate("Miotelnik", "Cofnij czyszczenie"));
    refresh();
}

}  // namespace miotelnik
