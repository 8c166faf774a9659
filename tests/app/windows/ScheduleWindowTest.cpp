// "Czyść automatycznie": the window's schedule written as units into the
// test's config home (no user manager runs: the window says what to run),
// read back when the window opens again, removed when switched off.

#include "app/ui/ScheduleWindow.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace miotelnik;

TEST(ScheduleWindow, SavedScheduleIsWrittenShownAgainAndSwitchedOff)
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString units = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/systemd/user");
    const QString service = units + QStringLiteral("/miotelnik-clean-okno.service");
    const QString timer = units + QStringLiteral("/miotelnik-clean-okno.timer");
    {
        ScheduleWindow window(QStringLiteral("/usr/bin/miotelnik-cli"));
        EXPECT_EQ(window.ComboCzesto->currentIndex(), 0);  // off until saved
        window.EditFolder->setText(folder.path());
        window.ComboTryb->setCurrentIndex(2);    // intermediate
        window.ComboCzesto->setCurrentIndex(3);  // monthly
        window.Zapisz->click();
        EXPECT_TRUE(window.LabelStan->text().contains(
            QStringLiteral("systemctl --user enable --now miotelnik-clean-okno.timer")))
            << window.LabelStan->text().toStdString();
    }
    QFile unit(service);
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    const QByteArray text = unit.readAll();
    EXPECT_TRUE(text.contains("\"--mode\" \"posredni\" \"--\" \"" + folder.path().toUtf8() + '"')) << text.constData();
    EXPECT_TRUE(QFile::exists(timer));

    ScheduleWindow again(QStringLiteral("/usr/bin/miotelnik-cli"));
    EXPECT_EQ(again.EditFolder->text(), folder.path());
    EXPECT_EQ(again.ComboTryb->currentIndex(), 2);
    EXPECT_EQ(again.ComboCzesto->currentIndex(), 3);

    // A folder that is not there is no schedule; off removes the units.
    again.EditFolder->setText(folder.path() + QStringLiteral("/brak"));
    again.Zapisz->click();
    EXPECT_TRUE(again.LabelStan->text().contains(QStringLiteral("nie istnieje")));
    EXPECT_TRUE(QFile::exists(service));
    again.ComboCzesto->setCurrentIndex(0);
    again.Zapisz->click();
    EXPECT_FALSE(QFile::exists(service));
    EXPECT_FALSE(QFile::exists(timer));
}
