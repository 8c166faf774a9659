// The ignore list on the main window. The rules live in cleanup/IgnoreList.h;
// this file moves rows between the lists and sets the labels.

#include "platform/ui/Named.h"
#include "platform/Language.h"
#include "results/ui/CheckListBox.h"
#include "cleanup/ui/IgnoreListController.h"
#include "cleanup/IgnoreList.h"
#include "platform/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>
#include <QCoreApplication>

namespace miotelnik {

namespace {

QFont boldFont()
{
    QFont bold;  // only the weight: the family and size come from the window
    bold.setBold(true);
    return bold;
}

}  // namespace

// "Ignorowania": the description, the own-entry field and buttons, the count,
// and the list along the bottom.
IgnoreListController::IgnoreListController(const MainWindowParts& parts, QWidget* TabSheet7, QObject* parent)
    : QObject(parent), m_parts(parts)
{
    Label1 = named(new QLabel(ignoreTabDescription(), TabSheet7), "Label1");
    Label1->setWordWrap(true);
    Label1->setFont(boldFont());

    Edit6 = named(new QLineEdit(TabSheet7), "Edit6");
    Button5 = named(new QPushButton(translated(ownEntryCaption), TabSheet7), "Button5");
    Button5->setToolTip(translated(ownEntryHint));
    Button10 = named(new QPushButton(translated(removeEntryCaption), TabSheet7), "Button10");
    Button10->setToolTip(translated(removeEntryHint));
    Button14 = named(new QPushButton(translated(clearListCaption), TabSheet7), "Button14");
    Button14->setToolTip(translated(clearListHint));
    for (QPushButton* button : {Button5, Button10, Button14})
        button->setAutoDefault(false);

    Label45 = named(new QLabel(translated(ignoredCountBeforeText), TabSheet7), "Label45");
    Label_Ignorowan = named(new QLabel(QStringLiteral("0"), TabSheet7), "Label_Ignorowan");
    Label_Ignorowan->setFont(boldFont());
    Label_Ignorowan->setAlignment(Qt::AlignCenter);
    Label_Ignorowan->setStyleSheet(QStringLiteral("color: red;"));
    Label46 = named(new QLabel(translated(ignoredCountAfterText), TabSheet7), "Label46");

    ListaIgnorowania = named(new CheckListBox(QColor(128, 255, 0), TabSheet7), "ListaIgnorowania");
    // The check glyphs sit 2 pixels in from the left edge; they are never read.
    ListaIgnorowania->setStyleSheet(QStringLiteral("QListView::indicator { margin-left: 2px; }"));

    // Fixed places on the fixed-size page (686 x 414), the list along the bottom.
    Label1->setGeometry(8, 6, 670, 50);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Edit6->setGeometry(8, 62, 500, 24);
    Button5->setGeometry(514, 61, 164, 26);
    Button10->setGeometry(8, 94, 100, 26);
    Button14->setGeometry(114, 94, 110, 26);
    Label45->setGeometry(300, 98, 280, 18);
    Label45->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_Ignorowan->setGeometry(582, 98, 56, 18);
    Label46->setGeometry(640, 98, 40, 18);
    ListaIgnorowania->setGeometry(8, 128, 670, 280);

    connect(Button5, &QPushButton::clicked, this, &IgnoreListController::Button5Click);
    connect(Edit6, &QLineEdit::returnPressed, this, &IgnoreListController::Button5Click);  // Enter adds the entry
    connect(Button10, &QPushButton::clicked, this, &IgnoreListController::Button10Click);
    connect(Button14, &QPushButton::clicked, this, &IgnoreListController::Button14Click);
}

void IgnoreListController::showIgnoredCount()
{
    Label_Ignorowan->setText(QString::number(ListaIgnorowania->count()));
}

// Creation step: reads "ignoral.dat" from the program's data folder, or
// creates it empty. Throws when the file can be neither read nor created:
// the list stays empty, the count "0", and the exit never saves over it.
void IgnoreListController::loadIgnoreList(const QString& dataFolder)
{
    m_file = IgnoreListFile(ignoreListPath(dataFolder));
    const IgnoreListFile::Loaded loaded = m_file.load();
    if (!loaded.entries)
        throw std::runtime_error(loaded.error.message.toStdString());
    ListaIgnorowania->clear();
    for (const QString& entry : *loaded.entries)
        ListaIgnorowania->addRow(entry);
    showIgnoredCount();
    m_loaded = true;
}

// Destruction step: a list that was never read must not replace the stored
// one. Throws (and so is reported once) when the file cannot be written; the
// file then stays as it was.
void IgnoreListController::saveIgnoreList()
{
    if (!m_loaded)
        return;
    if (const std::optional<FileError> error = m_file.save(ListaIgnorowania->rows()))
        throw std::runtime_error(error->message.toStdString());
    ListaIgnorowania->clear();
}

// "Dodaj pliki do listy Ignorowań": the checked rows, last first, move from
// the results to the ignore list.
void IgnoreListController::Usuignorowane1Click()
{
    const ResultsModel& results = m_parts.ListBox1->rowsModel();
    QList<bool> checked;
    checked.reserve(results.count());
    for (int i = 0; i < results.count(); ++i)
        checked << results.isChecked(i);
    const CheckedRowsTaken taken = takeCheckedRows(results.paths(), checked);
    for (const QString& path : taken.added)
        ListaIgnorowania->addRow(path);
    m_parts.ListBox1->rowsModel().removeRows({taken.removed.begin(), taken.removed.end()});
    m_parts.Label11->setText(translated(rowsLeftCaptionText));
    m_parts.Label50->setText(taken.leftCountText());
    m_parts.setStatus(translated(addedToIgnoreListText));
    showIgnoredCount();
}

// "Dodaj własny wpis": any text but an empty one, unless an entry is the
// very same text.
void IgnoreListController::Button5Click()
{
    const QString text = Edit6->text();
    switch (ownEntryOutcome(ListaIgnorowania->rows(), text)) {
    case OwnEntryOutcome::Empty:
        m_parts.services.prompts.inform(translated(emptyOwnEntryText));
        return;
    case OwnEntryOutcome::Added:
        ListaIgnorowania->addRow(text);
        break;
    case OwnEntryOutcome::AlreadyListed:
        break;
    }
    showIgnoredCount();
}

// "Usuń": the focused entry only, whatever else is selected.
void IgnoreListController::Button10Click()
{
    const int row = ListaIgnorowania->currentRow();
    if (row >= 0)
        ListaIgnorowania->removeRow(row);
    showIgnoredCount();
}

// "Czyść listę": asks first; the file is written only at exit.
void IgnoreListController::Button14Click()
{
    if (m_parts.services.prompts.message(clearIgnoreListRequest()) == PromptButton::Yes)
        ListaIgnorowania->clear();
    showIgnoredCount();
}

// The ignore pass ("porownaj"), run at the end of every scan: drops every
// results row named in the ignore list, one row per entry.
void IgnoreListController::Button15Click()
{
    ListaPorownana.clear();
    m_parts.setStatusLine(QString());
    m_parts.setStatus(translated(ignorePassRunningText));
    ListaPorownana = m_parts.ListBox1->rows();

    const IgnorePassResult pass = ignorePass(ListaPorownana, ListaIgnorowania->rows(), &m_file.decoded());
    if (pass.kept.size() == ListaPorownana.size()) {
        // Nothing ignored: the rows stay as they are, in the state a refill
        // would leave them in (unchecked, none selected, none focused), and
        // a long list is not rebuilt for nothing at the end of every scan.
        for (int i = 0; i < m_parts.ListBox1->count(); ++i)
            m_parts.ListBox1->setCheckState(i, Qt::Unchecked);
        m_parts.ListBox1->clearSelection();
        m_parts.ListBox1->setCurrentRow(-1);
        m_parts.ListBox1->scrollToTop();
    } else {
        m_parts.ListBox1->rowsModel().replaceRows(pass.kept);  // every row unchecked
    }

    m_parts.Label48->setText(pass.ignoredCountText());
    ListaPorownana.clear();
    m_parts.Label50->setText(pass.foundCountText());
    m_parts.setStatus(translated(scanFinishedText));
    m_parts.setStatusLine(translated(ignorePassStatusLine));
}

}  // namespace miotelnik
