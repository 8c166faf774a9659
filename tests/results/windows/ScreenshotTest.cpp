// Pictures of the details window and the "Opisy formatów" tab for the
// documentation. Run on purpose only, from the source folder:
//   MIOTELNIK_SCREENSHOT_DIR=$PWD/doc/screenshots xvfb-run -a -s "-screen 0 1280x1024x24"
//     build/tests/test_results_windows --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'

#include "results/ui/CheckListBox.h"
#include "app/ui/ProgramWindows.h"
#include "results/RiskAssessment.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTabWidget>

using namespace miotelnik;

TEST(Screenshots, DISABLED_DetailsWindowAndFormatDescriptions)
{
    const QString folder = qEnvironmentVariable("MIOTELNIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "MIOTELNIK_SCREENSHOT_DIR not set";
    ASSERT_TRUE(QDir().mkpath(folder));

    test::ScriptedServices seams;
    ProgramWindows windows(seams.services());
    TSearchForm& main = windows.SearchForm;

    // A file as a user would have it; the assessment works on what the file
    // system said about it, so the file need not be made.
    const QString dir = "/home/ania/Pobrane";
    const QString path = dir + "/zażółć_gęślą.tmp";
    for (int i = 1; i <= 12; ++i)
        main.ListBox1->addRow(i == 5 ? path : QStringLiteral("%1/plik%2.tmp").arg(dir).arg(i));
    main.ListBox1->setCurrentRow(4);

    FileFacts facts;
    facts.path = path;
    facts.name = "zażółć_gęślą.tmp";
    facts.size = 700000;
    facts.modified = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6));
    facts.attributes = 0x80;
    windows.Form8.showAssessment(assessRisk(facts, QLocale(QLocale::Polish, QLocale::Poland)));
    main.results->Szczegyobiektu1Click();
    EXPECT_TRUE(windows.Form8.grab().save(folder + "/details-window.png"));
    windows.Form8.close();

    main.show();
    main.ListBox1->setCheckState(2, Qt::Checked);
    main.ListBox1->setRowSelected(7, true);
    main.PageControl->setCurrentWidget(main.TabSheet1);
    EXPECT_TRUE(main.grab().save(folder + "/results-list.png"));
    main.PageControl->setCurrentWidget(main.TabSheet4);
    EXPECT_TRUE(main.grab().save(folder + "/format-descriptions.png"));

    for (const char* entry : {"/home/ania/Pobrane/instalator.log", "/home/ania/.cache/ważny.tmp"})
        main.ignoreList->ListaIgnorowania->addRow(QString::fromUtf8(entry));
    main.ignoreList->Label_Ignorowan->setText("2");
    main.PageControl->setCurrentWidget(main.TabSheet7);
    EXPECT_TRUE(main.grab().save(folder + "/ignore-list.png"));
    main.hide();
}
