// Pictures of every tab of the main window and of every other window, in
// Polish and in English, for the documentation and for looking at what a
// user sees. Run on purpose only, from the source folder:
//   MIOTELNIK_SCREENSHOT_DIR=$PWD/doc/screenshots xvfb-run -a -s "-screen 0 1600x1000x24"
//     build/tests/test_app_windows --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'

#include "app/ui/ProgramWindows.h"
#include "backup/ui/ProgressForm.h"
#include "backup/ui/RestoreForm.h"
#include "results/ui/CheckListBox.h"
#include "results/ui/DetailsForm.h"
#include "results/ui/FullListForm.h"
#include "results/ui/GoToLocationForm.h"
#include "support/InLanguage.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace miotelnik;

namespace {

struct Language {
    miotelnik::Language language;
    const char* prefix;  // of the picture names
};

void shootAll(const QString& folder, const Language& l)
{
    test::InLanguage inLanguage(l.language);
    test::ScriptedServices seams;
    ProgramWindows windows(seams.services());
    TSearchForm& main = windows.SearchForm;
    auto save = [&](QWidget& widget, const char* name) {
        QApplication::processEvents();
        const QString file = folder + QStringLiteral("/%1%2.png").arg(QString::fromLatin1(l.prefix), QString::fromLatin1(name));
        EXPECT_TRUE(widget.grab().save(file)) << name;
    };
    // Modal windows are shown, pictured and closed instead of run.
    const char* modalName = "";
    main.runModal = [&](QDialog& dialog) {
        dialog.show();
        save(dialog, modalName);
        dialog.close();
        return 0;
    };

    // Files as a scan would have found them; the fifth is assessed, and
    // the last one is empty (its comment is the longest).
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Downloads"));
    const QString dir = home.filePath(QStringLiteral("Downloads"));
    const char* names[] = {"setup.log", "report.bak", "notes.txt~", "~$budget.xlsx", "video.mp4.part",
                           "core", "thumbs.db", "draft.old", "install.tmp", "zażółć.tmp"};
    qint64 size = 1800;
    for (const char* name : names) {
        QFile file(dir + u'/' + QString::fromUtf8(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(std::string_view(name) == "zażółć.tmp" ? 0 : size, 'x'));
        size = size * 3 + 700;
        main.ListBox1->addRow(file.fileName());
    }
    main.show();
    // The folder tree brings the home folder into view once its rows settle.
    QTest::qWait(500);
    main.ListBox1->setCurrentRow(4);
    main.results->ListBox1Click();
    QApplication::processEvents();

    const std::pair<QWidget*, const char*> tabs[] = {
        {main.TabSheet1, "scan"},        {main.TabSheet3, "file-types"},  {main.TabSheet4, "format-descriptions"},
        {main.TabSheet6, "restore-tab"}, {main.TabSheet7, "ignore-list"}, {main.TabSheet2, "settings"},
        {main.TabSheet5, "about"},
    };
    for (const auto& [tab, name] : tabs) {
        main.PageControl->setCurrentWidget(tab);
        // The Polish scan tab is the software centre's main picture.
        save(main, tab == main.TabSheet1 && l.language == miotelnik::Language::Polish ? "main-window" : name);
    }
    main.PageControl->setCurrentWidget(main.TabSheet1);

    modalName = "details-window";
    main.results->Szczegyobiektu1Click();
    main.ListBox1->setCurrentRow(9);
    main.results->ListBox1Click();
    modalName = "details-window-empty-file";
    main.results->Szczegyobiektu1Click();

    windows.Form1.show();
    save(windows.Form1, "full-list-window");
    windows.Form1.close();
    windows.Form5.show();
    save(windows.Form5, "go-to-location-window");
    windows.Form5.close();
    windows.Form7.show();
    save(windows.Form7, "progress-window");
    windows.Form7.close();
    windows.Form9.show();
    save(windows.Form9, "restore-window");
    windows.Form9.Panel3->show();
    save(windows.Form9, "backup-creation-panel");
    windows.Form9.Panel3->hide();
    windows.Form9.close();

    for (QAction* action : main.findChildren<QAction*>()) {
        if (action->objectName() == u"CofnijCzyszczenie1") {
            modalName = "undo-window";
            action->trigger();
        }
    }
    main.hide();
}

}  // namespace

TEST(Screenshots, DISABLED_EveryWindowInBothLanguages)
{
    const QString folder = qEnvironmentVariable("MIOTELNIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "MIOTELNIK_SCREENSHOT_DIR not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    shootAll(folder, {miotelnik::Language::Polish, ""});
    shootAll(folder, {miotelnik::Language::English, "english-"});
}
