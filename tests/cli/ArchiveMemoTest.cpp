// The memo lines of an archive's ID list, as the restore window shows them.

#include "backup/RestoreTexts.h"
#include "platform/DosDateTime.h"

#include <gtest/gtest.h>

using namespace miotelnik;

TEST(ArchiveMemo, OneMemoLinePerIdListLine)
{
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const qint32 dos = toDosDateTime(QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
    const QString date = polish.toString(QDate(2026, 12, 14), polish.dateFormat(QLocale::ShortFormat));
    const QStringList lines = archiveMemoLines(
        {QStringLiteral("/tmp/a b.tmp\t%1=1234").arg(dos),
         QStringLiteral("/x/odd=name\t%1=0").arg(dos),  // "=" in the path does not cut it
         QStringLiteral("/bez/daty\tnic=5"),              // no DOS date: no date shown
         QStringLiteral("/bez/tabulatora")},
        polish);
    EXPECT_EQ(lines, (QStringList{"/tmp/a b.tmp z " + date + ", 1234 bajtów",
                                  "/x/odd=name z " + date + ", 0 bajtów",
                                  "/bez/daty z , 5 bajtów",
                                  "/bez/tabulatora"}));  // no TAB: shown as it stands
    EXPECT_EQ(archiveMemoLines({}, polish), QStringList{"Brak informacji o tej kopii zapasowej"});
}
