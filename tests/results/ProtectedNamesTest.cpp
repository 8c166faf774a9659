// Protected names under their backup and temporary suffixes, the program's
// own archives and core dumps as the file lookup reads them, and the risk
// rules of the mask catalogue's Linux group.

#include "platform/NativeName.h"
#include "results/FileLookup.h"
#include "results/LinuxLeftovers.h"
#include "results/ProtectedNames.h"
#include "results/RiskAssessment.h"
#include "results/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace miotelnik;

namespace {

// Rates a bare name through riskRule, with the extension taken by extensionOf, a default size of
// 1000 bytes and empty content, so each case sets only what it tests.
RiskRule rated(const QString& name, qint64 size = 1000, FileContent content = {})
{
    return riskRule(name, extensionOf(name), size, content);
}

}  // namespace

TEST(ProtectedNames, SuffixesComeOffAgainAndAgain)
{
    // withoutBackupSuffixes strips suffixes until none is left: "umowa.odt.orig.bak~" loses "~",
    // then ".bak", then ".orig". It stops at the first suffix it does not know, so
    // "baza.sql.12.gz" stays whole, and a name made only of a suffix, ".bak" or "~", is kept as it
    // is.
    const std::pair<const char*, const char*> cases[] = {
        {"id_rsa.bak", "id_rsa"},
        {"budzet.kdbx.old", "budzet.kdbx"},
        {"raport.pdf~", "raport.pdf"},
        {"raport.pdf.~3~", "raport.pdf"},
        {"baza.sql.1", "baza.sql"},
        {"baza.sql.12.gz", "baza.sql.12.gz"},
        {"umowa.docx.TMP", "umowa.docx"},
        {"umowa.odt.orig.bak~", "umowa.odt"},
        {"klucz.pem.sav", "klucz.pem"},
        {"portfel.kdbx.temp", "portfel.kdbx"},
        {"zdjecia.db.backup", "zdjecia.db"},
        {"#umowa.odt#", "umowa.odt"},
        {".umowa.odt.swp", "umowa.odt"},
        {"id_rsa", "id_rsa"},
        {".bak", ".bak"},
        {"~", "~"},
        {"a.1", "a"},
        {"notatki.txt", "notatki.txt"},
    };
    for (const auto& [name, original] : cases)
        EXPECT_EQ(withoutBackupSuffixes(QString::fromUtf8(name)), QString::fromUtf8(original)) << name;
}

TEST(ProtectedNames, WhatEachNameProtects)
{
    using K = ProtectedKind;
    struct Case {
        const char* name;
        std::optional<K> kind;
        bool copy;
    };
    // protectedName matches without regard to letter case ("ID_RSA.BAK", "SKAN.PDF") and sets copy
    // only where a suffix or wrapper came off. Lock files and AppleDouble files give no match even
    // where the name inside is protected, and ".pdf.bak" or "id_rsa.pub" give none either.
    const Case cases[] = {
        // Keys and certificates.
        {"id_rsa", K::PrivateKey, false},
        {"id_rsa.bak", K::PrivateKey, true},
        {"id_dsa.old", K::PrivateKey, true},
        {"id_ecdsa~", K::PrivateKey, true},
        {"id_ed25519.orig", K::PrivateKey, true},
        {"ID_RSA.BAK", K::PrivateKey, true},
        {"serwer.pem", K::PrivateKey, false},
        {"serwer.key.1", K::PrivateKey, true},
        {"podpis.p12.tmp", K::PrivateKey, true},
        {"podpis.PFX", K::PrivateKey, false},
        // Password stores.
        {"budzet.kdbx.old", K::PasswordStore, true},
        {"hasla.kdb", K::PasswordStore, false},
        {"login.keychain.sav", K::PasswordStore, true},
        {"wallet.dat.bak", K::PasswordStore, true},
        // Encrypted files.
        {"sejf.tar.gpg", K::Encrypted, false},
        {"sejf.age~", K::Encrypted, true},
        // Databases.
        {"klienci.sql.bak", K::Database, true},
        {"places.sqlite", K::Database, false},
        {"dane.db.old", K::Database, true},
        // Documents.
        {"umowa.odt~", K::Document, true},
        {"budzet.ods.bak", K::Document, true},
        {"prezentacja.odp", K::Document, false},
        {"pismo.doc.tmp", K::Document, true},
        {"pismo.DOCX", K::Document, false},
        {"tabela.xls.2", K::Document, true},
        {"tabela.xlsx", K::Document, false},
        {"slajdy.ppt.old", K::Document, true},
        {"slajdy.pptx", K::Document, false},
        {"SKAN.PDF", K::Document, false},
        {"#umowa.odt#", K::Document, true},
        {".umowa.odt.swp", K::Document, true},
        // Lock files and AppleDouble files hold nothing of the document.
        {"~$budzet.xlsx", std::nullopt, false},
        {"~$umowa.docx.tmp", std::nullopt, false},
        {".~lock.budzet.ods#", std::nullopt, false},
        {"._umowa.pdf", std::nullopt, false},
        // Windows caches rebuilt by the system.
        {"Thumbs.db", std::nullopt, false},
        {"thumbs.db.bak", std::nullopt, false},
        {"ehthumbs.db", std::nullopt, false},
        {"IconCache.db", std::nullopt, false},
        // Everything else.
        {"notatki.txt.bak", std::nullopt, false},
        {"id_rsa.pub", std::nullopt, false},
        {"id_rsa_stary.txt", std::nullopt, false},
        {"raport.pdf.part", std::nullopt, false},
        {"a.tmp", std::nullopt, false},
        {"pdf", std::nullopt, false},
        {".pdf.bak", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<ProtectedName> name = protectedName(QString::fromUtf8(c.name));
        EXPECT_EQ(name.has_value(), c.kind.has_value()) << c.name;
        // Kind and copy are compared only when both sides found a match; a missing or extra match
        // has already failed the check above.
        if (name && c.kind) {
            EXPECT_EQ(name->kind, *c.kind) << c.name;
            EXPECT_EQ(name->copy, c.copy) << c.name;
        }
    }
}

TEST(ProtectedNames, RatedAtLeastHighWhateverTheSizeWithTheReason)
{
    // Every case, copy or original, expects this comment colour.
    const Rgb blue{0, 0, 255};
    struct Case {
        const char* name;
        qint64 size;
        RiskLevel level;
        const char* comment;
    };
    // A protected name lifts the level to at least Wysokie. A copy's comment is "Kopia pliku
    // „original”: " followed by the reason in lower case, while the original name gives the reason
    // capitalised. Where another rule already rates higher, as 20 MB does for film.pdf.tmp, the
    // higher level stays and only the comment is the name's.
    const Case cases[] = {
        // The size rule alone rated these "Niskie".
        {"id_rsa.bak", 3'000, RiskLevel::Wysokie,
         "Kopia pliku „id_rsa”: klucz prywatny lub certyfikat – bez niego można stracić dostęp do serwerów i usług"},
        {"budzet.kdbx.old", 50'000, RiskLevel::Wysokie,
         "Kopia pliku „budzet.kdbx”: baza haseł – może to być jedyna kopia zapisanych haseł"},
        {"budzet.kdbx", 0, RiskLevel::Wysokie, "Baza haseł – może to być jedyna kopia zapisanych haseł"},
        {"umowa.odt~", 20'000, RiskLevel::Wysokie,
         "Kopia pliku „umowa.odt”: dokument – może to być jedyna kopia pracy użytkownika"},
        {"sejf.gpg", 1'000, RiskLevel::Wysokie,
         "Plik zaszyfrowany – jego treści nie da się odtworzyć z innego miejsca"},
        {"klienci.sql.1", 1'000, RiskLevel::Wysokie,
         "Kopia pliku „klienci.sql”: baza danych – może zawierać dane, których nie ma nigdzie indziej"},
        // Rated higher by another rule: kept, with the reason of the name.
        {"film.pdf.tmp", 20'000'000, RiskLevel::BardzoWysokie,
         "Kopia pliku „film.pdf”: dokument – może to być jedyna kopia pracy użytkownika"},
        {"wallet.dat", 1'000, RiskLevel::BardzoWysokie, "Baza haseł – może to być jedyna kopia zapisanych haseł"},
    };
    for (const Case& c : cases) {
        const RiskRule rule = rated(QString::fromUtf8(c.name), c.size);
        EXPECT_EQ(rule.level, c.level) << c.name;
        EXPECT_EQ(rule.comment, QString::fromUtf8(c.comment)) << c.name;
        EXPECT_EQ(rule.commentColour, blue) << c.name;
    }
    // Lock files keep the rules of the design.
    EXPECT_EQ(rated("~$budzet.xlsx", 162).level, RiskLevel::Niskie);
    // The lock file of a protected spreadsheet and a Windows thumbnail cache keep the design's
    // Niskie.
    EXPECT_EQ(rated(".~lock.budzet.ods#", 90).level, RiskLevel::Niskie);
    EXPECT_EQ(rated("Thumbs.db", 30'000).level, RiskLevel::Niskie);
    // A backup of an unprotected name gets no name comment, only "-".
    EXPECT_EQ(rated("notatki.txt.bak", 30'000).comment, "-");
}

TEST(ProgramArchives, RatedHighAsBackupsOfTheProgram)
{
    FileContent archive;
    archive.programArchive = true;
    const QString comment = programArchiveComment();
    // The programArchive flag, not the name, decides the archive rating: Wysokie with
    // programArchiveComment, and that comment is kept at 50 MB, where the level rises to
    // BardzoWysokie. "skopiowane.dat" is rated BardzoWysokie by its extension instead.
    EXPECT_EQ(rated("FileBAK_01-02-2026 10-11-12.backup", 5'000, archive).level, RiskLevel::Wysokie);
    EXPECT_EQ(rated("FileBAK_01-02-2026 10-11-12.backup", 5'000, archive).comment, comment);
    EXPECT_EQ(rated("skopiowane.dat", 5'000, archive).level, RiskLevel::BardzoWysokie);  // ".dat" says more
    EXPECT_EQ(rated("FileBAK_x.002", 50'000'000, archive).level, RiskLevel::BardzoWysokie);
    EXPECT_EQ(rated("FileBAK_x.002", 50'000'000, archive).comment, comment);
    // A name alone is no archive.
    EXPECT_EQ(rated("cudze.backup", 5'000).level, RiskLevel::Niskie);
    // The archive comment names the program itself.
    EXPECT_TRUE(comment.contains("Miotelnik"));
}

// The lookup reads the first bytes of the file: an archive of the program
// (written by the archive component, with its volumes), the smallest archive
// of the format description, a core dump, and files that only look the part.
TEST(ProgramArchives, TheLookupReadsTheFileItself)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // Writes the bytes into a new file under the temporary folder and returns its full path.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(root + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // value() throws if the lookup finds nothing, so a file that cannot be looked up fails the
    // test instead of passing unread.
    const auto content = [](const QString& path) { return lookUpFile(path).value().content; };

    // 41 bytes: title "T", one empty file c:\a.txt.
    const QByteArray example = QByteArray::fromHex("01000000" "54" "00000000" "01000000"  // title, total, count
                                                   "08000000" "633a5c612e747874"          // name
                                                   "2d796e52" "45433200" "00000000"       // date, signature, end
                                                   "00000000");                           // end marker
    // Guards the concatenated hex groups: a slip in any group changes the length.
    ASSERT_EQ(example.size(), 41);
    EXPECT_TRUE(content(write("FileBAK_a.backup", example)).programArchive);
    // Recognition goes by content: the same bytes under a name with neither the FileBAK prefix nor
    // the .backup extension still count.
    EXPECT_TRUE(content(write("przemianowana.bin", example)).programArchive);
    // The first 31 bytes alone are no archive, so a matching start is not enough.
    EXPECT_FALSE(content(write("obcieta.backup", example.left(31))).programArchive);
    // An archive without entries: header and end marker.
    EXPECT_TRUE(content(write("pusta.backup", QByteArray::fromHex("00000000" "00000000" "00000000" "00000000")))
                    .programArchive);
    // A continuation volume starts with a segment.
    EXPECT_TRUE(content(write("FileBAK_a.002", QByteArray("EC2\0\0\0\0\0", 8))).programArchive);
    // The same eight bytes count under the volume name FileBAK_a.002 but not under FileBAK_a.bin,
    // so the name decides here as well.
    EXPECT_FALSE(content(write("FileBAK_a.bin", QByteArray("EC2\0\0\0\0\0", 8))).programArchive);
    // Plain text and an empty file are rejected even with the .backup extension.
    EXPECT_FALSE(content(write("tekst.backup", "to nie jest kopia zapasowa, tylko tekst\n")).programArchive);
    EXPECT_FALSE(content(write("pusty.backup", {})).programArchive);
    // A name that is not UTF-8 is read too, and shown with the stand-in.
    const QString raw = nativeName(QFile::encodeName(root) + "/FileBAK_caf\xe9.backup");
    // renameNative moves the written file to the raw byte name and returns 0 on success;
    // lookUpFile then has to read the file through that name.
    ASSERT_EQ(renameNative(write("surowa", example), raw), 0);
    EXPECT_TRUE(content(raw).programArchive);
    // The shown name carries U+FFFD in place of the byte that is not UTF-8.
    EXPECT_EQ(assessRisk(lookUpFile(raw).value()).name, QStringLiteral("FileBAK_caf\uFFFD.backup"));
    EXPECT_EQ(removeNative(raw), 0);  // QTemporaryDir cannot remove it

    // Core dumps: ELF of type ET_CORE, in either byte order.
    QByteArray elf(64, '\0');
    // An ELF header of 64 bytes: the magic at offset 0, class 2 (64-bit) at 4, byte order at 5,
    // and the two-byte file type at 16.
    elf.replace(0, 4, "\x7f" "ELF");
    elf[4] = 2;
    // Byte order 1 is little-endian, so type 4, ET_CORE, goes in the low byte at offset 16.
    elf[5] = 1;
    elf[16] = 4;
    // Each dump gets its own folder, so each case reads a file of its own.
    QDir().mkpath(root + "/a");
    QDir().mkpath(root + "/b");
    QDir().mkpath(root + "/c");
    EXPECT_TRUE(content(write("a/core", elf)).coreDump);
    // Byte order 2 is big-endian, so the same type 4 moves to offset 17; the upper-case name CORE
    // is recognised as well.
    elf[5] = 2;
    elf[16] = 0;
    elf[17] = 4;
    EXPECT_TRUE(content(write("b/CORE", elf)).coreDump);
    elf[17] = 2;  // an executable
    EXPECT_FALSE(content(write("c/core", elf)).coreDump);
    // A file named core without an ELF header is no dump.
    EXPECT_FALSE(content(write("core", "#!/bin/sh\necho mój skrypt\n")).coreDump);
}

TEST(LinuxLeftovers, RulesInsteadOfTheSizes)
{
    struct Case {
        const char* name;
        qint64 size;
        FileContent content;
        RiskLevel level;
    };
    FileContent dump;
    dump.coreDump = true;
    // These names have their own levels in place of the size rules: 40 MB of notatki.txt~ is still
    // Niskie and a 2 GB core dump only Podwyzszone, while "core" without the coreDump flag rises
    // to Wysokie. "._umowa.odt" stays Niskie because an AppleDouble file is no protected name.
    const Case cases[] = {
        {"notatki.txt~", 40'000'000, {}, RiskLevel::Niskie},
        {".DS_Store", 6'148, {}, RiskLevel::Niskie},
        {"._zdjecie.jpg", 4'096, {}, RiskLevel::Niskie},
        {".notatki.txt.swp", 12'288, {}, RiskLevel::Srednie},
        {"#notatki.txt#", 300, {}, RiskLevel::Srednie},
        {"modul.cpython-311.pyc", 20'000, {}, RiskLevel::Niskie},
        {"debian.iso.part", 600'000'000, {}, RiskLevel::Srednie},
        {"x.crdownload", 3'000'000, {}, RiskLevel::Srednie},
        {"hs_err_pid4711.log", 90'000, {}, RiskLevel::Niskie},
        {"npm-debug.log.99", 4'000, {}, RiskLevel::Niskie},
        {"core", 2'000'000'000, dump, RiskLevel::Podwyzszone},
        {"main.c.orig", 5'000, {}, RiskLevel::Podwyzszone},
        {"nohup.out", 5'000, {}, RiskLevel::Podwyzszone},
        // A file named core that is no core dump is someone's own.
        {"core", 5'000, {}, RiskLevel::Wysokie},
        // The design's rules that come first still do.
        {"notatki.txt~", 0, {}, RiskLevel::Niskie},
        {"setup.exe.part", 5'000, {}, RiskLevel::Srednie},
        // Protected names stay protected in any wrapping of the group.
        {"budzet.kdbx~", 5'000, {}, RiskLevel::Wysokie},
        {"#umowa.odt#", 5'000, {}, RiskLevel::Wysokie},
        {"._umowa.odt", 5'000, {}, RiskLevel::Niskie},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rated(QString::fromUtf8(c.name), c.size, c.content).level, c.level) << c.name;
    EXPECT_EQ(rated("core", 5'000).comment, notACoreDumpComment());
    // nohup.out takes its comment from the group entry at index 16.
    EXPECT_EQ(rated("nohup.out").comment, linuxLeftovers()[16].commentText());
    // Zero bytes hit the design's empty-file rule first; only the first 14 characters of its
    // comment are compared.
    EXPECT_EQ(rated("notatki.txt~", 0).comment.left(14), "Plik jest pust");
}

TEST(LinuxLeftovers, DescribedInTheDetailsWindowBeforeTheirExtension)
{
    // The Linux group has 17 entries, numbered 57 to 73 in the type catalogue, each a mask entry
    // whose single key is the mask of the leftover at the same index.
    ASSERT_EQ(linuxTypeCatalogue().size(), 17u);
    for (std::size_t i = 0; i < linuxTypeCatalogue().size(); ++i) {
        const TypeEntry& entry = linuxTypeCatalogue()[i];
        EXPECT_EQ(entry.number, 57 + int(i));
        EXPECT_EQ(entry.kind, KeyKind::Mask);
        EXPECT_EQ(entry.keys, QStringList{linuxLeftovers()[i].maskText()});
        EXPECT_FALSE(entry.description.isEmpty());
    }
    // typeDescription tries the Linux masks first: hs_err_pid4711.log takes the description of
    // leftover entry 10 and "Core" that of entry 13, so mask matching ignores letter case.
    const auto describe = [](const QString& name) { return typeDescription(name, extensionOf(name)); };
    EXPECT_EQ(describe("hs_err_pid4711.log"), linuxLeftovers()[10].descriptionText());
    EXPECT_EQ(describe("yarn-error.log"), linuxLeftovers()[12].descriptionText());
    EXPECT_EQ(describe("._plik.tmp"), linuxLeftovers()[2].descriptionText());
    EXPECT_EQ(describe("Core"), linuxLeftovers()[13].descriptionText());
    // Files of no Linux mask keep the design's table.
    EXPECT_EQ(describe("error.log"), typeCatalogue()[21].description);
    // core.c is not taken for a core file, and with no description found it yields
    // noTypeDescription.
    EXPECT_EQ(describe("core.c"), noTypeDescription());
}
