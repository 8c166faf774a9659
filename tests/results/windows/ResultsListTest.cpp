// The results list on the main window: the assessment of the focused row
// (click, keyboard, what it writes on both windows, the sound), the details
// window, select all, sort and clear.

#include "tests/cleanup/windows/WindowFixture.h"

#include "platform/UserDateTime.h"
#include "platform/DosDateTime.h"

#include <QAction>
#include <QFileInfo>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Runs the main window's results list through WindowFixture on real files: the focused row is
// assessed by a click, by keys or by a double click, and the test reads what that writes on the
// main window, the details window, the status line and the scripted sound. Assessments are
// triggered by assess(), or by real key and mouse events once the window is exposed. Visible alert
// images are read through shownAlert and sounds are counted through alerts. Select all, sorting
// and clearing are checked the same way, including which of them leave the details window as it
// was.
QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

class ResultsList : public WindowFixture {
protected:
    void assess(int row)
    {
        // The program moves the focus and then sends the click, which is what starts an
        // assessment.
        form->ListBox1->setCurrentRow(row);
        form->results->ListBox1Click();
    }

    // The visible alert image of a window, by name; empty when none is.
    static QString shownAlert(const QWidget* window)
    {
        // isHidden is used instead of isVisible so the check works while the window itself is not
        // on screen. Names of all unhidden images are joined, so a result equal to one name means
        // exactly one image is shown.
        QString shown;
        for (const char* name : {"Alert_Niski", "Alert_Sredni", "Alert_Wysoki"})
            if (!window->findChild<QLabel*>(QString::fromLatin1(name))->isHidden())
                shown += QString::fromLatin1(name);
        return shown;
    }

    // Each assessment that sounds the alert adds one entry.
    size_t alerts() const { return seams.sound.played.size(); }
};

}  // namespace

TEST_F(ResultsList, DetailsFieldsShowAFixedDashUntilTheFirstAssessment)
{
    for (QLabel* label : {details->Label9, details->Label10, details->Label11, details->Label12, details->Label13,
                          details->Label14, details->Label15, details->Label16})
        EXPECT_EQ(label->text(), QStringLiteral("-")) << label->objectName().toStdString();
}

TEST_F(ResultsList, AnAssessmentFillsBothWindowsAndTheStatusLine)
{
    const QString path = makeFile(QStringLiteral("raport.tmp"), 700'000);
    list({path});

    assess(0);

    // The expected time goes through the same DOS date-time conversion, which keeps only even
    // seconds, so it matches what the window shows.
    const QDateTime modified = fromDosDateTime(*fileDosDateTime(path));
    const QString when = userShortDate(modified.date()) + QStringLiteral(",  ") + userLongTime(modified.time());
    EXPECT_EQ(details->Label9->text(), QStringLiteral("raport.tmp"));
    EXPECT_EQ(details->Label10->text(), QStringLiteral(".tmp"));
    // 700000 / 1024 is about 683.6, shown as 683 KB.
    EXPECT_EQ(details->Label11->text(), QStringLiteral("700000 bajtów,  683 KB"));
    EXPECT_EQ(details->Label12->text(), path);
    EXPECT_EQ(details->Label13->text(),
              QStringLiteral("Plik jest z przedziału 600KB - 1,5MB i klasyfikuje się do zwrócenia uwagi"));
    EXPECT_EQ(details->Label14->text(), QStringLiteral("Średnie"));
    EXPECT_EQ(textColour(details->Label14), QColor(143, 105, 24));
    EXPECT_TRUE(details->Label14->font().bold());
    EXPECT_EQ(details->Label15->text(), when);
    EXPECT_NE(details->Label16->text(), QStringLiteral("-"));

    EXPECT_EQ(form->Label12->text(), QStringLiteral("Zaznaczono plik do usunięcia"));
    EXPECT_EQ(form->Edit3, path);
    EXPECT_EQ(form->LabelAlerty->text(), QStringLiteral("Średni"));
    EXPECT_EQ(textColour(form->LabelAlerty), QColor(143, 105, 24));
    EXPECT_EQ(shownAlert(form.get()), QStringLiteral("Alert_Sredni"));
    EXPECT_EQ(shownAlert(details.get()), QStringLiteral("Alert_Sredni"));
    EXPECT_EQ(form->statusLine(), QStringLiteral("Plik: raport.tmp    Rozmiar: 683 KB (700000 b)    Dane modyfikacji: ")
                                      + when + QStringLiteral("    Ryzyko: Średnie"));
    // One assessment at the middle level plays one alert sound.
    EXPECT_EQ(seams.sound.played, std::vector<SoundId>{SoundId::Alert});
}

// Every level but the lowest sounds the alert, once per assessment, also for
// the same row again; the images and the comment colour follow each file.
TEST_F(ResultsList, EachAssessmentReplacesTheLastOne)
{
    const QString high = makeFile(QStringLiteral("duzy.tmp"), 8'000'000);
    const QString low = makeFile(QStringLiteral("maly.tmp"), 100);
    const QString between = makeFile(QStringLiteral("granica.tmp"), 650'000);
    list({high, low, between});
    const QColor windowText = details->palette().color(QPalette::WindowText);

    assess(0);
    EXPECT_EQ(details->Label14->text(), QStringLiteral("Wysokie"));
    EXPECT_EQ(textColour(details->Label13), QColor(0, 0, 255));
    EXPECT_EQ(shownAlert(form.get()), QStringLiteral("Alert_Wysoki"));
    EXPECT_EQ(form->LabelAlerty->text(), QStringLiteral("Wysoki !"));
    EXPECT_EQ(alerts(), 1u);
    // Assessing the same row again sounds again: the count goes from 1 to 2.
    assess(0);
    EXPECT_EQ(alerts(), 2u);

    assess(1);
    EXPECT_EQ(details->Label14->text(), QStringLiteral("Niskie"));
    // The lowest level plays no sound and has no comment; the comment falls back to "-" in the
    // window's own text colour.
    EXPECT_EQ(details->Label13->text(), QStringLiteral("-"));
    EXPECT_EQ(textColour(details->Label13), windowText);  // never a stale blue
    EXPECT_EQ(shownAlert(form.get()), QStringLiteral("Alert_Niski"));
    EXPECT_EQ(shownAlert(details.get()), QStringLiteral("Alert_Niski"));
    EXPECT_EQ(alerts(), 2u);

    assess(0);
    // Assessed straight after the high file, the boundary file is rated "Niskie" all the same.
    assess(2);  // between two ranges: the lower level, never the last file's rating
    EXPECT_EQ(details->Label9->text(), QStringLiteral("granica.tmp"));
    EXPECT_EQ(details->Label14->text(), QStringLiteral("Niskie"));
    EXPECT_TRUE(form->statusLine().endsWith(QStringLiteral("Ryzyko: Niskie")));
}

// A row whose file is gone says so: nothing of the file assessed before
// stays on show.
TEST_F(ResultsList, ARowWhoseFileIsGoneShowsItIsGone)
{
    const QString kept = makeFile(QStringLiteral("a.tmp"), 7'500'000);
    const QString gone = makeFile(QStringLiteral("b.tmp"), 10);
    list({kept, gone});
    assess(0);
    // The file is removed after the list is filled, so the row stays but its file is gone when it
    // is assessed.
    QFile::remove(gone);

    assess(1);

    EXPECT_EQ(details->Label9->text(), QStringLiteral("b.tmp"));
    EXPECT_EQ(details->Label13->text(), QStringLiteral("Plik już nie istnieje"));
    EXPECT_EQ(details->Label14->text(), QStringLiteral("-"));
    EXPECT_EQ(form->Edit3, gone);
    EXPECT_EQ(form->statusLine(), QStringLiteral("Plik już nie istnieje: ") + gone);
    EXPECT_EQ(shownAlert(form.get()), QString());
    EXPECT_EQ(shownAlert(details.get()), QString());
    EXPECT_EQ(form->LabelAlerty->text(), QStringLiteral("Brak pliku"));
    // No assessment is kept for a missing file, and no sound is played: only the first
    // assessment's one remains.
    EXPECT_FALSE(form->results->lastAssessment().has_value());
    EXPECT_EQ(alerts(), 1u);
}

TEST_F(ResultsList, KeyboardMovesAreAssessedAndMovesByTheProgramAreNot)
{
    const QString first = makeFile(QStringLiteral("a.tmp"), 10);
    const QString second = makeFile(QStringLiteral("b.tmp"), 2'000'000);
    const QString third = makeFile(QStringLiteral("c.tmp"), 10);
    list({first, second, third});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->ListBox1->setFocus();
    // A focus set by the program leaves Edit3 empty, so no assessment took place.
    form->ListBox1->setCurrentRow(0);
    EXPECT_EQ(form->Edit3, QString());  // set by the program: not assessed

    QTest::keyClick(form->ListBox1, Qt::Key_Down);
    EXPECT_EQ(form->Edit3, second);
    EXPECT_EQ(details->Label14->text(), QStringLiteral("Podwyższone"));
    // The 2,000,000-byte file rates "Podwyższone" and sounds once. End then reaches the small
    // third file, which adds no sound.
    EXPECT_EQ(alerts(), 1u);

    QTest::keyClick(form->ListBox1, Qt::Key_End);
    EXPECT_EQ(form->Edit3, third);

    // A click on a row assesses it once.
    QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {},
                      form->ListBox1->rowRect(1).center());
    // The click on the middle row assesses it once, making the second sound.
    EXPECT_EQ(form->Edit3, second);
    EXPECT_EQ(alerts(), 2u);

    // Removing the focused row moves the focus without an assessment.
    form->ListBox1->removeRow(1);
    // Edit3 still holds the removed row's path, which shows that the move of focus did not assess
    // the next row.
    EXPECT_EQ(form->Edit3, second);
    EXPECT_EQ(alerts(), 2u);
}

TEST_F(ResultsList, DoubleClickAssessesThenOpensTheDetailsWindow)
{
    const QString path = makeFile(QStringLiteral("a.tmp"), 10);
    list({makeFile(QStringLiteral("b.tmp"), 10), path});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    // A double click as the window system delivers it: press, release,
    // double click, release.
    const QPoint at = form->ListBox1->rowRect(1).center();
    QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form->ListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(form->ListBox1->viewport(), Qt::LeftButton, {}, at);

    EXPECT_EQ(form->Edit3, path);
    EXPECT_EQ(details->Label12->text(), path);
    // The double click opens the details window modally just once, and modalWindows records it.
    EXPECT_EQ(modalWindows, std::vector<QDialog*>{details.get()});

    form->Szczegyobiektu1->trigger();
    // Triggering the details action again opens a second modal window.
    EXPECT_EQ(modalWindows.size(), 2u);
}

// The check mark is the user's: a click on it sets and clears it in the
// model, for that row only.
TEST_F(ResultsList, AClickOnTheCheckBoxTogglesTheMark)
{
    list({makeFile(QStringLiteral("a.tmp"), 10), makeFile(QStringLiteral("b.tmp"), 10)});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QStyleOptionViewItem option;
    option.initFrom(form->ListBox1);
    option.rect = form->ListBox1->rowRect(1);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    // The check box position is taken from the list's own style, so the click hits it whatever
    // style is in use.
    const QPoint box = form->ListBox1->style()
                           ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, form->ListBox1)
                           .center();
    QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(form->ListBox1->checkState(1), Qt::Checked);
    EXPECT_EQ(form->ListBox1->checkState(0), Qt::Unchecked);
    QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(form->ListBox1->checkState(1), Qt::Unchecked);
}

TEST_F(ResultsList, SelectAllSelectsEveryRowAndHidesTheAlert)
{
    list(makeFiles(3, 8'000'000));
    assess(1);

    form->Zaznaczwszystko1->trigger();

    EXPECT_EQ(int(form->ListBox1->selectedRows().size()), 3);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Zaznaczono wszystkie pliki"));
    EXPECT_EQ(shownAlert(form.get()), QString());
    EXPECT_EQ(form->LabelAlerty->text(), QStringLiteral("-"));
    // Select all hides only the main window's alert and sets its label to "-"; the details window
    // still shows the last assessment's image.
    EXPECT_EQ(shownAlert(details.get()), QStringLiteral("Alert_Wysoki"));  // the details window keeps its own
}

TEST_F(ResultsList, SortingIsOneWayAndLaterRowsGoToTheirPlace)
{
    list({QStringLiteral("/d/beta.tmp"), QStringLiteral("/d/Alfa.tmp"), QStringLiteral("/d/gamma.tmp"),
          QStringLiteral("/d/ALFA.bak")});
    // The check mark is put on gamma so its move during sorting can be followed.
    form->ListBox1->setCheckState(2, Qt::Checked);  // gamma
    EXPECT_FALSE(form->ListBox1->rowsModel().isSorted());

    form->Sortujlist1->trigger();

    EXPECT_TRUE(form->ListBox1->rowsModel().isSorted());
    // Case is ignored in the comparison, so "ALFA.bak" sorts before "Alfa.tmp" and "beta" comes
    // after both; gamma's mark moves with it to index 3.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("/d/ALFA.bak"), QStringLiteral("/d/Alfa.tmp"),
                                   QStringLiteral("/d/beta.tmp"), QStringLiteral("/d/gamma.tmp")}));
    EXPECT_EQ(form->ListBox1->checkState(3), Qt::Checked);
    EXPECT_EQ(form->ListBox1->checkState(0), Qt::Unchecked);
    EXPECT_EQ(form->LabelAlerty->text(), QStringLiteral("-"));

    form->results->addResultRow(QStringLiteral("/d/Beta.bak"));
    form->results->addResultRow(QStringLiteral("/d/zeta.tmp"));
    form->results->addResultRow(QStringLiteral("/d/a.tmp"));
    // Once sorted, each new row goes to its sorted place and not to the end; "a.tmp" lands first
    // because "." sorts before "l".
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("/d/a.tmp"), QStringLiteral("/d/ALFA.bak"),
                                   QStringLiteral("/d/Alfa.tmp"), QStringLiteral("/d/Beta.bak"),
                                   QStringLiteral("/d/beta.tmp"), QStringLiteral("/d/gamma.tmp"),
                                   QStringLiteral("/d/zeta.tmp")}));

    form->results->Wyczylist1Click();
    form->results->addResultRow(QStringLiteral("/d/b"));
    form->results->addResultRow(QStringLiteral("/d/a"));
    // The list stays sorted after it is cleared, so later rows still go into order.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("/d/a"), QStringLiteral("/d/b")}));
}

TEST_F(ResultsList, ClearingEmptiesTheListButKeepsTheDetails)
{
    const QString path = makeFile(QStringLiteral("a.tmp"), 2'000'000);
    list({path, makeFile(QStringLiteral("b.tmp"))});
    assess(0);
    // Non-zero counts are set by hand so the reset to "0 plików" can be seen.
    form->Label48->setText(QStringLiteral("3 plików"));
    form->Label50->setText(QStringLiteral("2 plików"));
    const QString status = form->statusLine();

    form->Wyczylist1->trigger();

    EXPECT_EQ(form->ListBox1->count(), 0);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Odświeżono listę"));
    EXPECT_EQ(form->Label48->text(), QStringLiteral("0 plików"));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("0 plików"));
    EXPECT_EQ(shownAlert(form.get()), QString());
    EXPECT_EQ(form->LabelAlerty->text(), QStringLiteral("-"));
    EXPECT_EQ(details->Label12->text(), path);
    // Clearing leaves the details window and the status line as they were after the last
    // assessment.
    EXPECT_EQ(form->statusLine(), status);

    // With no rows there is nothing to assess, and the status line is left as it was.
    form->results->ListBox1Click();  // no rows: nothing happens
    EXPECT_EQ(form->statusLine(), status);
}
