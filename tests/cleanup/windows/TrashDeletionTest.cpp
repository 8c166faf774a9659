// "Przenoś usuwane pliki do Kosza": stored with the other switches, off by
// default; when on, the window's delete commands move files into the home
// trash, say so in the status line and the log, and count them as deleted.

#include "tests/cleanup/windows/WindowFixture.h"

#include "app/SettingsSchema.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

class TrashDeletion : public WindowFixture {
protected:
    TrashDeletion() { storeDeletedCount(QStringLiteral("10")); }

    static QString trashed(const QString& name)
    {
        return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/Trash/files/" + name;
    }
};

}  // namespace

TEST_F(TrashDeletion, TheSwitchIsOffByDefaultAndStoredWithTheOthers)
{
    EXPECT_FALSE(form->settingsTab->CheckBoxKosz->isChecked());
    EXPECT_EQ(form->settingsTab->CheckBoxKosz->text(), QStringLiteral("Przenoś usuwane pliki do Kosza"));
    EXPECT_EQ(form->settingsTab->CheckBoxKosz->parentWidget()->objectName(), QStringLiteral("GroupBoxPozostale"));
    // The caption fits the group box with room for its margins, and the
    // group box holds all its rows.
    QWidget* group = form->settingsTab->CheckBoxKosz->parentWidget();
    EXPECT_LE(form->settingsTab->CheckBoxKosz->sizeHint().width() + 24, group->width());
    EXPECT_LE(group->layout()->minimumSize().height(), group->height());
    form->show();
    EXPECT_LE(group->geometry().bottom(), group->parentWidget()->height());

    form->settingsTab->CheckBoxKosz->click();
    form->settingsTab->Button8->click();
    EXPECT_EQ(RegistryHive().readString(settings::kSwitchKey, QStringLiteral("PrzenosDoKosza")).value,
              QStringLiteral("1"));
    form->settingsTab->CheckBoxKosz->click();
    form->settingsTab->Button8->click();
    EXPECT_EQ(RegistryHive().readString(settings::kSwitchKey, QStringLiteral("PrzenosDoKosza")).value,
              QStringLiteral("0"));
}

TEST_F(TrashDeletion, DeleteCommandsMoveFilesIntoTheTrashWhenItIsOn)
{
    form->settingsTab->CheckBoxKosz->setChecked(true);
    const QStringList files = makeFiles(3);
    list(files);
    focus(0);

    form->deletion->btnUsunClick();

    EXPECT_FALSE(QFile::exists(files[0]));
    EXPECT_TRUE(QFile::exists(trashed(QStringLiteral("plik1.tmp"))));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Plik przeniesiono do Kosza !"));
    ASSERT_EQ(logBlocks(form->run.lists).size(), 10);
    EXPECT_EQ(logBlocks(form->run.lists)[8], QStringLiteral("Opis do pliku: Przeniesiony do Kosza"));
    EXPECT_EQ(storedDeletedCount(), QStringLiteral("11"));

    form->deletion->SpeedButton4Click();

    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(QFile::exists(trashed(QStringLiteral("plik2.tmp"))));
    EXPECT_TRUE(QFile::exists(trashed(QStringLiteral("plik3.tmp"))));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Przeniesiono do Kosza"));
    EXPECT_EQ(storedDeletedCount(), QStringLiteral("13"));
    EXPECT_EQ(form->Label24->text(), QStringLiteral("3 plików"));
}
