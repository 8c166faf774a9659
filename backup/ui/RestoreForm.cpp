// The restore window's controls and layout. Its handlers are in
// RestoreFormHandlers.cpp.

#include "platform/ui/Named.h"
#include "platform/Language.h"
#include "backup/ui/RestoreForm.h"

#include "platform/ui/ProgramFont.h"
#include "backup/ArchiveListModel.h"
#include "backup/RestoreTexts.h"
#include "backup/ui/FileBrowsers.h"
#include "backup/ui/RadioGroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace miotelnik {

namespace {

// Used for the read-only title and totals fields.
void blueText(QLineEdit* edit)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    edit->setPalette(p);
}

}  // namespace

TForm9::TForm9(Services services, QWidget* parent)
    : QDialog(parent), Backupfile1(&services.prompts, this), m_services(services)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(programFont());
    setWindowTitle(QCoreApplication::translate("Miotelnik", "Odzyskiwanie plików z kopii zapasowej"));
    setFixedSize(553, 508);

    Panel1 = named(new QWidget(this), "Panel1");
    Panel1->setGeometry(0, 0, 553, 508);

    // The creation panel is built last, so it stacks above the browser widgets it overlaps when
    // shown.
    buildBrowser();
    buildArchiveInfo();
    buildRestoreControls();
    buildCreationPanel();

    // The archive component's form values.
    Backupfile1.setObjectName(QStringLiteral("Backupfile1"));
    Backupfile1.setBackupMode(bmIncremental);  // also sets SetArchiveFlag
    Backupfile1.setCompressionLevel(clFastest);
    Backupfile1.setRestoreMode(rmAll);
    Backupfile1.setMaxSize(0);
    // Set after the backup mode, so this value holds whatever setBackupMode set.
    Backupfile1.setSetArchiveFlag(true);
    Backupfile1.setRestoreFullPath(false);
    Backupfile1.setSaveFileID(false);
    // The callback captures this; Backupfile1 is a member, so it never outlives the window.
    Backupfile1.OnProgress = [this](TBackupFile& sender, const QString& name, TPercentage percent, bool& go) {
        Backupfile1Progress(sender, name, percent, go);
    };
    // Long work keeps the windows alive: their buttons (cancel among them)
    // run between chunks.
    Backupfile1.MessagePump = [] { QCoreApplication::processEvents(); };

    // The browser starts at the process's current folder.
    const QString start = QDir::currentPath();
    // All three browser parts must point at the same place; the signal handlers keep them in step
    // afterwards.
    DriveComboBox1->showVolumeOf(start);
    DirectoryListBox1->setDirectory(start);
    FileListBox1->setDirectory(start);
}

TForm9::~TForm9() = default;

// Must run before Button2Click. Without it, the stamp and archive are empty and no progress window
// is shown because m_progress stays null.
void TForm9::attachWindows(BackupSource source, TForm7* progress)
{
    m_source = std::move(source);
    m_progress = progress;
}

void TForm9::showEvent(QShowEvent* event)
{
    // Only the first showing moves the browser; later showings keep wherever the user went.
    QDialog::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Only while the browser is still where it started and nothing is chosen.
    if (QDir(DirectoryListBox1->directory()) != QDir(QDir::currentPath()) || !FileListBox1->fileName().isEmpty())
        return;
    // Empty when attachWindows has not supplied a folder callback, in which case the browser stays
    // put.
    const QString folder = m_source.folder ? m_source.folder() : QString();
    // A missing path or a path to a plain file leaves the browser at its start.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    DriveComboBox1->showVolumeOf(folder);
    DirectoryListBox1->setDirectory(folder);
    FileListBox1->setDirectory(folder);
}

void TForm9::buildBrowser()
{
    DriveComboBox1 = named(new TDriveComboBox(Panel1), "DriveComboBox1");
    DriveComboBox1->setGeometry(8, 8, 262, 22);
    DirectoryListBox1 = named(new TDirectoryListBox(Panel1), "DirectoryListBox1");
    DirectoryListBox1->setGeometry(8, 34, 262, 128);
    DirectoryListBox1->setIconSize(QSize(16, 16));

    Label2 = named(new QLabel(QCoreApplication::translate("Miotelnik", "Dostępne pliki kopii zapasowych"), Panel1), "Label2");
    Label2->setGeometry(280, 8, 265, 16);
    // Only archives named FileBAK*.backup are listed.
    FileListBox1 = named(new TFileListBox(QStringLiteral("FileBAK*.backup"), Panel1), "FileListBox1");
    FileListBox1->setGeometry(280, 26, 265, 136);
    FileListBox1->setIconSize(QSize(16, 16));

    // A new drive sends both lists to its root.
    connect(DriveComboBox1, &TDriveComboBox::driveChanged, this, [this](const QString& root) {
        DirectoryListBox1->setDirectory(root);
        FileListBox1->setDirectory(root);
    });
    connect(DirectoryListBox1, &TDirectoryListBox::directoryChanged, this, [this](const QString& path) {
        FileListBox1->setDirectory(path);
        DriveComboBox1->showVolumeOf(path);
    });
    // Choosing an archive by mouse or keys; choosing the shown one again
    // changes nothing.
    connect(FileListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list empties or loses its current item; that must not read an
        // archive.
        if (row >= 0)
            FileListBox1Click();
    });
}

void TForm9::buildArchiveInfo()
{
    Label3 = named(new QLabel(QCoreApplication::translate("Miotelnik", "Data utworzenia kopii zapasowej:"), Panel1), "Label3");
    Label3->setGeometry(8, 166, 265, 16);
    Edit2 = named(new QLineEdit(Panel1), "Edit2");
    Edit2->setReadOnly(true);
    blueText(Edit2);
    Edit2->setGeometry(8, 182, 265, 22);
    // Routes Edit2's clicks to eventFilter, which shows or hides the creation panel.
    Edit2->installEventFilter(this);

    Label4 = named(new QLabel(QCoreApplication::translate("Miotelnik", "Informacje o plikach w kopii zapasowej:"), Panel1), "Label4");
    Label4->setGeometry(280, 166, 265, 16);
    Edit1 = named(new QLineEdit(Panel1), "Edit1");
    Edit1->setReadOnly(true);
    blueText(Edit1);
    Edit1->setGeometry(280, 182, 265, 22);

    // The list comes from a model read in the background: a list of
    // millions of files neither freezes the window nor fills the memory.
    MeFiles = named(new QListView(Panel1), "MeFiles");
    // Parented to the window, so it is deleted with it.
    fileList = new ArchiveListModel(this);
    MeFiles->setModel(fileList);
    MeFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Uniform heights let the view skip measuring each row, which matters for very long lists.
    MeFiles->setUniformItemSizes(true);
    MeFiles->setSelectionMode(QAbstractItemView::NoSelection);
    MeFiles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Read errors surface only here, once the background read ends.
    connect(fileList, &ArchiveListModel::finished, this, &TForm9::fileListRead);
    QPalette p = MeFiles->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    MeFiles->setPalette(p);
    MeFiles->setGeometry(8, 208, 537, 96);
}

void TForm9::buildRestoreControls()
{
    QStringList captions;
    // Caption order must match the indexes restoreModeForItem maps in Button3Click.
    for (const QString& caption : kRestoreModeCaptions)
        captions << translated(caption);
    rgRestoreMode = named(new RadioGroup(QCoreApplication::translate("Miotelnik", "Opcje odzyskiwania"), captions, Panel1), "rgRestoreMode");
    // Item 0 is chosen by default, so itemIndex does not return -1 before the user picks one.
    rgRestoreMode->setItemIndex(0);
    rgRestoreMode->setGeometry(8, 308, 300, 108);

    gbRestorepath = named(new QGroupBox(QCoreApplication::translate("Miotelnik", "Opcje odzyskiwania:"), Panel1), "gbRestorepath");
    gbRestorepath->setGeometry(8, 418, 537, 58);
    rbOrigpath = named(new QRadioButton(QCoreApplication::translate("Miotelnik", "Oryginalna lokalizacja (nadpisanie istniejących plików)"),
                                        gbRestorepath),
                       "rbOrigpath");
    rbOrigpath->setGeometry(8, 16, 520, 18);
    // Starting on the original location matches EdPath and CbFullPath being disabled below.
    rbOrigpath->setChecked(true);
    rbOtherPath = named(new QRadioButton(QCoreApplication::translate("Miotelnik", "Inna lokalizacja:"), gbRestorepath), "rbOtherPath");
    rbOtherPath->setGeometry(8, 36, 120, 18);
    EdPath = named(new QLineEdit(gbRestorepath), "EdPath");
    EdPath->setGeometry(130, 34, 260, 20);
    EdPath->setEnabled(false);
    CbFullPath = named(new QCheckBox(QCoreApplication::translate("Miotelnik", "Restore full path"), gbRestorepath), "CbFullPath");
    CbFullPath->setGeometry(400, 36, 130, 18);
    CbFullPath->setEnabled(false);
    // It is hidden but is still enabled by rbOrigpathClick. prepareDestination honours it only
    // when enabled and checked, and it starts unchecked.
    CbFullPath->hide();
    connect(rbOrigpath, &QRadioButton::clicked, this, &TForm9::rbOrigpathClick);
    // Both buttons share one handler that reads rbOtherPath. clicked does not fire on setChecked,
    // so programmatic changes do not run it.
    connect(rbOtherPath, &QRadioButton::clicked, this, &TForm9::rbOrigpathClick);

    Button3 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Odzyskaj pliki z wybranej kopii"), Panel1), "Button3");
    Button3->setGeometry(316, 314, 229, 28);
    Button6 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Anuluj odzyskiwanie"), Panel1), "Button6");
    Button6->setGeometry(316, 348, 229, 28);
    Button7 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Zamknij"), Panel1), "Button7");
    Button7->setGeometry(316, 382, 229, 28);
    connect(Button3, &QPushButton::clicked, this, &TForm9::Button3Click);
    // Shares BtnCancelClick with the creation panel's BtnCancel.
    connect(Button6, &QPushButton::clicked, this, &TForm9::BtnCancelClick);
    connect(Button7, &QPushButton::clicked, this, &TForm9::Button7Click);

    // The red instruction is later replaced by file names during progress and cleared at 100%.
    Label1 = named(new QLabel(translated(kRestoreInstruction), Panel1), "Label1");
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);
    Label1->setGeometry(8, 478, 537, 16);

    ProgressBar1 = named(new QProgressBar(Panel1), "ProgressBar1");
    // The range 0–100 matches the percentages Backupfile1Progress passes straight to setValue.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(0, 494, 553, 14);
}

void TForm9::buildCreationPanel()
{
    // The filled background hides the browser beneath when shown. Its height of 166 covers the
    // browser (which ends at y 162) but not Label3 at y 166.
    Panel3 = named(new QWidget(Panel1), "Panel3");
    Panel3->setGeometry(0, 0, 553, 166);
    Panel3->setAutoFillBackground(true);

    FileListBox = named(new QListWidget(Panel3), "FileListBox");
    FileListBox->setGeometry(8, 8, 200, 150);

    // Right of the list: the two commands, the two unused ones, and the
    // options (the four compression levels in two columns, so that no
    // radio button lies over another).
    Button2 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Tworzenie..."), Panel3), "Button2");
    Button2->setGeometry(216, 8, 160, 24);
    Button4 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Dodaj wszystko z folderu (nie korzystane)"), Panel3), "Button4");
    Button4->setGeometry(216, 36, 329, 24);
    Button5 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Kasowanie listy (nie korzystane)"), Panel3), "Button5");
    Button5->setGeometry(216, 64, 329, 24);
    BtnCancel = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Anulowanie"), Panel3), "BtnCancel");
    BtnCancel->setGeometry(385, 8, 160, 24);

    // The index is cast directly to TBackupMode in Button2Click, so caption order must follow the
    // enum. qMax turns -1 into 0.
    rgBackupMode = named(new RadioGroup(QCoreApplication::translate("Miotelnik", "Backup mode"), {QStringLiteral("bmAll"), QStringLiteral("bmIncremental")},
                                        Panel3),
                         "rgBackupMode");
    rgBackupMode->setItemIndex(0);
    rgBackupMode->setGeometry(216, 90, 120, 58);
    // With two columns, clFast and clDefault fill the first row and clMax and clNone the second;
    // the indexes 0–3 stay in list order for the TCompressionLevel cast.
    rgCompressionLevel = named(new RadioGroup(QCoreApplication::translate("Miotelnik", "Compression level"),
                                              {QStringLiteral("clFast"), QStringLiteral("clDefault"),
                                               QStringLiteral("clMax"), QStringLiteral("clNone")},
                                              Panel3, 2),
                               "rgCompressionLevel");
    rgCompressionLevel->setItemIndex(0);
    rgCompressionLevel->setGeometry(342, 90, 203, 58);
    CbSaveFileID = named(new QCheckBox(QStringLiteral("SaveFileID"), Panel3), "CbSaveFileID");
    // Button2Click reads this checkbox, so it overrides the constructor's setSaveFileID(false) at
    // backup time.
    CbSaveFileID->setChecked(true);
    CbSaveFileID->setGeometry(216, 148, 120, 18);

    // The lambda discards Button2Click's bool; a click has no caller that needs it.
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, &TForm9::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm9::Button5Click);
    connect(BtnCancel, &QPushButton::clicked, this, &TForm9::BtnCancelClick);
    // Hidden until Edit2 is double-clicked.
    Panel3->hide();
}

// Clicks on the title field: a single click hides the creation panel, a
// double click (which arrives after a press) shows it.
bool TForm9::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit2) {
        if (event->type() == QEvent::MouseButtonPress)
            Edit2Click();
        else if (event->type() == QEvent::MouseButtonDblClick) {
            Edit2Click();
            // Qt sends a press before the double click, so the panel is hidden first and then
            // shown and raised.
            Edit2DblClick();
        }
    }
    // The event is not consumed, so the line edit still handles the click (cursor, selection).
    return QDialog::eventFilter(watched, event);
}

}  // namespace miotelnik
