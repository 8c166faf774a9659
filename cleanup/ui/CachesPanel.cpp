// The cache catalogue's entries, their search and its results.

#include "cleanup/ui/CachesPanel.h"

#include "platform/Language.h"

#include "platform/ProfileLock.h"
#include "platform/ProgramLocale.h"
#include "platform/ui/Named.h"
#include "results/ui/CheckListBox.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace miotelnik {

namespace {

// Column numbers of ListViewCache. The header labels in the constructor and the texts written in
// showResults use these values, so their order must match the labels.
enum Column { Program, Files, Space, Remarks };

// Sizes are shown with one decimal in the traditional 1024-based units, through the program's
// locale rather than the system one.
QString spaceText(qint64 bytes)
{
    return programLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace

// m_entries is fetched once, depending on whether the program runs as root. Top-level row i of
// ListViewCache always stands for m_entries[i], and checkedEntries and showResults rely on that
// match.
CachesPanel::CachesPanel(const MainWindowParts& parts, std::function<bool()> busy, QObject* parent)
    : QObject(parent), m_parts(parts), m_busy(std::move(busy)), m_entries(offeredCacheEntries(runningAsRoot()))
{
    GroupBoxCache = named(new QGroupBox(QCoreApplication::translate("Miotelnik", "Pamięć podręczna programów i Kosz")),
                          "GroupBoxCache");
    QWidget* page = GroupBoxCache;
    LabelCache = named(new QLabel(QCoreApplication::translate(
                                      "Miotelnik", "Zaznacz pozycje i naciśnij "
                                                   "„Szukaj plików cache”: znalezione pliki trafią na listę "
                                                   "„Skanowanie...”, gdzie można je usunąć, skopiować lub zignorować. "
                                                   "Usuwane są tylko pliki, foldery zostają."),
                                  page),
                       "LabelCache");
    LabelCache->setWordWrap(true);

    ListViewCache = named(new QTreeWidget(page), "ListViewCache");
    ListViewCache->setRootIsDecorated(false);
    ListViewCache->setHeaderLabels({QCoreApplication::translate("Miotelnik", "Program"),
                                    QCoreApplication::translate("Miotelnik", "Plików"),
                                    QCoreApplication::translate("Miotelnik", "Zwolni"),
                                    QCoreApplication::translate("Miotelnik", "Uwagi")});
    // These bases only shape the folder texts in the tool tips. The search reads the environment
    // again when it starts.
    const CacheBases bases = CacheBases::fromEnvironment();
    for (const CacheEntry* entry : m_entries) {
        auto* item = new QTreeWidgetItem(ListViewCache);
        item->setText(Program, entry->applicationText(currentLanguage()));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Program, entry->onByDefault ? Qt::Checked : Qt::Unchecked);
        QStringList folders;
        // entry->folders is read up to its first null pointer, so shorter entries can end early.
        for (const char* folder : entry->folders) {
            if (!folder)
                break;
            const CacheFolderPattern pattern = splitFolder(folder, bases);
            // A base of "/" becomes empty so the join gives no double slash: base "/" with
            // components {var, cache} gives "/var/cache".
            folders.append((pattern.base == u"/" ? QString() : pattern.base) + QLatin1Char('/')
                           + pattern.components.join(QLatin1Char('/')));
        }
        item->setToolTip(Program, entry->descriptionText(currentLanguage()) + QStringLiteral("\n\n") + folders.join(u'\n'));
        item->setTextAlignment(Files, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(Space, Qt::AlignRight | Qt::AlignVCenter);
    }
    ListViewCache->header()->setSectionResizeMode(Program, QHeaderView::ResizeToContents);
    ListViewCache->header()->setSectionResizeMode(Remarks, QHeaderView::Stretch);
    // Every entry in sight: the page around it scrolls, the list does not.
    ListViewCache->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListViewCache->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height falls back to 20 when there are no rows or the hint is 0. The list is fixed at
    // header plus all rows plus 6, so with a 24-pixel header and 10 rows of 20 it is 230.
    const int rowHeight = ListViewCache->sizeHintForRow(0) > 0 ? ListViewCache->sizeHintForRow(0) : 20;
    ListViewCache->setFixedHeight(ListViewCache->header()->sizeHint().height() + rowHeight * int(m_entries.size()) + 6);

    ButtonCacheScan = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Szukaj plików cache"), page),
                            "ButtonCacheScan");
    ButtonCacheScan->setAutoDefault(false);
    ButtonCacheScan->setToolTip(QCoreApplication::translate(
        "Miotelnik", "Szuka plików zaznaczonych pozycji i pokazuje, ile miejsca zwolni każda z nich. "
                     "Pamięć podręczna uruchomionej przeglądarki jest pomijana."));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(LabelCache);
    layout->addWidget(ListViewCache, 1);
    layout->addWidget(ButtonCacheScan, 0, Qt::AlignLeft);

    connect(ButtonCacheScan, &QPushButton::clicked, this, &CachesPanel::ButtonCacheScanClick);
}

// The stop flag is set and the thread is waited for, so the scan is not left running once the
// panel is destroyed.
CachesPanel::~CachesPanel()
{
    if (m_worker) {
        m_stop->store(true);
        m_worker->wait();
    }
}

// Walks the top-level items by index, so entries come back in row order, matched to m_entries by
// position.
std::vector<const CacheEntry*> CachesPanel::checkedEntries() const
{
    std::vector<const CacheEntry*> checked;
    for (int i = 0; i < ListViewCache->topLevelItemCount(); ++i)
        if (ListViewCache->topLevelItem(i)->checkState(Program) == Qt::Checked)
            checked.push_back(m_entries[size_t(i)]);
    return checked;
}

void CachesPanel::ButtonCacheScanClick()
{
    // A non-null m_worker means a search is running, so a second click does nothing.
    if (m_worker)
        return;
    if (m_busy && m_busy()) {
        m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Poczekaj na koniec skanowania."));
        return;
    }
    const std::vector<const CacheEntry*> chosen = checkedEntries();
    if (chosen.empty()) {
        m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Nie zaznaczono żadnej pozycji."));
        return;
    }
    m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Szukam plików cache..."));
    ButtonCacheScan->setEnabled(false);

    // The walk runs on a thread of its own; its findings come back whole.
    auto results = std::make_shared<std::vector<CacheEntryScan>>();
    m_stop = std::make_shared<std::atomic_bool>(false);
    const CacheBases bases = CacheBases::fromEnvironment();
    // chosen and bases are captured by copy. The stop flag is shared so the destructor can end the
    // walk.
    m_worker = QThread::create([results, chosen, bases, stop = m_stop] {
        CacheScanControl control;
        control.stopped = [stop] { return stop->load(); };
        *results = scanCaches(chosen, bases, control);
    });
    // With `this` as context, the handler runs on the panel's thread. It clears m_worker first, so
    // searchRunning is false and the button is enabled again before the rows are shown.
    connect(m_worker, &QThread::finished, this, [this, results] {
        m_worker->deleteLater();
        m_worker = nullptr;
        ButtonCacheScan->setEnabled(true);
        showResults(*results);
    });
    m_worker->start();
}

void CachesPanel::showResults(const std::vector<CacheEntryScan>& scans)
{
    qsizetype count = 0;
    qint64 bytes = 0;
    ResultsModel& rows = m_parts.ListBox1->rowsModel();
    for (int i = 0; i < ListViewCache->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListViewCache->topLevelItem(i);
        const auto scan = std::find_if(scans.begin(), scans.end(),
                                       [&](const CacheEntryScan& s) { return s.entry == m_entries[size_t(i)]; });
        // An entry with no scan (unchecked this time) gets its columns cleared, so numbers from an
        // earlier search do not stay.
        if (scan == scans.end()) {
            for (int column : {Files, Space, Remarks})
                item->setText(column, QString());
            continue;
        }
        item->setText(Files, programLocale().toString(qlonglong(scan->files.size())));
        item->setText(Space, spaceText(scan->bytes));
        const QStringList remarks = scan->skipped + scan->unreadable;
        // When an entry has both kinds of remark, the skipped one is the text shown. The tool tip
        // lists every skipped and unreadable item.
        item->setText(Remarks, remarks.isEmpty() ? QString()
                                                 : !scan->skipped.isEmpty()
                                                       ? QCoreApplication::translate("Miotelnik", "Pominięto: program jest uruchomiony")
                                                       : QCoreApplication::translate("Miotelnik", "Nie wszystko dało się odczytać"));
        item->setToolTip(Remarks, remarks.join(u'\n'));
        // Each file keeps its anchor and identity as the walk saw them. They are added one by one
        // and committed together by flushFound after the loop.
        for (const CacheFile& file : scan->files)
            rows.addFound(file.path, FoundFileOrigin{file.anchor, file.identity});
        count += qsizetype(scan->files.size());
        bytes += scan->bytes;
    }
    rows.flushFound();
    // The ignore pass goes first: its end text would cover the count.
    emit cacheSearchEnded();
    m_parts.Label11->setText(QCoreApplication::translate("Miotelnik", "Znalazłem: "));
    // Label50 shows the list's whole row count, while the status line gives `count`, the files of
    // this search alone.
    m_parts.Label50->setText(fileCountText(m_parts.ListBox1->count()));
    // %n picks the plural form from count, and the total size follows in parentheses.
    m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Znaleziono %n plików cache", nullptr, int(count))
                      + QStringLiteral(" (%1)").arg(spaceText(bytes)));
}

}  // namespace miotelnik
