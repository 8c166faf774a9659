// The settings and statistics in the registry: load, scan and deletion
// counts, Apply, the reset with its undo file, and the exit save.

#include "app/SettingsStore.h"
#include "platform/RegistryImport.h"
#include "platform/SpecialFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace miotelnik;
using namespace miotelnik::settings;

namespace {

// Puts the REGEDIT4 header and a blank line before a body of keys, so each fixture reads as a
// whole registry file.
QByteArray hiveText(const char* body)
{
    return QByteArray("REGEDIT4\n\n") + body;
}

// A full set of keys as a program that ran before leaves them.
const char* const kStoredHive = R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"="5"
"Skasowano"="1005000"
"Data"="16.12.2026 11:19:56"
"SkasowanoMB"="981 Kb,  0 MB"
"LOGKatalog"="/home/ala/logi/"
"BAKKatalog"="/home/ala/kopie/"

[HKEY_CURRENT_USER\Miotelnik\Usunieto]
"ListBox"="10"

[HKEY_CURRENT_USER\Miotelnik\Ustawienia]
"AutoLog"="0"
"Podpowiedzi"="1"
"Podfoldery"="0"
"Bezpieczny"="0"
"Mniej_bezp"="0"
"Posredni"="1"
"Zaawansowany"="0"
"AutoAtrybut"="0"
)";

// Gives each test its own temporary directory with a hive file named HKEY_CURRENT_USER.reg. hive()
// builds a new RegistryHive over that path on every call.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Only the path is set here. Tests that never call writeHive start with no file at all,
        // which is the first-start case.
        m_path = m_dir.filePath(QStringLiteral("HKEY_CURRENT_USER.reg"));
    }

    RegistryHive hive() { return RegistryHive(RegistryRoot::CurrentUser, m_path); }

    // Replaces the whole hive file with the given bytes. A failed open stops only this helper,
    // because an ASSERT in a void function just returns from it.
    void writeHive(const QByteArray& text)
    {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A failed read yields "<n>", where n is the numeric status. A mismatch then shows why the
    // read failed instead of an empty string.
    QString stored(const QString& key, const QString& name)
    {
        const RegistryText text = hive().readString(key, name);
        return text.ok() ? text.value : QStringLiteral("<%1>").arg(int(text.status));
    }

    QTemporaryDir m_dir;
    QString m_path;
};

using State = std::optional<bool>;
// Builds an expected switch array in the order of the fixtures' Ustawienia values, followed by
// three more switches. An unset State means load never set that switch. The last three default to
// unset because the stored fixtures do not hold them.
std::array<State, kSwitchCount> switches(State autoLog, State hints, State recursive, State safe, State lessSafe,
                                         State intermediate, State advanced, State attribute, State linuxGroup = {},
                                         State trash = {}, State leaveHighRisk = {})
{
    return {autoLog, hints, recursive, safe, lessSafe, intermediate, advanced, attribute, linuxGroup, trash, leaveHighRisk};
}

}  // namespace

TEST_F(SettingsStoreTest, FirstStartCreatesTheKeysWithTheirDefaultsAndIsNoFailure)
{
    RegistryHive h = hive();
    // With no file present, the load still counts as a success and reports that it created the
    // defaults. Every counter starts as the text "0".
    const Loaded first = load(h);
    EXPECT_TRUE(first.ok()) << first.error.toStdString();
    EXPECT_TRUE(first.createdDefaults);
    EXPECT_EQ(first.scans, QStringLiteral("0"));
    EXPECT_EQ(first.deletedFiles, QStringLiteral("0"));
    EXPECT_EQ(first.deletedBytes, QStringLiteral("0"));
    EXPECT_EQ(first.lastScan, QStringLiteral("0"));
    EXPECT_EQ(first.totalSize, QStringLiteral("0"));
    EXPECT_EQ(first.logFolder, folders::home());
    EXPECT_EQ(first.backupFolder, folders::defaultBackups());
    EXPECT_TRUE(folders::home().endsWith(u'/'));
    EXPECT_TRUE(folders::defaultBackups().startsWith(folders::programData() + u'/'));
    EXPECT_TRUE(folders::defaultBackups().endsWith(u'/'));
    // The defaults leave no switch unset. Of the four mode switches (Bezpieczny, Mniej_bezp,
    // Posredni, Zaawansowany), only safe mode is on.
    EXPECT_EQ(first.switches, switches(true, false, true, true, false, false, false, true, true, false, true));

    // The second load finds the keys the first one made, so nothing is created again and the
    // switches match.
    const Loaded second = load(h);
    EXPECT_TRUE(second.ok());
    EXPECT_FALSE(second.createdDefaults);
    EXPECT_EQ(second.switches, first.switches);
    // The fixtures store "ListBox" but this reads "Listbox", so the test expects value names to be
    // matched without regard to case.
    EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QStringLiteral("0"));
}

TEST_F(SettingsStoreTest, LoadTakesWhatIsStoredAndStopsAtTheFirstFailure)
{
    // A nullopt field means load never reached that value. An empty QString means load reached it
    // but found nothing stored.
    struct Case {
        const char* name;
        const char* hive;
        bool ok;
        std::optional<QString> scans;
        std::optional<QString> lastScan;
        std::optional<QString> deletedFiles;
        std::array<State, kSwitchCount> switches;
    };
    // All switches unset, for the cases where the load stops before it reaches the Ustawienia key.
    const std::array<State, kSwitchCount> none{};
    // Read together, the cases set these rules. Liczba must exist, must be a string or an
    // expandable string, and must fit a signed 32-bit number; "+7" loads as "7", while 2147483648
    // fails. A missing Data reads as empty. A missing Usunieto key leaves the deletion count unset
    // without failing. A value of the wrong type stops the load at that value, so every later
    // field stays unset. A switch counts only when its text is exactly "1" or "0", and any other
    // text leaves it unset without failing.
    const Case cases[] = {
        {"everything stored", kStoredHive, true, QStringLiteral("5"), QStringLiteral("16.12.2026 11:19:56"),
         QStringLiteral("10"), switches(false, true, false, false, false, true, false, false)},
        {"safe mode stored", R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"="+7"
[HKEY_CURRENT_USER\Miotelnik\Ustawienia]
"Bezpieczny"="1"
"Mniej_bezp"="0"
"Posredni"="0"
"Zaawansowany"="0"
)",
         true, QStringLiteral("7"), QString(), std::nullopt, switches({}, {}, {}, true, false, false, false, {})},
        {"only 1 and 0 are switches", R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"="0"
[HKEY_CURRENT_USER\Miotelnik\Ustawienia]
"AutoLog"="tak"
"Podpowiedzi"="01"
"Podfoldery"=""
"Bezpieczny"=" 1"
"Zaawansowany"="1"
)",
         true, QStringLiteral("0"), QString(), std::nullopt, switches({}, {}, {}, {}, {}, {}, true, {})},
        {"Liczba not a number", R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"="abc"
"Data"="wczoraj"
[HKEY_CURRENT_USER\Miotelnik\Usunieto]
"ListBox"="10"
[HKEY_CURRENT_USER\Miotelnik\Ustawienia]
"Zaawansowany"="1"
)",
         false, std::nullopt, std::nullopt, std::nullopt, none},
        {"Liczba beyond 32 bits", R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"="2147483648"
)",
         false, std::nullopt, std::nullopt, std::nullopt, none},
        {"Liczba missing", R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Data"="wczoraj"
)",
         false, std::nullopt, std::nullopt, std::nullopt, none},
        {"statistics key missing", R"([HKEY_CURRENT_USER\Miotelnik\Ustawienia]
"Zaawansowany"="1"
)",
         false, std::nullopt, std::nullopt, std::nullopt, none},
        {"Liczba of another type", R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"=dword:00000005
)",
         false, std::nullopt, std::nullopt, std::nullopt, none},
        {"expandable string reads as a string", R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"=hex(2):35,00
"Data"=hex(2):61,00
)",
         true, QStringLiteral("5"), QStringLiteral("a"), std::nullopt, none},
        {"Data of another type stops after Skasowano", R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"="3"
"Data"=hex:01,02
[HKEY_CURRENT_USER\Miotelnik\Ustawienia]
"Zaawansowany"="1"
)",
         false, QStringLiteral("3"), std::nullopt, std::nullopt, none},
        {"a switch of another type stops the switches there", R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"="3"
[HKEY_CURRENT_USER\Miotelnik\Usunieto]
"ListBox"="4"
[HKEY_CURRENT_USER\Miotelnik\Ustawienia]
"AutoLog"="0"
"Podfoldery"=dword:00000001
"Zaawansowany"="1"
)",
         false, QStringLiteral("3"), QString(), QStringLiteral("4"), switches(false, {}, {}, {}, {}, {}, {}, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the file and opens a new hive, so no case sees the values of the one
        // before.
        writeHive(hiveText(c.hive));
        RegistryHive h = hive();
        const Loaded loaded = load(h);
        EXPECT_EQ(loaded.ok(), c.ok) << loaded.error.toStdString();
        // Whenever a file exists, nothing is created, even when keys that load needs are missing.
        EXPECT_FALSE(loaded.createdDefaults);
        EXPECT_EQ(loaded.scans, c.scans);
        EXPECT_EQ(loaded.lastScan, c.lastScan);
        EXPECT_EQ(loaded.deletedFiles, c.deletedFiles);
        EXPECT_EQ(loaded.switches, c.switches);
    }
}

TEST_F(SettingsStoreTest, LoadReadsFoldersAndTotalsAsStored)
{
    writeHive(hiveText(kStoredHive));
    RegistryHive h = hive();
    const Loaded loaded = load(h);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.deletedBytes, QStringLiteral("1005000"));
    EXPECT_EQ(loaded.totalSize, QStringLiteral("981 Kb,  0 MB"));
    EXPECT_EQ(loaded.logFolder, QStringLiteral("/home/ala/logi/"));
    EXPECT_EQ(loaded.backupFolder, QStringLiteral("/home/ala/kopie/"));
    // The baseline holds the stored counters as numbers: "1005000" becomes 1005000, Liczba "5"
    // becomes 5 and ListBox "10" becomes 10. The counting calls below start from these numbers.
    EXPECT_EQ(loaded.baseline.deletedBytes, 1'005'000);
    EXPECT_EQ(loaded.baseline.scans, 5);
    EXPECT_EQ(loaded.baseline.deletedFiles, 10);
}

TEST_F(SettingsStoreTest, CorruptHiveIsALoadFailureAndStaysUntouched)
{
    // The key line has no closing bracket, so the whole file fails to parse.
    const QByteArray broken("REGEDIT4\n\n[HKEY_CURRENT_USER\\Miotelnik\\Skanowan\n\"Liczba\"=\"5\"\n");
    writeHive(broken);
    RegistryHive h = hive();
    const Loaded loaded = load(h);
    EXPECT_FALSE(loaded.ok());
    // The error names the hive file, so the user can see which file is broken.
    EXPECT_TRUE(loaded.error.contains(m_path)) << loaded.error.toStdString();
    EXPECT_FALSE(loaded.scans);
    StatisticsBaseline baseline;
    // exitSave refuses a corrupt hive with Corrupt rather than writing a new file over it. The
    // byte comparison below shows the file is left exactly as it was.
    EXPECT_EQ(exitSave(h, Statistics{}, baseline), RegistryStatus::Corrupt);
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), broken);
}

TEST_F(SettingsStoreTest, ScanStartsCountOnFromTheStoredNumber)
{
    writeHive(hiveText(kStoredHive));
    RegistryHive h = hive();
    StatisticsBaseline baseline = load(h).baseline;
    // Each start reads the stored count, adds one, and writes back both the new count and the
    // given time. Here 5 becomes 6, then 7, and baseline.scans follows the stored count up to 7.
    EXPECT_EQ(recordScanStart(h, QStringLiteral("17.12.2026 08:00:00"), baseline), QStringLiteral("6"));
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("6"));
    EXPECT_EQ(stored(kScanKey, kLastScan), QStringLiteral("17.12.2026 08:00:00"));
    EXPECT_EQ(recordScanStart(h, QStringLiteral("17.12.2026 08:05:00"), baseline), QStringLiteral("7"));
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("7"));
    EXPECT_EQ(stored(kScanKey, kLastScan), QStringLiteral("17.12.2026 08:05:00"));
    EXPECT_EQ(baseline.scans, 7);
    // The time of a start is stored the Polish way whatever the system's
    // locale (C under the tests).
    EXPECT_EQ(lastScanStoredText(QDateTime(QDate(2026, 12, 16), QTime(23, 44, 4))),
              QStringLiteral("16.12.2026 23:44:04"));

    // A count that cannot go on fails without a change.
    for (const char* body : {"[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n\"Liczba\"=\"abc\"\n\"Data\"=\"x\"\n",
                             "[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n\"Liczba\"=\"2147483647\"\n\"Data\"=\"x\"\n",
                             "[HKEY_CURRENT_USER\\Miotelnik\\Usunieto]\n"}) {
        SCOPED_TRACE(body);
        writeHive(hiveText(body));
        RegistryHive other = hive();
        StatisticsBaseline unchanged;
        // Each body fails in a different way. "abc" is no number. 2147483647 is the largest signed
        // 32-bit value, so adding one would overflow. The third body has no Skanowan key at all.
        // In every case the result is nullopt, the time is not written and the baseline stays at
        // 0.
        EXPECT_EQ(recordScanStart(other, QStringLiteral("teraz"), unchanged), std::nullopt);
        EXPECT_NE(stored(kScanKey, kLastScan), QStringLiteral("teraz"));
        EXPECT_EQ(unchanged.scans, 0);
    }
}

TEST_F(SettingsStoreTest, DeletionsCountOnFromTheStoredTotal)
{
    writeHive(hiveText(kStoredHive));
    RegistryHive h = hive();
    StatisticsBaseline baseline = load(h).baseline;
    for (const char* expected : {"11", "12", "13"}) {
        // Each deletion adds one to the stored ListBox total and returns the new value: 10 becomes
        // 11, 12 and then 13.
        EXPECT_EQ(recordDeletion(h, baseline), QString::fromLatin1(expected));
        EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QString::fromLatin1(expected));
    }
    EXPECT_EQ(baseline.deletedFiles, 13);

    // Without the key (or with a total that is no number) nothing is counted
    // and nothing made.
    writeHive(hiveText("[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n\"Liczba\"=\"1\"\n"));
    // h was opened before the rewrite, and the test relies on it seeing the new file. With no
    // Usunieto key, the call counts nothing.
    EXPECT_EQ(recordDeletion(h, baseline), std::nullopt);
    // Counting a deletion never creates the missing key.
    EXPECT_FALSE(h.keyExists(kDeletedKey));
    writeHive(hiveText("[HKEY_CURRENT_USER\\Miotelnik\\Usunieto]\n\"Listbox\"=\"dużo\"\n"));
    EXPECT_EQ(recordDeletion(h, baseline), std::nullopt);
    // A total that is not a number is left exactly as stored.
    EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QStringLiteral("dużo"));
}

TEST_F(SettingsStoreTest, TwoCopiesKeepEachOthersCounts)
{
    writeHive(hiveText(kStoredHive));
    RegistryHive h = hive();
    Statistics first, second;
    // Both copies load the same stored counts, as two instances of the program started together
    // would.
    StatisticsBaseline firstBase = load(h).baseline, secondBase = load(h).baseline;
    for (Statistics* counters : {&first, &second}) {
        counters->scans = QStringLiteral("5");
        counters->deletedFiles = QStringLiteral("10");
        counters->deletedBytes = QStringLiteral("1005000");
        counters->lastScan = QStringLiteral("16.12.2026 11:19:56");
        counters->totalSize = QStringLiteral("981 Kb,  0 MB");
    }
    // The first copy scans and deletes 4,000 bytes, the second scans twice
    // and deletes 20,000 bytes in two files.
    first.scans = *recordScanStart(h, QStringLiteral("t1"), firstBase);
    first.lastScan = QStringLiteral("17.12.2026,08:00:00");
    // Scan counts go on from the hive, not from each copy's own baseline. The first copy takes 5
    // to 6, and the second copy's two starts take 6 to 7 and 7 to 8.
    second.scans = *recordScanStart(h, QStringLiteral("t2"), secondBase);
    second.scans = *recordScanStart(h, QStringLiteral("t3"), secondBase);
    second.lastScan = QStringLiteral("17.12.2026,08:10:00");
    first.deletedFiles = *recordDeletion(h, firstBase);
    first.deletedBytes = QStringLiteral("1009000");
    first.totalSize = QStringLiteral("985 Kb,  0 MB");
    // Deletions work the same way: the first copy takes 10 to 11, and the second takes 11 to 12
    // and then 13.
    second.deletedFiles = *recordDeletion(h, secondBase);
    second.deletedFiles = *recordDeletion(h, secondBase);
    second.deletedBytes = QStringLiteral("1025000");
    second.totalSize = QStringLiteral("1000 Kb,  1 MB");
    EXPECT_EQ(first.scans, QStringLiteral("6"));
    EXPECT_EQ(second.deletedFiles, QStringLiteral("13"));

    // The second copy saves first, yet nothing it wrote is lost. Each copy adds only its own
    // growth over its baseline: 1005000 + 4000 + 20000 = 1029000 bytes. The size text is
    // recomputed from that total; every total in this file fits 1029000 / 1024 = 1004 Kb and 1004
    // / 1000 = 1 MB.
    EXPECT_EQ(exitSave(h, second, secondBase), RegistryStatus::Ok);
    EXPECT_EQ(exitSave(h, first, firstBase), RegistryStatus::Ok);
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("8"));
    EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QStringLiteral("13"));
    EXPECT_EQ(stored(kScanKey, kDeletedBytes), QStringLiteral("1029000"));
    EXPECT_EQ(stored(kScanKey, kTotalSize), QStringLiteral("1004 Kb,  1 MB"));
    // The last scan time is simply overwritten, so the copy that saves last wins.
    EXPECT_EQ(stored(kScanKey, kLastScan), QStringLiteral("17.12.2026,08:00:00"));
}

TEST_F(SettingsStoreTest, ExitSaveWritesTheCountersAndMakesMissingKeys)
{
    writeHive(hiveText("[HKEY_CURRENT_USER\\Miotelnik\\Ustawienia]\n\"AutoLog\"=\"1\"\n"));
    RegistryHive h = hive();
    const Loaded loaded = load(h);
    ASSERT_FALSE(loaded.ok());  // no statistics key: the load stops at once
    Statistics counters;
    counters.scans = QStringLiteral("0");
    counters.deletedFiles = QStringLiteral("2");
    // The byte total is kept as decimal text, so 3000000000 is stored even though it does not fit
    // 32 bits.
    counters.deletedBytes = QStringLiteral("3000000000");  // beyond 32 bits
    counters.lastScan = QStringLiteral("17.12.2026,08:00:00");
    counters.totalSize = QStringLiteral("2929687 Kb,  2929 MB");
    // The baseline from a failed load is enough for exitSave, which creates the Skanowan and
    // Usunieto keys that were missing.
    ASSERT_EQ(exitSave(h, counters, loaded.baseline), RegistryStatus::Ok);
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("0"));
    EXPECT_EQ(stored(kScanKey, kDeletedBytes), QStringLiteral("3000000000"));
    EXPECT_EQ(stored(kScanKey, kLastScan), QStringLiteral("17.12.2026,08:00:00"));
    EXPECT_EQ(stored(kScanKey, kTotalSize), QStringLiteral("2929687 Kb,  2929 MB"));
    // exitSave also writes an author value, "Miotelnik", and an empty email value.
    EXPECT_EQ(stored(kScanKey, kAuthor), QStringLiteral("Miotelnik"));
    EXPECT_EQ(stored(kScanKey, kEmail), QString());
    // "LISTBOX" in capitals is read back, another sign that value names are matched without regard
    // to case.
    EXPECT_EQ(stored(kDeletedKey, QStringLiteral("LISTBOX")), QStringLiteral("2"));

    // A counter that held no number at load is written as it stands, over a
    // stored value that is no number either.
    writeHive(hiveText("[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n\"Liczba\"=\"abc\"\n\"Skasowano\"=\"\"\n"));
    const Loaded failed = load(h);
    ASSERT_FALSE(failed.ok());
    // Statistics{} holds "0" in every counter. These zeros replace the stored "abc" and the empty
    // Skasowano.
    ASSERT_EQ(exitSave(h, Statistics{}, failed.baseline), RegistryStatus::Ok);
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("0"));
    EXPECT_EQ(stored(kScanKey, kDeletedBytes), QStringLiteral("0"));
}

TEST_F(SettingsStoreTest, ExitSaveAfterAFailedLoadKeepsTheStoredTotals)
{
    // Liczba broken: nothing after it was loaded, so the counters still show
    // "0"; the stored byte total and the last scan time must survive.
    writeHive(hiveText("[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n\"Liczba\"=\"abc\"\n"
                       "\"Skasowano\"=\"1005000\"\n\"Data\"=\"16.12.2026 11:19:56\"\n"
                       "\"SkasowanoMB\"=\"981 Kb,  0 MB\"\n"));
    RegistryHive h = hive();
    const Loaded failed = load(h);
    ASSERT_FALSE(failed.ok());
    Statistics counters;  // all "0"
    counters.deletedBytes = QStringLiteral("5000");  // one deletion this run
    // The byte total keeps what was stored and adds this run's 5000: 1005000 + 5000 = 1010000. The
    // size text follows from it: 1010000 / 1024 = 986 Kb, and 986 / 1000 = 0 MB.
    ASSERT_EQ(exitSave(h, counters, failed.baseline), RegistryStatus::Ok);
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("0"));
    EXPECT_EQ(stored(kScanKey, kDeletedBytes), QStringLiteral("1010000"));
    EXPECT_EQ(stored(kScanKey, kTotalSize), QStringLiteral("986 Kb,  0 MB"));
    // Data keeps its stored time, even though the counter passed in holds "0".
    EXPECT_EQ(stored(kScanKey, kLastScan), QStringLiteral("16.12.2026 11:19:56"));
}

TEST_F(SettingsStoreTest, ApplyStoresSwitchesAndFoldersWithOneTrailingSeparator)
{
    RegistryHive h = hive();
    // Starts from the design defaults seen in the first-start test, then turns safe mode off and
    // advanced mode on.
    Switches states = designSwitches();
    states[switchIndex(Switch::Bezpieczny)] = false;
    states[switchIndex(Switch::Zaawansowany)] = true;
    // Two rounds: a folder that already ends in "/" gets no second separator, and the second apply
    // over stored values gives the same result.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(apply(h, states, QStringLiteral("/home/ala/kopie/"), QStringLiteral("/home/ala/logi")),
                  RegistryStatus::Ok);
        EXPECT_EQ(stored(kScanKey, kBackupFolder), QStringLiteral("/home/ala/kopie/"));
        EXPECT_EQ(stored(kScanKey, kLogFolder), QStringLiteral("/home/ala/logi/"));
    }
    // Indexed by switchIndex, so the entries follow the switch order. Each switch is stored as the
    // text "1" or "0".
    const char* expected[] = {"1", "0", "1", "0", "0", "0", "1", "1", "1", "0", "1"};
    static_assert(std::size(expected) == std::size(kSwitches));
    for (const SwitchInfo& info : kSwitches)
        EXPECT_EQ(stored(kSwitchKey, info.value()), QString::fromLatin1(expected[switchIndex(info.id)]))
            << info.valueName;
    // "/" stays "/", and an empty folder is stored as "/", so each folder ends in exactly one
    // separator.
    ASSERT_EQ(apply(h, states, QStringLiteral("/"), QString()), RegistryStatus::Ok);
    EXPECT_EQ(stored(kScanKey, kBackupFolder), QStringLiteral("/"));
    EXPECT_EQ(stored(kScanKey, kLogFolder), QStringLiteral("/"));

    // Apply writes the folders into Skanowan but no Liczba, so a later load still fails.
    Loaded loaded = load(h);  // Apply alone makes no statistics
    EXPECT_FALSE(loaded.ok());

    writeHive("to nie jest plik rejestru");
    // A file that is not a registry file is reported as Corrupt rather than overwritten.
    EXPECT_EQ(apply(h, states, QStringLiteral("/a"), QStringLiteral("/b")), RegistryStatus::Corrupt);
}

TEST_F(SettingsStoreTest, UndoFileHasItsTwentyFourLines)
{
    Statistics counters;
    counters.deletedFiles = QStringLiteral("10");
    counters.scans = QStringLiteral("5");
    counters.deletedBytes = QStringLiteral("1005000");
    counters.lastScan = QStringLiteral("16.12.2026,11:19:56");
    counters.totalSize = QStringLiteral("981 Kb,  0 MB");
    QFile fixture(QStringLiteral(MIOTELNIK_SOURCE_DIR "/tests/app/fixtures/undo-expected.reg"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The text is compared byte for byte with a stored reference file of 24 lines.
    EXPECT_EQ(undoFileText(counters), fixture.readAll());
    // The stamp is placed between "Cofnij_zmiany_" and "_.reg" unchanged, spaces included.
    EXPECT_EQ(undoFileName(QStringLiteral("16-12-2026 11-19-56")),
              QStringLiteral("Cofnij_zmiany_16-12-2026 11-19-56_.reg"));

    // A counter text that one line cannot hold stays one line and reads
    // back as itself.
    counters.lastScan = QStringLiteral("\"]\r\n[HKEY_CURRENT_USER\\Obcy]\r\n\"x\"=\"ą");
    const QByteArray text = undoFileText(counters);
    // Equal counts of CRLF and of LF mean every line ends in CRLF. The newlines inside the counter
    // text did not add a line.
    EXPECT_EQ(text.count("\r\n"), 24);
    EXPECT_EQ(text.count('\n'), 24);
    QTemporaryDir dir;
    RegistryHive user(RegistryRoot::CurrentUser, dir.filePath(QStringLiteral("u.reg")));
    RegistryHive other(RegistryRoot::UsersDefault, dir.filePath(QStringLiteral("d.reg")));
    // The import writes into two separate hives, one for the current user and one for the users'
    // default.
    const RegistryImportResult imported = importRegEdit(text, user, other);
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    EXPECT_EQ(user.readString(kScanKey, kLastScan).value, counters.lastScan);
    // The quotes and brackets in the value did not open a key of their own.
    EXPECT_FALSE(user.keyExists(QStringLiteral("Obcy")));
}

TEST_F(SettingsStoreTest, ResetWritesTheUndoFileThenZeroes)
{
    writeHive(hiveText(kStoredHive));
    RegistryHive h = hive();
    StatisticsBaseline baseline = load(h).baseline;
    // Statistics is filled in field order: deletedFiles, scans, deletedBytes, lastScan, then
    // totalSize.
    Statistics counters{QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("1005000"),
                        QStringLiteral("16.12.2026,11:19:56"), QStringLiteral("981 Kb,  0 MB")};
    // reset writes the undo file into the given folder and only then zeroes the counters.
    const ResetResult result = reset(h, counters, QStringLiteral("17-12-2026 08-00-00"), m_dir.path(), baseline);
    EXPECT_TRUE(result.undoWritten);
    EXPECT_TRUE(result.registryReset);
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_EQ(result.undoPath, m_dir.filePath(QStringLiteral("Cofnij_zmiany_17-12-2026 08-00-00_.reg")));
    QFile undo(result.undoPath);
    ASSERT_TRUE(undo.open(QIODevice::ReadOnly));
    // The undo file records the counters passed in, not the values read from the hive.
    EXPECT_EQ(undo.readAll(), undoFileText(counters));
    for (const QString& name : {kScans, kLastScan, kDeletedBytes, kTotalSize})
        EXPECT_EQ(stored(kScanKey, name), QStringLiteral("0")) << name.toStdString();
    EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QStringLiteral("0"));
    // The folders and other settings survive the reset; only the counters become "0".
    EXPECT_EQ(stored(kScanKey, kLogFolder), QStringLiteral("/home/ala/logi/"));
    // The baseline is zeroed along with the hive, so the next scan start counts from 0.
    EXPECT_EQ(baseline.scans, 0);
    EXPECT_EQ(baseline.deletedBytes, 0);

    // After a reset the next scan shows 1.
    EXPECT_EQ(recordScanStart(h, QStringLiteral("t"), baseline), QStringLiteral("1"));
}

TEST_F(SettingsStoreTest, ResetChangesNothingWhenTheUndoFileCannotBeWritten)
{
    writeHive(hiveText(kStoredHive));
    RegistryHive h = hive();
    StatisticsBaseline baseline = load(h).baseline;
    const ResetResult result =
        reset(h, Statistics{}, QStringLiteral("x"), m_dir.filePath(QStringLiteral("brak/folderu")), baseline);
    EXPECT_FALSE(result.undoWritten);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("5"));
    EXPECT_EQ(baseline.scans, 5);

    // The statistics key missing: the undo file is written, the registry
    // is not reset, and that is reported.
    writeHive(hiveText("[HKEY_CURRENT_USER\\Miotelnik\\Usunieto]\n\"Listbox\"=\"3\"\n"));
    // With no Skanowan key, the undo file is still written, but the registry is not reset and the
    // stored ListBox "3" stays.
    const ResetResult partial = reset(h, Statistics{}, QStringLiteral("y"), m_dir.path(), baseline);
    EXPECT_TRUE(partial.undoWritten);
    EXPECT_FALSE(partial.registryReset);
    EXPECT_FALSE(partial.error.isEmpty());
    EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QStringLiteral("3"));
}

// The promise of the undo file: imported with the project's own tool, it
// puts the statistics back under both hives it names.
TEST(SettingsUndo, ImportWithTheToolRestoresBothHives)
{
    const QString tool = QStringLiteral(MIOTELNIK_BINARY_DIR "/miotelnik-reg");
    ASSERT_TRUE(QFile::exists(tool)) << "build the miotelnik-reg tool first";
    // No path is given, so these hives use the files that filePath() names by default. The test
    // deletes those files and writes a fresh one.
    RegistryHive user(RegistryRoot::CurrentUser);
    RegistryHive usersDefault(RegistryRoot::UsersDefault);
    QFile::remove(user.filePath());
    QFile::remove(usersDefault.filePath());
    {
        QFile file(user.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hiveText(kStoredHive));
    }
    StatisticsBaseline baseline = load(user).baseline;
    const Statistics before{QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("1005000"),
                            QStringLiteral("16.12.2026,11:19:56"), QStringLiteral("981 Kb,  0 MB")};
    QTemporaryDir dir;
    const ResetResult result = reset(user, before, QStringLiteral("17-12-2026 08-00-00"), dir.path(), baseline);
    ASSERT_TRUE(result.registryReset) << result.error.toStdString();
    ASSERT_EQ(user.readString(kScanKey, kScans).value, QStringLiteral("0"));

    QProcess process;
    // The import runs in a separate process, through the tool's own command line.
    process.start(tool, {QStringLiteral("import"), result.undoPath});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();

    // The users' default hive file was deleted above, so any values found in it come only from the
    // import.
    for (RegistryHive* hive : {&user, &usersDefault}) {
        SCOPED_TRACE(hive->filePath().toStdString());
        EXPECT_EQ(hive->readString(kScanKey, kScans).value, before.scans);
        EXPECT_EQ(hive->readString(kScanKey, kDeletedBytes).value, before.deletedBytes);
        EXPECT_EQ(hive->readString(kScanKey, kLastScan).value, before.lastScan);
        EXPECT_EQ(hive->readString(kScanKey, kTotalSize).value, before.totalSize);
        EXPECT_EQ(hive->readString(kDeletedKey, QStringLiteral("ListBox")).value, before.deletedFiles);
    }
    // The settings the undo file does not name are left alone.
    EXPECT_EQ(user.readString(kScanKey, kLogFolder).value, QStringLiteral("/home/ala/logi/"));
    // Posredni still holds the "1" that was stored before the reset.
    EXPECT_EQ(user.readString(kSwitchKey, QStringLiteral("Posredni")).value, QStringLiteral("1"));
}
