// Pictures of every tab of the main window, and of the details window, in
// English for the documentation. Run on purpose only, from the source folder:
//   MIOTELNIK_SCREENSHOT_DIR=$PWD/doc/screenshots xvfb-run -a -s "-screen 0 1280x1024x24"
//     build/tests/test_app_windows --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'

#include "results/ui/CheckListBox.h"
#include "app/ui/ProgramWindows.h"
#include "support/InLanguage.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace miotelnik;

TEST(Screenshots, DISABLED_MainWindowTabsInEnglish)
{
    const QString folder = qEnvironmentVariable("MIOTELNIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "MIOTELNIK_SCREENSHOT_DIR not set";
    ASSERT_TRUE(QDir().mkpath(folder));

    test::InEnglish english;
    test::ScriptedServices seams;
    ProgramWindows windows(seams.services());
    TSearchForm& main = windows.SearchForm;

    // Files as a scan would have found them; the fifth is assessed.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Downloads"));
    const QString dir = home.filePath(QStringLiteral("Downloads"));
    const char* names[] = {"setup.log", "report.bak", "notes.txt~", "~$budget.xlsx", "video.mp4.part",
                           "core", "thumbs.db", "draft.old", "install.tmp", "cache.tmp"};
    qint64 size = 1800;
    for (const char* name : names) {
        QFile file(dir + u'/' + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        size = size * 3 + 700;
        main.ListBox1->addRow(file.fileName());
    }
    main.show();
    main.ListBox1->setCurrentRow(4);
    main.results->ListBox1Click();
    QApplication::processEvents();

    const std::pair<QWidget*, const char*> tabs[] = {
        {main.TabSheet1, "english-scan"},          {main.TabSheet3, "english-file-types"},
        {main.TabSheet4, "english-format-descriptions"}, {main.TabSheet6, "english-restore"},
        {main.TabSheet7, "english-ignore-list"},   {main.TabSheet2, "english-settings"},
        {main.TabSheet5, "english-about"},
    };
    for (const auto& [tab, name] : tabs) {
        main.PageControl->setCurrentWidget(tab);
        QApplication::processEvents();
        EXPECT_TRUE(main.grab().save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(name)))) << name;
    }

    main.PageControl->setCurrentWidget(main.TabSheet1);
    main.results->Szczegyobiektu1Click();
    QApplication::processEvents();
    EXPECT_TRUE(windows.Form8.grab().save(folder + QStringLiteral("/english-details-window.png")));
    windows.Form8.close();
    main.hide();
}
