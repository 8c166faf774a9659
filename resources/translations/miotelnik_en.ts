<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
<context>
    <name>Miotelnik</name>
    <message>
        <source>Wersja 8.0 dla systemu Linux</source>
        <translation>Version 8.0 for Linux</translation>
    </message>
    <message>
        <source>Miotelnik porządkuje dysk z plików pozostawionych przez inne programy: plików tymczasowych, kopii zapasowych edytorów i instalatorów, dzienników, skryptów z pamięci podręcznej przeglądarek i innych zbędnych pozostałości. Wyszukuje je według katalogu 118 typów plików (i 17 typów pozostałości Linuksa), w jednym z czterech trybów szukania, ocenia ryzyko usunięcia każdego z nich i usuwa tylko te, które wskażesz. Przed usunięciem może spakować pliki do kopii zapasowej i odzyskać je później.</source>
        <translation>Miotelnik clears a disk of the files other programs leave behind: temporary files, backup copies made by editors and installers, logs, scripts cached by web browsers and other needless leftovers. It looks for them by a catalogue of 118 file types (and 17 kinds of Linux leftovers) in one of four scan modes, rates the risk of deleting each one and deletes only the files you pick. Before deleting, it can pack the files into a backup and restore them later.</translation>
    </message>
    <message>
        <source>Bezpieczne używanie programu:
• zaczynaj od trybu Bezpiecznego; tryb Zaawansowany jest dla doświadczonych,
• przed usunięciem sprawdź lokalizację, rozmiar i ocenę ryzyka pliku,
• pliki, których nie chcesz usuwać, dodaj do listy Ignorowań,
• przed usunięciem wielu plików zrób ich kopię zapasową.</source>
        <translation>Using the program safely:
• start with the Safe mode; the Advanced mode is for experienced users,
• before deleting, check the file&apos;s location, size and risk rating,
• add the files you want to keep to the ignore list,
• before deleting many files, back them up.</translation>
    </message>
    <message>
        <source>Rozpocznij wyszukiwanie.

Upewnij się, czy wybrałeś
odpowiedni tryb szukania.
(domyślnie: &quot;bezpieczny&quot;).</source>
        <translation>Start the search.

Make sure you have picked
the right scan mode
(default: &quot;Safe&quot;).</translation>
    </message>
    <message>
        <source>Pokazuje alert stopnia bezpieczenstwa przy usuwaniu pliku. Zielony - niski, Żółty - średni, Czerwony - wysoki, Znak zapytania - nieznany</source>
        <translation>Shows how risky it is to delete the file. Green - low, yellow - medium, red - high, question mark - unknown</translation>
    </message>
    <message>
        <source>Zaznacz folder lub dysk.

Obiekt musi być zaznaczony 
na niebiesko. Możesz wybrać
dowolny folder podrzędny.</source>
        <translation>Select a folder or a drive.

The item must be highlighted
in blue. You may pick
any folder below it.</translation>
    </message>
    <message>
        <source>Zamknij program</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Zamknij aplikację. Jeśli jeszcze skanuje - anuluj - zanim zamkniesz.</source>
        <translation>Quit the program. If a scan is still running, cancel it before you quit.</translation>
    </message>
    <message>
        <source>&gt;&gt; Rozpocznij skanowanie</source>
        <translation>&gt;&gt; Start the scan</translation>
    </message>
    <message>
        <source>Szybkie usunięcie plików.
Automatycznie zaznacza i
usuwa wszystkie pliki z listy
(UWAGA: Kopia plików
nie jest tworzona !).</source>
        <translation>Quick delete.
Selects and deletes
every file on the list
(NOTE: no backup
is made!).</translation>
    </message>
    <message>
        <source>Usuń plik !</source>
        <translation>Delete file!</translation>
    </message>
    <message>
        <source>Naciśnij, aby usunąć zaznaczony plik z dysku. Nie musisz klikać na przycisk każdego razu. Wystarczy po zaznaczeniu pliku nacisnąć  ENTER.</source>
        <translation>Deletes the highlighted file from the disk. You need not click this button each time: after highlighting a file, just press ENTER.</translation>
    </message>
    <message>
        <source>Czekam na potwierdzenie...</source>
        <translation>Waiting for confirmation...</translation>
    </message>
    <message>
        <source>Znalazłem:</source>
        <translation>Found:</translation>
    </message>
    <message>
        <source>0 plików</source>
        <translation>0 files</translation>
    </message>
    <message>
        <source>Usunięto teraz:</source>
        <translation>Deleted now:</translation>
    </message>
    <message>
        <source>Usunięto plików:</source>
        <translation>Files deleted:</translation>
    </message>
    <message>
        <source>Ilość skanowań:</source>
        <translation>Scans run:</translation>
    </message>
    <message>
        <source>Usunięto bajtów:</source>
        <translation>Bytes deleted:</translation>
    </message>
    <message>
        <source>Rozmiar całości:</source>
        <translation>Total size:</translation>
    </message>
    <message>
        <source>Ostatnio skanow.:</source>
        <translation>Last scan:</translation>
    </message>
    <message>
        <source>Alert o typie pliku:</source>
        <translation>File type alert:</translation>
    </message>
    <message>
        <source>Data systemowa:</source>
        <translation>System date:</translation>
    </message>
    <message>
        <source>Anuluj skanow.</source>
        <translation>Cancel scan</translation>
    </message>
    <message>
        <source>Przerwij dalsze przeszukiwanie dysku.</source>
        <translation>Stop searching the disk.</translation>
    </message>
    <message>
        <source>Pełna lista</source>
        <translation>Full list</translation>
    </message>
    <message>
        <source>Pokaż ścieżki do znalezionych plików na pełnym ekranie (jeśli długość ścieżki przekroczyła zasięg w oknie głównym)</source>
        <translation>Show the paths of the files found across the whole screen (when a path is too long for the main window)</translation>
    </message>
    <message>
        <source>Typy plików</source>
        <translation>File types</translation>
    </message>
    <message>
        <source>Opisy formatów</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>Trwa skanowanie dysku !. Jeśli chcesz zamknąć program musisz najpierw anulować dalsze szukanie !</source>
        <translation>A disk scan is running! To quit the program, cancel the search first!</translation>
    </message>
    <message>
        <source>Trwa usuwanie plików !. Jeśli chcesz zamknąć program musisz najpierw zatrzymać usuwanie (przycisk Stop albo klawisz Esc) !</source>
        <translation>Files are being deleted! To quit the program, stop the deletion first (the Stop button or the Esc key)!</translation>
    </message>
    <message>
        <source>Trwa tworzenie lub odzyskiwanie kopii zapasowej !. Program można zamknąć po jego zakończeniu (odzyskiwanie można też anulować).</source>
        <translation>A backup is being made or restored! The program can be closed once it has finished (a restore can also be cancelled).</translation>
    </message>
    <message>
        <source>Nie można wczytać ustawień programu. Program uruchomi się z ustawieniami domyślnymi.</source>
        <translation>The program&apos;s settings cannot be read. The program will start with its default settings.</translation>
    </message>
    <message>
        <source>Szczegóły obiektu</source>
        <translation>Item details</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie pliki</source>
        <translation>Select all files</translation>
    </message>
    <message>
        <source>Usuń wszystkie zaznaczone pliki</source>
        <translation>Delete all selected files</translation>
    </message>
    <message>
        <source>Zrób kopię tylko wybranego pliku</source>
        <translation>Back up the selected file only</translation>
    </message>
    <message>
        <source>Utwórz kopię wszystkich plików</source>
        <translation>Back up all files</translation>
    </message>
    <message>
        <source>Odzyskaj pliki z kopii zapasowej</source>
        <translation>Restore files from a backup</translation>
    </message>
    <message>
        <source>Usuń tylko jeden zaznaczony plik</source>
        <translation>Delete only the highlighted file</translation>
    </message>
    <message>
        <source>Dodaj pliki do listy Ignorowań</source>
        <translation>Add files to the ignore list</translation>
    </message>
    <message>
        <source>Ustaw normalny atrybut</source>
        <translation>Set the normal attribute</translation>
    </message>
    <message>
        <source>Uruchom zaznaczony plik</source>
        <translation>Open the highlighted file</translation>
    </message>
    <message>
        <source>Idź do lokalizacji pliku...</source>
        <translation>Go to the file&apos;s location...</translation>
    </message>
    <message>
        <source>Sortuj alfabetycznie listę </source>
        <translation>Sort the list alphabetically </translation>
    </message>
    <message>
        <source>Exportuj raport do HTMa</source>
        <translation>Export a report to HTML</translation>
    </message>
    <message>
        <source>Zapisz listę plików</source>
        <translation>Save the file list</translation>
    </message>
    <message>
        <source>Wczytaj listę plików</source>
        <translation>Load a file list</translation>
    </message>
    <message>
        <source>Czyść listę znalez. plików</source>
        <translation>Clear the list of found files</translation>
    </message>
    <message>
        <source>Zapisano nowe ustawienia programu
Zmiany będą wykonywane od następnego uruchomienia Miotelnika !</source>
        <translation>The new settings have been saved.
The changes take effect the next time Miotelnik starts!</translation>
    </message>
    <message>
        <source>Error nr 0.x25523!</source>
        <translation>Error nr 0.x25523!</translation>
    </message>
    <message>
        <source>Ustawienia pozostałe</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>Pokaż podpowiedzi do funkcji</source>
        <translation>Show hints for functions</translation>
    </message>
    <message>
        <source>Zawsze zapisuj logi skanowania</source>
        <translation>Always write scan logs</translation>
    </message>
    <message>
        <source>Dołączaj szczegóły do logów</source>
        <translation>Include details in logs</translation>
    </message>
    <message>
        <source>Autom. ustaw normalny atrybut</source>
        <translation>Set normal attribute automatically</translation>
    </message>
    <message>
        <source>Ustawia normalny atrybut dla plików ukrytych i systemowych uwidaczniając je na dysku</source>
        <translation>Sets the normal attribute on hidden and system files, making them visible on the disk</translation>
    </message>
    <message>
        <source>Przenoś usuwane pliki do Kosza</source>
        <translation>Move deleted files to the Trash</translation>
    </message>
    <message>
        <source>Usuwane pliki trafiają do Kosza pulpitu, skąd można je przywrócić</source>
        <translation>Deleted files go to the desktop Trash, from which they can be restored</translation>
    </message>
    <message>
        <source>Zapisz listę</source>
        <translation>Save list</translation>
    </message>
    <message>
        <source>Wczytaj listę</source>
        <translation>Load list</translation>
    </message>
    <message>
        <source> Odśwież statystyki</source>
        <translation> Reset statistics</translation>
    </message>
    <message>
        <source>Usuwanie wszystkich statystyk ze skanowania</source>
        <translation>Clears all scan statistics</translation>
    </message>
    <message>
        <source>Ustawienie ścieżek dla kopii zapasowej i plików LOG</source>
        <translation>Folders for backups and LOG files</translation>
    </message>
    <message>
        <source>Ustawiaj ścieżkę dla zapasowych kopii plików</source>
        <translation>Set the folder for file backups</translation>
    </message>
    <message>
        <source>Aktualna ścieżka do plików kopii zapasowej</source>
        <translation>Current folder for backup files</translation>
    </message>
    <message>
        <source>Ustawiaj ścieżkę dla zapisów plików LOG</source>
        <translation>Set the folder for LOG files</translation>
    </message>
    <message>
        <source>Aktualna ścieżka do pliku LOG</source>
        <translation>Current folder for the LOG file</translation>
    </message>
    <message>
        <source>Zastosuj wprowadzone zmiany</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>Zapisz ustawienia programu. Będą one zawsze automatycznie ustawiane po uruchomieniu programu.</source>
        <translation>Save the program&apos;s settings. They will be applied automatically every time the program starts.</translation>
    </message>
    <message>
        <source>Wszystkie statystyki programu o przeprowadzonych skanowaniach,
liczbie usuniętych plików i ich rozmiar, zostaną wykasowane !

Czy chcesz kontynuować i wykasować statystyki ?</source>
        <translation>All of the program&apos;s statistics on the scans run,
the number of files deleted and their size, will be cleared!

Do you want to go on and clear the statistics?</translation>
    </message>
    <message>
        <source>Nie można zapisać statystyk w pliku %1.</source>
        <translation>The statistics cannot be saved in the file %1.</translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>„%1” nie jest poprawną liczbą bajtów.</source>
        <translation>&quot;%1&quot; is not a valid number of bytes.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku animacji %1: %2</source>
        <translation>The animation file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Skanuję. Proszę czekać...</source>
        <translation>Scanning. Please wait...</translation>
    </message>
    <message>
        <source>Anulowano dalsze szukanie !</source>
        <translation>Search cancelled!</translation>
    </message>
    <message>
        <source>Wybrany folder już nie istnieje:
%1

Wybierz w drzewie folder do przeszukania.</source>
        <translation>The selected folder no longer exists:
%1

Select a folder to search in the tree.</translation>
    </message>
    <message>
        <source>Znalazłem: </source>
        <translation>Found: </translation>
    </message>
    <message>
        <source>Zaznaczono wszystkie pliki</source>
        <translation>All files selected</translation>
    </message>
    <message>
        <source>Odświeżono listę</source>
        <translation>List refreshed</translation>
    </message>
    <message>
        <source>Brak plików do usunięcia !</source>
        <translation>No files to delete!</translation>
    </message>
    <message>
        <source>Zaznacz plik do usunięcia !</source>
        <translation>Highlight a file to delete!</translation>
    </message>
    <message>
        <source>Zostało: </source>
        <translation>Left: </translation>
    </message>
    <message>
        <source>Brak plików na liście przeznaczonych do usunięcia !</source>
        <translation>There are no files on the list to delete!</translation>
    </message>
    <message>
        <source>Trwa Szybkie usuwanie...</source>
        <translation>Quick delete in progress...</translation>
    </message>
    <message>
        <source>Czy napewno chcesz usunąć wszystkie zaznaczone obiekty ?


TAK = Usuń te pliki teraz,

NIE  = Wykonaj kopię zapasową wszystkich plików przez usunięciem,

Anuluj = Nie wykonuj żadnych czynności</source>
        <translation>Are you sure you want to delete all the selected items?


YES = Delete these files now,

NO  = Back up all the files before deleting them,

Cancel = Do nothing</translation>
    </message>
    <message>
        <source>Przygotowanie pliku do skopiowania...</source>
        <translation>Preparing the file for copying...</translation>
    </message>
    <message>
        <source>Plik kopii:</source>
        <translation>Backup file:</translation>
    </message>
    <message>
        <source>Tworzenie kopii bezpieczeństwa plików...</source>
        <translation>Backing up files...</translation>
    </message>
    <message>
        <source>Odzyskiwanie plików z kopii zapasowej</source>
        <translation>Restoring files from a backup</translation>
    </message>
    <message>
        <source>Dostępne pliki kopii zapasowych</source>
        <translation>Available backup files</translation>
    </message>
    <message>
        <source>Data utworzenia kopii zapasowej:</source>
        <translation>Backup created on:</translation>
    </message>
    <message>
        <source>Informacje o plikach w kopii zapasowej:</source>
        <translation>Files in the backup:</translation>
    </message>
    <message>
        <source>Opcje odzyskiwania</source>
        <translation>Restore options</translation>
    </message>
    <message>
        <source>Opcje odzyskiwania:</source>
        <translation>Restore options:</translation>
    </message>
    <message>
        <source>Oryginalna lokalizacja (nadpisanie istniejących plików)</source>
        <translation>Original location (overwrite existing files)</translation>
    </message>
    <message>
        <source>Inna lokalizacja:</source>
        <translation>Another location:</translation>
    </message>
    <message>
        <source>Restore full path</source>
        <translation>Restore full path</translation>
    </message>
    <message>
        <source>Odzyskaj pliki z wybranej kopii</source>
        <translation>Restore files from the selected backup</translation>
    </message>
    <message>
        <source>Anuluj odzyskiwanie</source>
        <translation>Cancel the restore</translation>
    </message>
    <message>
        <source>Dodaj wszystko z folderu (nie korzystane)</source>
        <translation>Add everything in the folder (not used)</translation>
    </message>
    <message>
        <source>Kasowanie listy (nie korzystane)</source>
        <translation>Clear the list (not used)</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Backup mode</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>Compression level</translation>
    </message>
    <message>
        <source>Add files with wildcards</source>
        <translation>Add files with wildcards</translation>
    </message>
    <message>
        <source>Enter path + file mask</source>
        <translation>Enter path + file mask</translation>
    </message>
    <message>
        <source>Plik kopii: &quot;</source>
        <translation>Backup file: &quot;</translation>
    </message>
    <message>
        <source>CZEKAJ - TWORZĘ KOPIĘ !</source>
        <translation>WAIT - BACKING UP!</translation>
    </message>
    <message>
        <source>Kopia zapasowa gotowa...</source>
        <translation>Backup ready...</translation>
    </message>
    <message>
        <source>Katalog na kopie zapasowe plików nie jest ustawiony !
Wskaż folder w ustawieniach i spróbuj ponownie.</source>
        <translation>No folder for file backups has been set!
Choose one in the settings and try again.</translation>
    </message>
    <message>
        <source>Katalog na kopie zapasowe plików nie jest ustawiony !
Kopia zapasowa nie została utworzona. Wskaż folder w ustawieniach i spróbuj ponownie.</source>
        <translation>No folder for file backups has been set!
No backup was made. Choose a folder in the settings and try again.</translation>
    </message>
    <message>
        <source>Brak plików do utworzenia kopii zapasowej !</source>
        <translation>There are no files to back up!</translation>
    </message>
    <message>
        <source>Plik już nie istnieje: </source>
        <translation>The file no longer exists: </translation>
    </message>
    <message>
        <source>Plik już nie istnieje</source>
        <translation>The file no longer exists</translation>
    </message>
    <message>
        <source>Brak pliku</source>
        <translation>No file</translation>
    </message>
    <message>
        <source>Trwa tworzenie lub odzyskiwanie kopii zapasowej.
Okno odzyskiwania plików można otworzyć po jego zakończeniu.</source>
        <translation>A backup is being made or restored.
The restore window can be opened when it has finished.</translation>
    </message>
    <message>
        <source>Trwa tworzenie kopii zapasowej.
Kolejną kopię można utworzyć po jej zakończeniu.</source>
        <translation>A backup is being made.
Another one can be made when it has finished.</translation>
    </message>
    <message>
        <source>Kopia zapasowa niepełna - nie wszystkie pliki spakowano !</source>
        <translation>Incomplete backup - not all files were packed!</translation>
    </message>
    <message>
        <source>Trwa odzyskiwanie plików z kopii zapasowej.
Kopię zapasową można utworzyć po jego zakończeniu.</source>
        <translation>Files are being restored from a backup.
A backup can be made when the restore has finished.</translation>
    </message>
    <message>
        <source>Błąd - kopia zapasowa nie została utworzona !</source>
        <translation>Error - no backup was made!</translation>
    </message>
    <message>
        <source>Zaawansowane odzyskiwanie plików</source>
        <translation>Advanced file restore</translation>
    </message>
    <message>
        <source>Nie ma pliku kopii zapasowej %1.</source>
        <translation>There is no backup file %1.</translation>
    </message>
    <message>
        <source>Nie można odczytać listy plików %1.</source>
        <translation>The file list %1 cannot be read.</translation>
    </message>
    <message>
        <source>Kopia zapasowa %1 już istnieje i nie została zmieniona; aby ją zastąpić, dodaj opcję --force.</source>
        <translation>The backup %1 already exists and was left unchanged; to replace it, add the --force option.</translation>
    </message>
    <message>
        <source>Żaden plik nie pasuje do podanych wzorców; kopii nie utworzono.</source>
        <translation>No file matches the given patterns; no backup was made.</translation>
    </message>
    <message>
        <source>Pakuję</source>
        <translation>Packing</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć kopii zapasowej %1.</source>
        <translation>The backup %1 could not be made.</translation>
    </message>
    <message>
        <source>Spakowano plików: %1
</source>
        <translation>Files packed: %1
</translation>
    </message>
    <message>
        <source>Kopia zapasowa %1 jest niepełna: pominięto lub spakowano niecałe pozycje: %2.</source>
        <translation>The backup %1 is incomplete: items skipped or packed only in part: %2.</translation>
    </message>
    <message>
        <source>Odzyskuję</source>
        <translation>Restoring</translation>
    </message>
    <message>
        <source>Brak woluminu %1 obok kopii zapasowej; odzyskano plików: %2.</source>
        <translation>Volume %1 is missing next to the backup; files restored: %2.</translation>
    </message>
    <message>
        <source>Odzyskano plików: %1
</source>
        <translation>Files restored: %1
</translation>
    </message>
    <message>
        <source>Błąd odzyskiwania z kopii zapasowej %1.</source>
        <translation>Error restoring from the backup %1.</translation>
    </message>
    <message>
        <source>Tytuł: %1
Liczba plików: %2
Rozmiar całkowity: %3 bajtów
</source>
        <translation>Title: %1
Number of files: %2
Total size: %3 bytes
</translation>
    </message>
    <message>
        <source>Lista plików w kopii zapasowej jest uszkodzona.</source>
        <translation>The file list in the backup is damaged.</translation>
    </message>
    <message>
        <source>, dane uszkodzone</source>
        <translation>, data damaged</translation>
    </message>
    <message>
        <source>Lista plików zapisana w kopii (pozycji: %1) różni się od plików, które kopia naprawdę zawiera (pozycji: %2).
</source>
        <translation>The file list stored in the backup (%1 entries) differs from the files the backup actually holds (%2 entries).
</translation>
    </message>
    <message>
        <source>nieprawidłowa wartość %1 opcji %2; dozwolone: %3</source>
        <translation>invalid value %1 for option %2; allowed: %3</translation>
    </message>
    <message>
        <source>opcja %1 wymaga nazwy pliku albo „-”</source>
        <translation>option %1 needs a file name or &quot;-&quot;</translation>
    </message>
    <message>
        <source>nieprawidłowa wartość %1 opcji %2; podaj 0 (jeden plik) albo liczbę bajtów od %3 do %4</source>
        <translation>invalid value %1 for option %2; give 0 (a single file) or a number of bytes from %3 to %4</translation>
    </message>
    <message>
        <source>opcja %1 wymaga nazwy pliku albo %2</source>
        <translation>option %1 needs a file name or %2</translation>
    </message>
    <message>
        <source>opcja %1 wymaga nazwy folderu</source>
        <translation>option %1 needs a folder name</translation>
    </message>
    <message>
        <source>za dużo argumentów: %1</source>
        <translation>too many arguments: %1</translation>
    </message>
    <message>
        <source>nie podano folderu do przeszukania</source>
        <translation>no folder to search was given</translation>
    </message>
    <message>
        <source>nie podano folderu do wyczyszczenia</source>
        <translation>no folder to clean was given</translation>
    </message>
    <message>
        <source>nie podano plików do usunięcia (ŚCIEŻKA... albo --files-from)</source>
        <translation>no files to delete were given (PATH... or --files-from)</translation>
    </message>
    <message>
        <source>nie podano pliku kopii zapasowej</source>
        <translation>no backup file was given</translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 musi stać po wzorcu plików</source>
        <translation>%1 must come after a file pattern</translation>
    </message>
    <message>
        <source>opcja %1 nie przyjmuje wartości</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>opcja %1 wymaga wartości</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>opcja %1 musi stać przed wzorcem plików</source>
        <translation>option %1 must come before a file pattern</translation>
    </message>
    <message>
        <source>opcja %1 nie łączy się z wzorcami plików</source>
        <translation>option %1 cannot be combined with file patterns</translation>
    </message>
    <message>
        <source>opcja %1 działa tylko razem z %2</source>
        <translation>option %1 works only together with %2</translation>
    </message>
    <message>
        <source>nie podano plików do spakowania</source>
        <translation>no files to pack were given</translation>
    </message>
    <message>
        <source>podaj folder docelowy (%1 FOLDER) albo %2, aby odzyskać pliki na miejsca zapisane w kopii</source>
        <translation>give a target folder (%1 FOLDER) or %2 to restore the files to the places stored in the backup</translation>
    </message>
    <message>
        <source>opcje %1 i %2 wykluczają się</source>
        <translation>options %1 and %2 exclude each other</translation>
    </message>
    <message>
        <source>Nie można odczytać listy plików %1: %2</source>
        <translation>The file list %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Usuwam: %1 z %2</source>
        <translation>Deleting: %1 of %2</translation>
    </message>
    <message>
        <source>Nie usunięto %1: %2.</source>
        <translation>%1 was not deleted: %2.</translation>
    </message>
    <message>
        <source>Spróbuj „miotelnik-cli --help”.</source>
        <translation>Try &quot;miotelnik-cli --help&quot;.</translation>
    </message>
    <message>
        <source>Folder %1 nie istnieje albo nie jest folderem.</source>
        <translation>The folder %1 does not exist or is not a folder.</translation>
    </message>
    <message>
        <source>Nie można odczytać folderu %1: %2</source>
        <translation>The folder %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Przeszukiwanie przerwane (%1): lista jest niepełna.</source>
        <translation>Search interrupted (%1): the list is incomplete.</translation>
    </message>
    <message>
        <source>Nie można zapisać wyników na standardowe wyjście.</source>
        <translation>The results cannot be written to standard output.</translation>
    </message>
    <message>
        <source>Użycie:
  miotelnik-reg import PLIK.reg
      Wczytuje plik REGEDIT4 do ustawień Miotelnika (gałęzie HKEY_CURRENT_USER
      i HKEY_USERS\.DEFAULT).
  miotelnik-reg export KLUCZ [PLIK.reg]
      Zapisuje klucz z podkluczami jako tekst REGEDIT4 do pliku albo na
      standardowe wyjście, np. miotelnik-reg export HKEY_CURRENT_USER\Miotelnik
  miotelnik-reg --help
      Wyświetla ten opis.

Ustawienia są w plikach %1 i %2.
</source>
        <translation>Usage:
  miotelnik-reg import FILE.reg
      Loads a REGEDIT4 file into Miotelnik&apos;s settings (the HKEY_CURRENT_USER
      and HKEY_USERS\.DEFAULT hives).
  miotelnik-reg export KEY [FILE.reg]
      Writes a key with its subkeys as REGEDIT4 text to a file or to
      standard output, e.g. miotelnik-reg export HKEY_CURRENT_USER\Miotelnik
  miotelnik-reg --help
      Shows this description.

The settings are kept in the files %1 and %2.
</translation>
    </message>
    <message>
        <source>Nie zmieniono żadnych ustawień.</source>
        <translation>No settings were changed.</translation>
    </message>
    <message>
        <source>Zmieniono tylko ustawienia %1; pozostałe nie zostały zmienione.</source>
        <translation>Only the settings in %1 were changed; the others were left as they were.</translation>
    </message>
    <message>
        <source>Błąd importu: %1
%2
</source>
        <translation>Import error: %1
%2
</translation>
    </message>
    <message>
        <source>Zaimportowano plik %1 (kluczy: %2, wartości: %3).
</source>
        <translation>Imported the file %1 (keys: %2, values: %3).
</translation>
    </message>
    <message>
        <source>Nieprawidłowy klucz „%1”: podaj klucz gałęzi HKEY_CURRENT_USER albo HKEY_USERS\.DEFAULT.
</source>
        <translation>Invalid key &quot;%1&quot;: give a key of the HKEY_CURRENT_USER or HKEY_USERS\.DEFAULT hive.
</translation>
    </message>
    <message>
        <source>Nie ma klucza %1.
</source>
        <translation>There is no key %1.
</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1
</source>
        <translation>Export error: %1
</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2
</source>
        <translation>The file %1 cannot be written: %2
</translation>
    </message>
    <message>
        <source>Nieznany błąd.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Wartość „%1” w kluczu %2 nie jest tekstem.</source>
        <translation>The value &quot;%1&quot; in the key %2 is not text.</translation>
    </message>
    <message>
        <source>Brak klucza %1.</source>
        <translation>The key %1 is missing.</translation>
    </message>
    <message>
        <source>Wartość „%1” w kluczu %2 („%3”) nie jest liczbą.</source>
        <translation>The value &quot;%1&quot; in the key %2 (&quot;%3&quot;) is not a number.</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień w pliku %1.</source>
        <translation>The settings cannot be saved in the file %1.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Statystyki nie zostały wykasowane.</source>
        <translation>The file %1 cannot be written: %2. The statistics were not cleared.</translation>
    </message>
    <message>
        <source>Brak klucza %1: statystyk w rejestrze nie wykasowano.</source>
        <translation>The key %1 is missing: the statistics in the registry were not cleared.</translation>
    </message>
    <message>
        <source>Język:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>automatycznie</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Automatycznie: język systemu (angielski dla angielskiego, polski dla pozostałych)</source>
        <translation>Automatic: the system&apos;s language (English for English, Polish for any other)</translation>
    </message>
    <message>
        <source>od następnego uruchomienia</source>
        <translation>from the next start</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Pliki LOG aplikacji</source>
        <translation>Application LOG files</translation>
    </message>
    <message>
        <source>Backup prog. I</source>
        <translation>Program backups I</translation>
    </message>
    <message>
        <source>Backup prog. II</source>
        <translation>Program backups II</translation>
    </message>
    <message>
        <source>Inne typy temp</source>
        <translation>Other temp types</translation>
    </message>
    <message>
        <source>ScanDisk Temp</source>
        <translation>ScanDisk Temp</translation>
    </message>
    <message>
        <source>Internetowe pliki tymczasowe i skrypty (Temporary Internet Files)</source>
        <translation>Temporary Internet files and scripts (Temporary Internet Files)</translation>
    </message>
    <message>
        <source>Backup Systemu  (kopie zapasowe)</source>
        <translation>System backups (backup copies)</translation>
    </message>
    <message>
        <source>Łatki (patch)</source>
        <translation>Patches</translation>
    </message>
    <message>
        <source>Logi i zrzuty</source>
        <translation>Logs and dumps</translation>
    </message>
    <message>
        <source>Bezpieczny                (szybki, domyślny)</source>
        <translation>Safe                          (fast, default)</translation>
    </message>
    <message>
        <source>Tryb Bezpieczny - umożliwia znalezienie tylko tych plików, których usunięcie jest w 99% bezpieczne. Skanowanie będzie trwało około 1 minuty (w zależności od ilości plików na dysku).</source>
        <translation>Safe mode - finds only the files that are 99% safe to delete. The scan takes about 1 minute (depending on the number of files on the disk).</translation>
    </message>
    <message>
        <source>Mniej Bezpieczny            (dokładniejszy)</source>
        <translation>Less safe                  (more thorough)</translation>
    </message>
    <message>
        <source>Tryb Mniej Bezpieczny - umożliwia znalezienie większej liczby plików (lecz także mniej bezpiecznych). Skanowanie potrwa około 3 min (w zależności od ilości plików na dysku).</source>
        <translation>Less safe mode - finds more files (but also less safe ones). The scan takes about 3 minutes (depending on the number of files on the disk).</translation>
    </message>
    <message>
        <source>Pośredni                    (dokładny, wolny)</source>
        <translation>Intermediate              (thorough, slow)</translation>
    </message>
    <message>
        <source>Tryb Pośredni - umożliwia znalezienie plików pewnego usunięcia ich z dysku, lecz również plików niebezpiecznych (dla mało doświadczonych użytkowników odradza się użycia tego trybu). Skanowanie potrwa około 4 min (w zależności od ilości plików na dysku).</source>
        <translation>Intermediate mode - finds files that are safe to delete, but also dangerous ones (not recommended for inexperienced users). The scan takes about 4 minutes (depending on the number of files on the disk).</translation>
    </message>
    <message>
        <source>Zaawansowany     (dla doświadczonych)</source>
        <translation>Advanced                 (for experienced users)</translation>
    </message>
    <message>
        <source>Tryb Zaawansowany - (Tylko dla doświadczonych !!) wyszukane będą wszystkie typy plików, które znajdują się w bazie aplikacji. Wśród nich mogą być również takie, których usunięcie może powodować niestabilność niektórych programów. Proszę uważnie prześledzić listę znalezionych plików i zrobić kopię zapasową. Skanowanie potrwa ponad 5 min (w zależności od ilości plików na dysku).</source>
        <translation>Advanced mode - (for experienced users only!!) searches for every file type in the program&apos;s catalogue. Some of them may make certain programs unstable when deleted. Please go through the list of files found carefully and make a backup. The scan takes more than 5 minutes (depending on the number of files on the disk).</translation>
    </message>
    <message>
        <source>Kopie zapasowe edytorów (Emacs, gedit, Kate, nano): nazwa pliku z tyldą na końcu</source>
        <translation>Editor backups (Emacs, gedit, Kate, nano): a file name ending in a tilde</translation>
    </message>
    <message>
        <source>Metadane folderu pozostawione przez macOS</source>
        <translation>Folder metadata left behind by macOS</translation>
    </message>
    <message>
        <source>Pliki zasobów AppleDouble pozostawione przez macOS na wspólnych dyskach</source>
        <translation>AppleDouble resource files left by macOS on shared drives</translation>
    </message>
    <message>
        <source>Pliki wymiany Vima (.nazwa.swp); plik otwartej sesji edytora nie jest usuwany</source>
        <translation>Vim swap files (.name.swp); the file of an open editor session is not deleted</translation>
    </message>
    <message>
        <source>Pliki autozapisu Emacsa (#nazwa#)</source>
        <translation>Emacs auto-save files (#name#)</translation>
    </message>
    <message>
        <source>Skompilowane moduły Pythona, odtwarzane przy następnym uruchomieniu</source>
        <translation>Compiled Python modules, rebuilt on the next run</translation>
    </message>
    <message>
        <source>Zoptymalizowane skompilowane moduły Pythona (starsze wersje)</source>
        <translation>Optimised compiled Python modules (older versions)</translation>
    </message>
    <message>
        <source>Nieukończone pobieranie (Firefox, KDE)</source>
        <translation>Unfinished downloads (Firefox, KDE)</translation>
    </message>
    <message>
        <source>Nieukończone pobieranie (Chrome, Chromium)</source>
        <translation>Unfinished downloads (Chrome, Chromium)</translation>
    </message>
    <message>
        <source>Nieukończone pobieranie (inne przeglądarki)</source>
        <translation>Unfinished downloads (other browsers)</translation>
    </message>
    <message>
        <source>Raporty awarii maszyny wirtualnej Javy</source>
        <translation>Java virtual machine crash reports</translation>
    </message>
    <message>
        <source>Logi błędów npm</source>
        <translation>npm error logs</translation>
    </message>
    <message>
        <source>Log błędów Yarn</source>
        <translation>Yarn error log</translation>
    </message>
    <message>
        <source>Oryginały plików pozostawione przy nakładaniu łatek i scalaniu (patch, git)</source>
        <translation>Original files kept when applying patches and merging (patch, git)</translation>
    </message>
    <message>
        <source>Odrzucone fragmenty łatek (patch)</source>
        <translation>Rejected patch hunks (patch)</translation>
    </message>
    <message>
        <source>Wyjście zadań uruchomionych w tle poleceniem nohup</source>
        <translation>Output of jobs run in the background with nohup</translation>
    </message>
    <message>
        <source>Pełna nazwa filtra: collection.nml.bak.???</source>
        <translation>Full filter name: collection.nml.bak.???</translation>
    </message>
    <message>
        <source>Pozostałości Linuksa (szukane, gdy w &quot;Ustawieniach&quot; zaznaczono: &quot;%1&quot;)</source>
        <translation>Linux leftovers (searched for when &quot;%1&quot; is ticked in &quot;Settings&quot;)</translation>
    </message>
    <message>
        <source>Szukaj także pozostałości Linuksa</source>
        <translation>Also look for Linux leftovers</translation>
    </message>
    <message>
        <source>Jeśli pole jest zaznaczone, każdy tryb skanowania szuka także pozostałości z Linuksa (kopii edytorów, nieukończonych pobrań, zrzutów pamięci, logów awarii). Bez zaznaczenia program szuka tylko %1 typów plików ze swojej bazy.</source>
        <translation>When ticked, every scan mode also looks for Linux leftovers (editor backups, unfinished downloads, memory dumps, crash logs). When not, the program looks only for the %1 file types of its own catalogue.</translation>
    </message>
    <message>
        <source>Typy plików rozpoznawane przez program  (więcej informacji o formacie pliku w: &quot;Opisy formatów&quot;)</source>
        <translation>File types the program recognises  (more about each format on the &quot;Formats&quot; tab)</translation>
    </message>
    <message>
        <source>Tryb skanowania dysku</source>
        <translation>Disk scan mode</translation>
    </message>
    <message>
        <source>Uwaga !!</source>
        <translation>Caution!!</translation>
    </message>
    <message>
        <source>Zaznaczyłeś opcję bardzo dokładnego szukania.

Liczba plików tymczasowych w tym trybie jak i czas wyszukiwania może znacząco wzrosnąć.
Przed usunięciem proszę sprawdzić, czy plik ma atrybut ukryty - systemowy, jego rozmiar i lokalizację.
Jeśli tak: proszę zignorować ten plik (zaznaczając czerwonym iksem i w menu wybierając: &quot;Dodaj pliki do listy ignorowań&quot; !</source>
        <translation>You have chosen the most thorough search.

In this mode both the number of temporary files and the search time may grow considerably.
Before deleting, please check whether a file has the hidden or system attribute, and check its size and location.
If it has: please ignore that file (tick it with the red cross and choose &quot;Add files to the ignore list&quot; from the menu)!</translation>
    </message>
    <message>
        <source>Przeszukuj podfoldery</source>
        <translation>Search subfolders</translation>
    </message>
    <message>
        <source>Jeśli pole jest zaznaczone, wyszukiwanie będzie kontynuowane także w podfolderach wraz z ukrytymi plikami systemowymi.</source>
        <translation>When ticked, the search also goes on into subfolders, hidden system files included.</translation>
    </message>
    <message>
        <source>Przeszukiwanie gotowe !</source>
        <translation>Search finished!</translation>
    </message>
    <message>
        <source>Przeszukiwanie przerwane (%1): lista jest niepełna !</source>
        <translation>Search interrupted (%1): the list is incomplete!</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>folder zniknął w czasie przeszukiwania</source>
        <translation>the folder vanished during the search</translation>
    </message>
    <message>
        <source>błąd wejścia-wyjścia</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>Plik %1  /  %2</source>
        <translation>File %1  /  %2</translation>
    </message>
    <message>
        <source>Plik:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Typ pliku:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Rozmiar:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Lokalizacja:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Komentarz</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Poziom ryzyka:</source>
        <translation>Risk level:</translation>
    </message>
    <message>
        <source>Data modyfikacji:</source>
        <translation>Date modified:</translation>
    </message>
    <message>
        <source>Atrybuty:</source>
        <translation>Attributes:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Idź do lokalizacji</source>
        <translation>Go to location</translation>
    </message>
    <message>
        <source>Poprzedni znaleziony plik</source>
        <translation>Previous file found</translation>
    </message>
    <message>
        <source>Następny znaleziony plik.</source>
        <translation>Next file found.</translation>
    </message>
    <message>
        <source>Wszystkie znalezione pliki</source>
        <translation>All files found</translation>
    </message>
    <message>
        <source>Przejście do lokalizacji</source>
        <translation>Going to the location</translation>
    </message>
    <message>
        <source>Otwieranie pliku...</source>
        <translation>Opening the file...</translation>
    </message>
    <message>
        <source>Idź do lokalizacji pliku</source>
        <translation>Go to the file&apos;s location</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pliki tymczasowego tworzenia przez aplikacje</source>
        <translation>Temporary files created by applications</translation>
    </message>
    <message>
        <source>Kopie zapasowe plików tworzone przez aplikacje przed zapisaniem zmian (np. edytory tekstu i programy graficzne)</source>
        <translation>Backup copies that applications make before saving changes (e.g. text editors and graphics programs)</translation>
    </message>
    <message>
        <source>Stare wersje plików zachowane przez aplikacje lub system po aktualizacji, przechowywane jako kopia zapasowa</source>
        <translation>Old versions of files kept as a backup by applications or by the system after an update</translation>
    </message>
    <message>
        <source>Pliki tymczasowe tworzone przez aplikacje (odmiana rozszerzenia TMP)</source>
        <translation>Temporary files created by applications (a variant of the TMP extension)</translation>
    </message>
    <message>
        <source>Pliki tymczasowe i kopie robocze, których rozszerzenie zaczyna się od tyldy (tworzone m.in. przez środowiska programistyczne i edytory)</source>
        <translation>Temporary files and working copies whose extension starts with a tilde (created by development environments and editors, among others)</translation>
    </message>
    <message>
        <source>Pliki tymczasowe, których nazwa zaczyna się od tyldy (tworzone np. przez MS Office podczas edycji dokumentu)</source>
        <translation>Temporary files whose name starts with a tilde (created e.g. by MS Office while a document is being edited)</translation>
    </message>
    <message>
        <source>Pliki tymczasowe instalatorów, których rozszerzenie kończy się znakiem $ (pliki rozpakowywane podczas instalacji)</source>
        <translation>Installer temporary files whose extension ends in $ (files unpacked during installation)</translation>
    </message>
    <message>
        <source>Pliki tymczasowe i kopie robocze z tyldą w rozszerzeniu, tworzone przez aplikacje przy zapisie pliku</source>
        <translation>Temporary files and working copies with a tilde in the extension, created by applications when saving a file</translation>
    </message>
    <message>
        <source>Indeks tworzony przez system po przeglądaniu plików pomocy; jest odtwarzany automatycznie przy następnym otwarciu pomocy</source>
        <translation>Index the system builds after help files are viewed; it is rebuilt automatically the next time help is opened</translation>
    </message>
    <message>
        <source>Internetowy plik tymczasowy tworzony przez przeglądarkę (np. Internet Explorer)</source>
        <translation>Temporary Internet file created by a web browser (e.g. Internet Explorer)</translation>
    </message>
    <message>
        <source>Pliki list kontrolnych tworzone w folderach przez programy antywirusowe DOS i narzędzia dyskowe</source>
        <translation>Checklist files that DOS antivirus programs and disk tools create in folders</translation>
    </message>
    <message>
        <source>Fragmenty danych, które ScanDisk lub CHKDSK odzyskał z dysku (FILE0000.CHK itd.)</source>
        <translation>Data fragments that ScanDisk or CHKDSK recovered from the disk (FILE0000.CHK etc.)</translation>
    </message>
    <message>
        <source>Fragmenty utraconych danych zapisane przez program ScanDisk (FILE0000._DD itd.)</source>
        <translation>Fragments of lost data saved by ScanDisk (FILE0000._DD etc.)</translation>
    </message>
    <message>
        <source>Pliki tekstowe LOG z zapisem przebiegu działania aplikacji (nazwa kończy się słowem LOG)</source>
        <translation>LOG text files recording what an application did (the name ends in LOG)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik tekstowy z informacjami o instalacji uruchamianej jednorazowo przy starcie systemu (RunOnceEx)</source>
        <translation>-&gt; Not supported! / Text file about an installation that runs once at system start-up (RunOnceEx)</translation>
    </message>
    <message>
        <source>Raport z ostatniego sprawdzania dysku programem ScanDisk</source>
        <translation>Report of the last disk check by ScanDisk</translation>
    </message>
    <message>
        <source>Pliki z tekstem licencji dołączane do programów (np. licencja GNU GPL)</source>
        <translation>Files with the licence text that comes with programs (e.g. the GNU GPL)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik tekstowy z poradami dotyczącymi programu</source>
        <translation>-&gt; Not supported! / Text file with tips on a program</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z informacjami o programie, które warto przeczytać przed jego użyciem</source>
        <translation>-&gt; Not supported! / Files about a program that are worth reading before using it</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tekstowe z instrukcją instalacji programu</source>
        <translation>-&gt; Not supported! / Text files with installation instructions for a program</translation>
    </message>
    <message>
        <source>Pliki tekstowe z historią zmian w kolejnych wersjach programu</source>
        <translation>Text files with the history of changes in successive versions of a program</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z informacjami o zamawianiu programu</source>
        <translation>-&gt; Not supported! / Files on how to order a program</translation>
    </message>
    <message>
        <source>Pliki tekstowe raportów tworzone przez aplikacje (report.txt, raport.txt)</source>
        <translation>Report text files created by applications (report.txt, raport.txt)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Instrukcja obsługi programu w formacie HTML</source>
        <translation>-&gt; Not supported! / A program&apos;s user manual in HTML</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik HTML z informacjami o programie i jego autorach</source>
        <translation>-&gt; Not supported! / HTML file about a program and its authors</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik tekstowy z informacjami o programie i jego autorach</source>
        <translation>-&gt; Not supported! / Text file about a program and its authors</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Krótki opis programu dołączany do archiwów z programami</source>
        <translation>-&gt; Not supported! / Short program description included in program archives</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z opisem nowości w kolejnej wersji programu</source>
        <translation>-&gt; Not supported! / Files describing what is new in the next version of a program</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z informacjami o rejestracji programu</source>
        <translation>-&gt; Not supported! / Files on registering a program</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z adresami lub opisami stron internetowych producenta programu</source>
        <translation>-&gt; Not supported! / Files with addresses or descriptions of the program maker&apos;s websites</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z opisem nowości w programie (np. co_nowego.txt)</source>
        <translation>-&gt; Not supported! / Files describing what is new in a program (e.g. co_nowego.txt)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Polskie pliki tekstowe z informacjami o programie (np. czytaj.txt)</source>
        <translation>-&gt; Not supported! / Polish text files about a program (e.g. czytaj.txt)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik z odpowiedziami na najczęściej zadawane pytania o program</source>
        <translation>-&gt; Not supported! / File with answers to frequently asked questions about a program</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki informacyjne dołączane do programów i archiwów</source>
        <translation>-&gt; Not supported! / Information files that come with programs and archives</translation>
    </message>
    <message>
        <source>Stare, nieużywane pliki tymczasowe plików INI lub systemu DOS</source>
        <translation>Old, unused temporary copies of INI files or DOS files</translation>
    </message>
    <message>
        <source>Pliki tymczasowe systemu DOS</source>
        <translation>DOS temporary files</translation>
    </message>
    <message>
        <source>Pliki tymczasowe, których rozszerzenie kończy się znakiem &amp;, tworzone przez aplikacje przy zapisie</source>
        <translation>Temporary files whose extension ends in &amp;, created by applications when saving</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tymczasowe, których rozszerzenie zaczyna się znakiem &amp;</source>
        <translation>-&gt; Not supported! / Temporary files whose extension starts with &amp;</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tymczasowe, których rozszerzenie kończy się wykrzyknikiem (np. niedokończone pobieranie pliku)</source>
        <translation>-&gt; Not supported! / Temporary files whose extension ends in an exclamation mark (e.g. an unfinished download)</translation>
    </message>
    <message>
        <source>Pliki tymczasowe systemu DOS i starszych aplikacji</source>
        <translation>Temporary files of DOS and older applications</translation>
    </message>
    <message>
        <source>Pliki tymczasowe, których rozszerzenie zaczyna się znakiem ^, tworzone przez aplikacje</source>
        <translation>Temporary files whose extension starts with ^, created by applications</translation>
    </message>
    <message>
        <source>Plik tymczasowy programu Art Strimer</source>
        <translation>Art Strimer temporary file</translation>
    </message>
    <message>
        <source>Trojan lub plug-in szpiegujący przeniesiony do kwarantanny przez program Spy Remover</source>
        <translation>Trojan or spyware plug-in moved to quarantine by Spy Remover</translation>
    </message>
    <message>
        <source>Plik tymczasowy programu Cool Edit Pro</source>
        <translation>Cool Edit Pro temporary file</translation>
    </message>
    <message>
        <source>Plik tymczasowy programów firmy Symantec (Norton)</source>
        <translation>Temporary file of Symantec (Norton) programs</translation>
    </message>
    <message>
        <source>Plik pamięci podręcznej (cache) miniatur programu Paint Shop Pro</source>
        <translation>Paint Shop Pro thumbnail cache file</translation>
    </message>
    <message>
        <source>Plik tymczasowy programu MS Outlook Express</source>
        <translation>MS Outlook Express temporary file</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik wiadomości programu pocztowego Foxmail</source>
        <translation>-&gt; Not supported! / Message file of the Foxmail e-mail program</translation>
    </message>
    <message>
        <source>Raport ze skanowania dysku programem Mks_Vir</source>
        <translation>Disk scan report by Mks_Vir</translation>
    </message>
    <message>
        <source>Kopie robocze nieznanej aplikacji; plik jest tymczasowy</source>
        <translation>Working copies of an unknown application; the file is temporary</translation>
    </message>
    <message>
        <source>Trojan lub plug-in szpiegujący przeniesiony do kwarantanny przez program Ad-Aware</source>
        <translation>Trojan or spyware plug-in moved to quarantine by Ad-Aware</translation>
    </message>
    <message>
        <source>Plik zainfekowany, któremu program antywirusowy zmienił rozszerzenie na VIR</source>
        <translation>Infected file whose extension an antivirus program changed to VIR</translation>
    </message>
    <message>
        <source>Plik roboczy programu ACDSee</source>
        <translation>ACDSee working file</translation>
    </message>
    <message>
        <source>Pamięć podręczna miniatur obrazów tworzona przez system Windows w folderach z obrazami</source>
        <translation>Image thumbnail cache that Windows creates in folders with pictures</translation>
    </message>
    <message>
        <source>Plik tymczasowy nieznanej aplikacji</source>
        <translation>Temporary file of an unknown application</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pusty plik znacznikowy tworzony przez instalatory firmy Microsoft w utworzonych przez nie folderach</source>
        <translation>-&gt; Not supported! / Empty marker file that Microsoft installers create in the folders they make</translation>
    </message>
    <message>
        <source>Plik tymczasowy TWAIN systemu Windows XP (obsługa skanerów i aparatów)</source>
        <translation>Windows XP TWAIN temporary file (scanner and camera support)</translation>
    </message>
    <message>
        <source>Kopia zapasowa ustawień przeglądarki Internet Explorer</source>
        <translation>Backup of Internet Explorer settings</translation>
    </message>
    <message>
        <source>Pliki indeksu programu Find Fast pakietu MS Office; ich usunięcie może spowolnić wyszukiwanie w Office</source>
        <translation>Index files of MS Office Find Fast; deleting them may slow down searching in Office</translation>
    </message>
    <message>
        <source>Pliki tymczasowe tworzone przez aplikacje podczas rozpakowywania i instalacji</source>
        <translation>Temporary files created by applications while unpacking and installing</translation>
    </message>
    <message>
        <source>Plik tymczasowy nieznanej aplikacji lub fragment danych zapisany przez ScanDisk</source>
        <translation>Temporary file of an unknown application or a data fragment saved by ScanDisk</translation>
    </message>
    <message>
        <source>Plik kopii zapasowej dokumentu programu Word</source>
        <translation>Backup copy of a Word document</translation>
    </message>
    <message>
        <source>Kopie zapasowe plików systemowych (np. config.syd) tworzone przy instalacji programów</source>
        <translation>Backup copies of system files (e.g. config.syd) made when programs are installed</translation>
    </message>
    <message>
        <source>Kopia bezpieczeństwa nieznanej aplikacji; plik jest tymczasowy</source>
        <translation>Safety copy of an unknown application; the file is temporary</translation>
    </message>
    <message>
        <source>Kopia zapasowa plików systemowych (np. autoexec.nav)</source>
        <translation>Backup copy of system files (e.g. autoexec.nav)</translation>
    </message>
    <message>
        <source>Kopie zapasowe plików tworzone przez programy firmy Microsoft (np. przy instalacji)</source>
        <translation>Backup copies of files made by Microsoft programs (e.g. during installation)</translation>
    </message>
    <message>
        <source>Zapisane wyniki wyszukiwania plików systemu Windows</source>
        <translation>Saved Windows file search results</translation>
    </message>
    <message>
        <source>Informacje o błędzie podczas uruchamiania aplikacji (pełni rolę pliku LOG)</source>
        <translation>Information about an error while starting an application (serves as a LOG file)</translation>
    </message>
    <message>
        <source>Zrzut pamięci tworzony przez system lub aplikację po błędzie krytycznym</source>
        <translation>Memory dump written by the system or an application after a critical error</translation>
    </message>
    <message>
        <source>Kopia zapasowa pliku wykonana przez aplikację</source>
        <translation>Backup copy of a file made by an application</translation>
    </message>
    <message>
        <source>Potencjalna pozostałość utworzona dawno temu przez aplikację</source>
        <translation>Possible leftover an application created long ago</translation>
    </message>
    <message>
        <source>Pliki tymczasowe pakietu MS Office tworzone podczas instalacji</source>
        <translation>MS Office temporary files created during installation</translation>
    </message>
    <message>
        <source>Plik wymiany (pamięci wirtualnej) systemu lub aplikacji; nie wolno go usuwać, gdy jest używany</source>
        <translation>Swap (virtual memory) file of the system or an application; it must not be deleted while in use</translation>
    </message>
    <message>
        <source>Potencjalna pozostałość nieznanej aplikacji</source>
        <translation>Possible leftover of an unknown application</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Skróty internetowe do stron WWW (np. w Ulubionych)</source>
        <translation>-&gt; Not supported! / Internet shortcuts to web pages (e.g. in Favorites)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki wykonanych czynności tworzone przez aplikacje (pełni taką samą funkcję co pliki tekstowe mające w nazwie słowo LOG)</source>
        <translation>-&gt; Not supported! / Activity files created by applications (they serve the same purpose as text files with LOG in the name)</translation>
    </message>
    <message>
        <source>Pliki Cookie przeglądarki internetowej (nazwa użytkownika@nazwa strony.txt)</source>
        <translation>Web browser cookie files (user name@site name.txt)</translation>
    </message>
    <message>
        <source>Kopie zapasowe plików tworzone przez aplikacje (również kopie zapasowe programu Miotelnik)</source>
        <translation>Backup copies of files made by applications (Miotelnik&apos;s backups included)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie plików, które mają w nazwie słowo kopia (np. Kopia dokument.doc)</source>
        <translation>-&gt; Not supported! / Copies of files with the word &quot;kopia&quot; (copy) in the name (e.g. Kopia dokument.doc)</translation>
    </message>
    <message>
        <source>Kopie zapasowe tworzone przez aplikacje</source>
        <translation>Backup copies made by applications</translation>
    </message>
    <message>
        <source>Plik typu LOG tworzony przez aplikację</source>
        <translation>LOG-type file created by an application</translation>
    </message>
    <message>
        <source>Plik tymczasowy utworzony przez aplikację</source>
        <translation>Temporary file created by an application</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki zapisanego stanu gier i aplikacji</source>
        <translation>-&gt; Not supported! / Saved state files of games and applications</translation>
    </message>
    <message>
        <source>Raport ze skanowania dysku programem Panda Antivirus lub Kaspersky AntiVirus</source>
        <translation>Disk scan report by Panda Antivirus or Kaspersky AntiVirus</translation>
    </message>
    <message>
        <source>Pliki cache przeglądarki internetowej z numerem w nawiasach kwadratowych na początku nazwy (powstają przy przeglądaniu stron WWW)</source>
        <translation>Web browser cache files with a number in square brackets at the start of the name (created while browsing)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Tymczasowe skrypty FastCGI pobrane ze stron WWW</source>
        <translation>-&gt; Not supported! / Temporary FastCGI scripts downloaded from web pages</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Tymczasowe strony ASP.NET pobrane ze stron WWW</source>
        <translation>-&gt; Not supported! / Temporary ASP.NET pages downloaded from websites</translation>
    </message>
    <message>
        <source>Kopie zapasowe remiksów programu Traktor (mixbackup001.nmx itd.)</source>
        <translation>Traktor remix backups (mixbackup001.nmx etc.)</translation>
    </message>
    <message>
        <source>Kopie zapasowe kolekcji utworów programu Traktor</source>
        <translation>Backups of the Traktor track collection</translation>
    </message>
    <message>
        <source>Kopia zapasowa wpisów rejestru tworzona przez programy czyszczące rejestr</source>
        <translation>Backup of registry entries made by registry cleaners</translation>
    </message>
    <message>
        <source>Kopie UndoData zmian wprowadzonych przez programy firmy Symantec</source>
        <translation>UndoData copies of changes made by Symantec programs</translation>
    </message>
    <message>
        <source>Plik zainfekowany przeniesiony do kwarantanny przez program antywirusowy</source>
        <translation>Infected file moved to quarantine by an antivirus program</translation>
    </message>
    <message>
        <source>Kopie zapasowe zmian w rejestrze i systemie wykonane przez TuneUp Utilities</source>
        <translation>Backups of registry and system changes made by TuneUp Utilities</translation>
    </message>
    <message>
        <source>Pliki cache przeglądarki internetowej 0 długości, nie mające rozszerzenia (powstają przy przeglądaniu stron WWW) nazwy: [0], [1], itd</source>
        <translation>Zero-length web browser cache files without an extension (created while browsing), named [0], [1], etc.</translation>
    </message>
    <message>
        <source>Pliki cache przeglądarki internetowej 0 długości, nie mające rozszerzenia, o nazwach z dwiema cyframi w nawiasach: [10], [11], itd</source>
        <translation>Zero-length web browser cache files without an extension, named with two digits in brackets: [10], [11], etc.</translation>
    </message>
    <message>
        <source>Dziennik zdarzeń systemu Windows NT/XP</source>
        <translation>Windows NT/XP event log</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Ikony stron WWW zapisane w Temporary Internet Files</source>
        <translation>-&gt; Not supported! / Website icons saved in Temporary Internet Files</translation>
    </message>
    <message>
        <source>Pliki LOG sprawdzania plików tworzone przez aplikacje</source>
        <translation>LOG files of file checks created by applications</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik pamięci tymczasowej ikon w XP (Cache ikony)</source>
        <translation>-&gt; Not supported! / Windows XP icon cache file</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki cache przeglądarki internetowej o jednoznakowej nazwie z numerem w nawiasach</source>
        <translation>-&gt; Not supported! / Web browser cache files with a one-character name and a number in brackets</translation>
    </message>
    <message>
        <source>Pliki LOG o przeprowadzonych skanowaniach i znalezionych plikach programem Miotelnik usuwającym pliki tymczasowe</source>
        <translation>LOG files of scans run and files found by Miotelnik, the temporary file cleaner</translation>
    </message>
    <message>
        <source>Raporty ze skanowania dysku programem Ad-Aware</source>
        <translation>Disk scan reports by Ad-Aware</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG instalacji systemu Windows</source>
        <translation>-&gt; Not supported! / Windows installation LOG file</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik z informacjami o wykryciu modemu podczas instalacji systemu Windows</source>
        <translation>-&gt; Not supported! / File about modem detection during Windows installation</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG wykrywania sprzętu podczas instalacji systemu Windows</source>
        <translation>-&gt; Not supported! / Hardware detection LOG file from Windows installation</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG przebiegu instalacji systemu Windows</source>
        <translation>-&gt; Not supported! / LOG file of the Windows installation process</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG programu sprawdzającego pliki systemowe Windows</source>
        <translation>-&gt; Not supported! / LOG file of the Windows system file checker</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG instalacji sterowników sieciowych (NDIS)</source>
        <translation>-&gt; Not supported! / Network driver (NDIS) installation LOG file</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG tworzony przez program systemowy Windows</source>
        <translation>-&gt; Not supported! / LOG file created by a Windows system program</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG książki adresowej programu Outlook Express</source>
        <translation>-&gt; Not supported! / Outlook Express address book LOG file</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG instalacji systemu Windows (np. detlog.txt, netlog.txt)</source>
        <translation>-&gt; Not supported! / Windows installation LOG files (e.g. detlog.txt, netlog.txt)</translation>
    </message>
    <message>
        <source>Pliki LOG monitora antywirusowego Mks_Vir</source>
        <translation>LOG files of the Mks_Vir antivirus monitor</translation>
    </message>
    <message>
        <source>Pliki LOG zapory sieciowej ZoneAlarm</source>
        <translation>ZoneAlarm firewall LOG files</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG programu RealPlayer</source>
        <translation>-&gt; Not supported! / RealPlayer LOG files</translation>
    </message>
    <message>
        <source>Potencjalnie niebezpieczne skrypty JavaScript stron WWW z Temporary Internet Files (mogą usuwać pliki lub zbierać dane osobowe)</source>
        <translation>Potentially dangerous JavaScript files from web pages in Temporary Internet Files (they may delete files or collect personal data)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG ręcznie uruchamianych skanowań programów antywirusowych</source>
        <translation>-&gt; Not supported! / LOG files of manually started antivirus scans</translation>
    </message>
    <message>
        <source>Pliki LOG (bez rozszerzenia) ze skanowania dysku programem antywirusowym GData AntiVirenKit</source>
        <translation>LOG files (without an extension) from disk scans by the GData AntiVirenKit antivirus</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki zainfekowane wirusem przeniesione do kwarantanny przez program AntiVirenKit</source>
        <translation>-&gt; Not supported! / Virus-infected files moved to quarantine by AntiVirenKit</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Listy zduplikowanych plików zapisane przez programy wyszukujące duplikaty</source>
        <translation>-&gt; Not supported! / Lists of duplicate files saved by duplicate finders</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru tworzone przez programy czyszczące rejestr</source>
        <translation>-&gt; Not supported! / Registry backups made by registry cleaners</translation>
    </message>
    <message>
        <source>Automatyczne kopie zapasowe rejestru programu Registry Mechanic</source>
        <translation>Automatic registry backups made by Registry Mechanic</translation>
    </message>
    <message>
        <source>Pliki LOG błędów aplikacji</source>
        <translation>Application error LOG files</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru zapisane przez programy do jego czyszczenia</source>
        <translation>-&gt; Not supported! / Registry backups saved by registry cleaners</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG programów firmy Norton</source>
        <translation>-&gt; Not supported! / LOG files of Norton programs</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Tymczasowe strony ASP pobrane ze stron WWW (Temporary Internet Files)</source>
        <translation>-&gt; Not supported! / Temporary ASP pages downloaded from websites (Temporary Internet Files)</translation>
    </message>
    <message>
        <source>Tymczasowe skrypty PHP stron WWW z Temporary Internet Files</source>
        <translation>Temporary PHP scripts from web pages in Temporary Internet Files</translation>
    </message>
    <message>
        <source>Tymczasowe animacje Flash (SWF) stron WWW z Temporary Internet Files; zwykle największe z tych plików</source>
        <translation>Temporary Flash animations (SWF) from web pages in Temporary Internet Files; usually the largest of these files</translation>
    </message>
    <message>
        <source>Plik LOG zdarzeń aplikacji systemowych</source>
        <translation>Event LOG file of system applications</translation>
    </message>
    <message>
        <source>Plik LOG programów czyszczących dysk</source>
        <translation>LOG file of disk cleaning programs</translation>
    </message>
    <message>
        <source>Plik LOG zdarzeń programu do defragmentacji dysku Diskeeper</source>
        <translation>Event LOG file of the Diskeeper disk defragmenter</translation>
    </message>
    <message>
        <source>Kopie zapasowe rejestru zapisane przez programy do jego czyszczenia</source>
        <translation>Registry backups saved by registry cleaners</translation>
    </message>
    <message>
        <source>Kopie zapasowe programów z rokiem w nazwie (np. backup-2004...)</source>
        <translation>Program backups with a year in the name (e.g. backup-2004...)</translation>
    </message>
    <message>
        <source>Baza danych obrazków (cache) programu ACDSee, do 20 MB</source>
        <translation>ACDSee image database (cache), up to 20 MB</translation>
    </message>
    <message>
        <source>Tymczasowe pliki internetowe z parametrami adresu strony w nazwie, zapisane w Temporary Internet Files</source>
        <translation>Temporary Internet files with web address parameters in the name, saved in Temporary Internet Files</translation>
    </message>
    <message>
        <source>Kopie zapasowe rejestru z datą w nazwie, tworzone przez programy czyszczące rejestr</source>
        <translation>Registry backups with a date in the name, made by registry cleaners</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik tymczasowy z listą zduplikowanych plików</source>
        <translation>-&gt; Not supported! / Temporary file with a list of duplicate files</translation>
    </message>
    <message>
        <source>Kopie zapasowe rejestru z datą i godziną w nazwie</source>
        <translation>Registry backups with a date and time in the name</translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji (plik ILK). Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation>Possibly unused file of an unknown application (ILK file). The file is temporary, but if in doubt, make a copy</translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji (plik APS). Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation>Possibly unused file of an unknown application (APS file). The file is temporary, but if in doubt, make a copy</translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji (plik NCB). Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation>Possibly unused file of an unknown application (NCB file). The file is temporary, but if in doubt, make a copy</translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji (plik PCH). Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation>Possibly unused file of an unknown application (PCH file). The file is temporary, but if in doubt, make a copy</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG naprawionych plików tworzone przez aplikacje</source>
        <translation>-&gt; Not supported! / LOG files of repaired files created by applications</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG pobierania lub rozpakowywania archiwów ZIP</source>
        <translation>-&gt; Not supported! / LOG files of downloading or unpacking ZIP archives</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG pobierania lub rozpakowywania archiwów RAR</source>
        <translation>-&gt; Not supported! / LOG files of downloading or unpacking RAR archives</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG pobierania stron HTML</source>
        <translation>-&gt; Not supported! / LOG files of downloading HTML pages</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru z numerem w nazwie, tworzone przez programy czyszczące rejestr</source>
        <translation>-&gt; Not supported! / Registry backups with a number in the name, made by registry cleaners</translation>
    </message>
    <message>
        <source>Plik kopii zapasowej usuniętych plików programem Miotelnik (obsługiwane jako rozszerzenie Backup)</source>
        <translation>Miotelnik&apos;s backup of deleted files (handled as the Backup extension)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki opcji projektu środowiska Delphi</source>
        <translation>-&gt; Not supported! / Delphi project option files</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki informacji dla zdalnego debugowania środowiska Delphi</source>
        <translation>-&gt; Not supported! / Delphi remote debugging information files</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki zasobów tekstowych tworzone przez kompilator Delphi</source>
        <translation>-&gt; Not supported! / String resource files created by the Delphi compiler</translation>
    </message>
    <message>
        <source>Pliki LOG programów antywirusowych (np. Norton AntiVirus)</source>
        <translation>LOG files of antivirus programs (e.g. Norton AntiVirus)</translation>
    </message>
    <message>
        <source>Tymczasowe arkusze stylów CSS stron WWW z Temporary Internet Files</source>
        <translation>Temporary CSS style sheets from web pages in Temporary Internet Files</translation>
    </message>
    <message>
        <source>Kopia zapasowa modułów szpiegujących usuniętych programem SpySubtract</source>
        <translation>Backup of spyware modules removed by SpySubtract</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru tworzone przez program do jego czyszczenia</source>
        <translation>-&gt; Not supported! / Registry backups made by a registry cleaner</translation>
    </message>
    <message>
        <source>Podejrzane pliki internetowe: tymczasowe aplety Java (CLASS) tylko z Temporary Internet Files</source>
        <translation>Suspicious Internet files: temporary Java applets (CLASS) from Temporary Internet Files only</translation>
    </message>
    <message>
        <source>Tymczasowe puste obrazki stron WWW (redot, dot[cyfra].gif) tylko z Temporary Internet Files</source>
        <translation>Temporary blank images from web pages (redot, dot[digit].gif) from Temporary Internet Files only</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG i pliki tymczasowe instalatorów</source>
        <translation>-&gt; Not supported! / Installer LOG files and temporary files</translation>
    </message>
    <message>
        <source>Plik tymczasowy arkusza kalkulacyjnego Excel</source>
        <translation>Excel spreadsheet temporary file</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tymczasowe zasobów tworzone przez aplikacje</source>
        <translation>-&gt; Not supported! / Temporary resource files created by applications</translation>
    </message>
    <message>
        <source>Plik kopii zapasowej programu Corel DRAW</source>
        <translation>Corel DRAW backup file</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru z datą i godziną w nazwie</source>
        <translation>-&gt; Not supported! / Registry backups with a date and time in the name</translation>
    </message>
    <message>
        <source>Spakowane kopie zapasowe plug-inów szpiegujących usuniętych programem Spy Cleaner</source>
        <translation>Packed backups of spyware plug-ins removed by Spy Cleaner</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe tworzone przez aplikacje</source>
        <translation>-&gt; Not supported! / Backup copies made by applications</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików systemowych Windows tworzone podczas instalacji</source>
        <translation>-&gt; Not supported! / Backup copies of Windows system files made during installation</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików startowych tworzone przez nieznaną aplikację</source>
        <translation>-&gt; Not supported! / Backup copies of start-up files made by an unknown application</translation>
    </message>
    <message>
        <source>Kopie zapasowe plików tworzone przez aplikacje lub system</source>
        <translation>Backup copies of files made by applications or by the system</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe nieznanej aplikacji</source>
        <translation>-&gt; Not supported! / Backup copies of an unknown application</translation>
    </message>
    <message>
        <source>Automatycznie zapisywane kopie dokumentów programu Word</source>
        <translation>Automatically saved copies of Word documents</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie dokumentów automatycznie zapisywane przez edytory</source>
        <translation>-&gt; Not supported! / Copies of documents saved automatically by editors</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe zapisane przez aplikacje (to rozszerzenie ma również grafika wektorowa SVG)</source>
        <translation>-&gt; Not supported! / Backup copies saved by applications (SVG vector graphics also use this extension)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe zapisane przez aplikacje</source>
        <translation>-&gt; Not supported! / Backup copies saved by applications</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki dziennika (journal) z kopią zmian tworzone przez aplikacje</source>
        <translation>-&gt; Not supported! / Journal files with a copy of changes, created by applications</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki dziennika transakcji tworzone przez aplikacje</source>
        <translation>-&gt; Not supported! / Transaction log files created by applications</translation>
    </message>
    <message>
        <source>Automatyczne kopie zapasowe tworzone przez aplikacje (np. Corel DRAW)</source>
        <translation>Automatic backup copies made by applications (e.g. Corel DRAW)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików tworzone przez aplikacje</source>
        <translation>-&gt; Not supported! / Backup copies of files made by applications</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików startowych tworzone przez programy Central Point</source>
        <translation>-&gt; Not supported! / Backup copies of start-up files made by Central Point programs</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików utworzone podczas konwersji systemu plików (np. FAT na FAT32)</source>
        <translation>-&gt; Not supported! / Backup copies of files made while converting a file system (e.g. FAT to FAT32)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe baz danych tworzone przez aplikacje</source>
        <translation>-&gt; Not supported! / Database backups made by applications</translation>
    </message>
    <message>
        <source>Spakowane kopie zapasowe tworzone przez aplikacje (np. c_0001.zip)</source>
        <translation>Packed backup copies made by applications (e.g. c_0001.zip)</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tymczasowe i kopie zapasowe programów firmy Symantec (Norton)</source>
        <translation>-&gt; Not supported! / Temporary files and backups of Symantec (Norton) programs</translation>
    </message>
    <message>
        <source>Kopie zapasowe programu do zarządzania raportami</source>
        <translation>Backups of a report management program</translation>
    </message>
    <message>
        <source>Pliki konfiguracyjne Prefetch systemu Windows XP; ich usunięcie przyspiesza działanie Windows XP</source>
        <translation>Windows XP Prefetch configuration files; deleting them speeds up Windows XP</translation>
    </message>
    <message>
        <source>Kopie zapasowe plików z oznaczeniem BAK w nazwie</source>
        <translation>Backup copies of files marked BAK in the name</translation>
    </message>
    <message>
        <source>Potencjalnie niebezpieczne skrypty VBS/VBE, które instalują się tylko w Temporary Internet Files; mogą zawierać funkcje wirusa</source>
        <translation>Potentially dangerous VBS/VBE scripts that install themselves only in Temporary Internet Files; they may contain virus functions</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki fragmentów (Scrap) pobrane do Temporary Internet Files; mogą być niebezpieczne</source>
        <translation>-&gt; Not supported! / Scrap files downloaded to Temporary Internet Files; they may be dangerous</translation>
    </message>
    <message>
        <source>Kopie zapasowe zmian w rejestrze wykonane przez program PC Bug Doctor</source>
        <translation>Backups of registry changes made by PC Bug Doctor</translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Tymczasowe obrazki GIF stron WWW z Temporary Internet Files</source>
        <translation>-&gt; Not supported! / Temporary GIF images from web pages in Temporary Internet Files</translation>
    </message>
    <message>
        <source>Pliki tymczasowe nieznanych aplikacji</source>
        <translation>Temporary files of unknown applications</translation>
    </message>
    <message>
        <source>Pliki tymczasowe</source>
        <translation>Temporary files</translation>
    </message>
    <message>
        <source>Pliki internetowe</source>
        <translation>Internet files</translation>
    </message>
    <message>
        <source>Kopie zapasowe programów</source>
        <translation>Program backups</translation>
    </message>
    <message>
        <source>Pliki o niebezpieczeństwie przy usuwaniu</source>
        <translation>Files risky to delete</translation>
    </message>
    <message>
        <source>Pliki LOG i raportów</source>
        <translation>LOG and report files</translation>
    </message>
    <message>
        <source>Pliki informacyjne i zwykłe tekstowe programów</source>
        <translation>Program information and plain text files</translation>
    </message>
    <message>
        <source>Kopie zapasowe rejestru</source>
        <translation>Registry backups</translation>
    </message>
    <message>
        <source>Typ pliku</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Opis rozszerzenia używanego przez aplikację [DOSTĘPNE: %1  ZE  %2  WSZYSTKICH]</source>
        <translation>Description of the extension used by the application [AVAILABLE: %1  OF  %2  IN ALL]</translation>
    </message>
    <message>
        <source>Opisy ikonek i sortowanie listy</source>
        <translation>Icon legend and list sorting</translation>
    </message>
    <message>
        <source>Sortuj listę opisów plików tymczasowych według kolejności alfabetycznej</source>
        <translation>Sort the list of temporary file descriptions alphabetically</translation>
    </message>
    <message>
        <source>Kopia zapasowa edytora tekstu z poprzednią wersją pliku</source>
        <translation>Text editor backup holding the previous version of a file</translation>
    </message>
    <message>
        <source>Kopia zapasowa tworzona przez edytory tekstu (Emacs, gedit, Kate, nano) przy zapisie pliku: poprzednia wersja pliku, którego nazwa jest taka sama, ale bez tyldy na końcu</source>
        <translation>Backup copy that text editors (Emacs, gedit, Kate, nano) make when saving a file: the previous version of the file with the same name but without the trailing tilde</translation>
    </message>
    <message>
        <source>Metadane folderu z macOS, w Linuksie nieużywane</source>
        <translation>macOS folder metadata, unused on Linux</translation>
    </message>
    <message>
        <source>Metadane folderu (układ ikon, widok) zapisywane przez Findera systemu macOS; w Linuksie nieużywane, całkowicie bezpieczne przy usuwaniu</source>
        <translation>Folder metadata (icon layout, view) written by the macOS Finder; unused on Linux and completely safe to delete</translation>
    </message>
    <message>
        <source>Plik AppleDouble z macOS, w Linuksie nieużywany</source>
        <translation>macOS AppleDouble file, unused on Linux</translation>
    </message>
    <message>
        <source>Plik AppleDouble: zasoby i atrybuty pliku o tej samej nazwie bez &quot;._&quot;, zapisane przez macOS na dysku wspólnym lub sieciowym; w Linuksie nieużywany</source>
        <translation>AppleDouble file: resources and attributes of the file with the same name without &quot;._&quot;, written by macOS on a shared or network drive; unused on Linux</translation>
    </message>
    <message>
        <source>Plik wymiany Vima: po awarii edytora zawiera niezapisane zmiany</source>
        <translation>Vim swap file: after an editor crash it holds unsaved changes</translation>
    </message>
    <message>
        <source>Plik wymiany edytora Vim (.nazwa.swp): pozwala odzyskać niezapisane zmiany po awarii (vim -r). Plik otwartej sesji edytora nie zostanie usunięty</source>
        <translation>Swap file of the Vim editor (.name.swp): lets you recover unsaved changes after a crash (vim -r). The file of an open editor session will not be deleted</translation>
    </message>
    <message>
        <source>Plik autozapisu Emacsa: może zawierać niezapisane zmiany</source>
        <translation>Emacs auto-save file: may hold unsaved changes</translation>
    </message>
    <message>
        <source>Plik autozapisu edytora Emacs (#nazwa#): niezapisane zmiany pliku, odzyskiwane poleceniem M-x recover-file; po zapisaniu pliku zbędny</source>
        <translation>Auto-save file of the Emacs editor (#name#): unsaved changes to a file, recovered with M-x recover-file; no longer needed once the file is saved</translation>
    </message>
    <message>
        <source>Skompilowany moduł Pythona, odtwarzany przy następnym uruchomieniu</source>
        <translation>Compiled Python module, rebuilt on the next run</translation>
    </message>
    <message>
        <source>Skompilowany moduł języka Python (bajtkod, zwykle w folderze __pycache__); Python tworzy go ponownie przy następnym uruchomieniu programu</source>
        <translation>Compiled Python module (bytecode, usually in a __pycache__ folder); Python creates it again the next time the program runs</translation>
    </message>
    <message>
        <source>Zoptymalizowany skompilowany moduł języka Python (starsze wersje Pythona); tworzony ponownie na żądanie</source>
        <translation>Optimised compiled Python module (older Python versions); created again on demand</translation>
    </message>
    <message>
        <source>Nieukończone pobieranie; jeśli wciąż trwa, usunięcie je przerwie</source>
        <translation>Unfinished download; if it is still running, deleting the file will break it off</translation>
    </message>
    <message>
        <source>Nieukończone pobieranie pliku (Firefox, programy KDE): pozostaje po przerwanym pobieraniu; jeśli pobieranie wciąż trwa, usunięcie je przerwie</source>
        <translation>Unfinished file download (Firefox, KDE programs): left behind by an interrupted download; if the download is still running, deleting the file will break it off</translation>
    </message>
    <message>
        <source>Nieukończone pobieranie pliku przeglądarki Chrome lub Chromium: pozostaje po przerwanym pobieraniu</source>
        <translation>Unfinished file download of the Chrome or Chromium browser: left behind by an interrupted download</translation>
    </message>
    <message>
        <source>Nieukończone pobieranie pliku (inne przeglądarki): pozostaje po przerwanym pobieraniu</source>
        <translation>Unfinished file download (other browsers): left behind by an interrupted download</translation>
    </message>
    <message>
        <source>Raport awarii maszyny wirtualnej Javy</source>
        <translation>Java virtual machine crash report</translation>
    </message>
    <message>
        <source>Raport awarii maszyny wirtualnej Javy (hs_err_pidNNNN.log), zapisywany w folderze programu; potrzebny tylko do zgłoszenia błędu</source>
        <translation>Java virtual machine crash report (hs_err_pidNNNN.log), written to the program&apos;s folder; needed only for reporting the bug</translation>
    </message>
    <message>
        <source>Log błędu menedżera pakietów npm</source>
        <translation>Error log of the npm package manager</translation>
    </message>
    <message>
        <source>Log błędu menedżera pakietów npm, zapisywany w folderze projektu po nieudanym poleceniu; potrzebny tylko do zgłoszenia błędu</source>
        <translation>Error log of the npm package manager, written to the project folder after a failed command; needed only for reporting the bug</translation>
    </message>
    <message>
        <source>Log błędu menedżera pakietów Yarn</source>
        <translation>Error log of the Yarn package manager</translation>
    </message>
    <message>
        <source>Log błędu menedżera pakietów Yarn, zapisywany w folderze projektu po nieudanym poleceniu</source>
        <translation>Error log of the Yarn package manager, written to the project folder after a failed command</translation>
    </message>
    <message>
        <source>Zrzut pamięci programu po awarii (core dump)</source>
        <translation>Memory dump of a program after a crash (core dump)</translation>
    </message>
    <message>
        <source>Oryginał pliku zachowany przy nakładaniu łatki lub scalaniu</source>
        <translation>Original of a file kept while applying a patch or merging</translation>
    </message>
    <message>
        <source>Oryginał pliku zachowany przez program patch lub przez git przy scalaniu zmian; zbędny, gdy zmiany zostały sprawdzone</source>
        <translation>Original of a file kept by patch or by git while merging changes; no longer needed once the changes have been checked</translation>
    </message>
    <message>
        <source>Odrzucone fragmenty łatki, których nie udało się nałożyć</source>
        <translation>Rejected patch hunks that could not be applied</translation>
    </message>
    <message>
        <source>Fragmenty łatki (patch), których nie udało się nałożyć na plik; zbędne, gdy zmiany zostały nałożone ręcznie</source>
        <translation>Patch hunks that could not be applied to a file; no longer needed once the changes have been applied by hand</translation>
    </message>
    <message>
        <source>Wyjście zadania uruchomionego w tle; zadanie może nadal do niego pisać</source>
        <translation>Output of a background job; the job may still be writing to it</translation>
    </message>
    <message>
        <source>Wyjście zadania uruchomionego w tle poleceniem nohup; zadanie może nadal do niego pisać</source>
        <translation>Output of a job run in the background with nohup; the job may still be writing to it</translation>
    </message>
    <message>
        <source>klucz prywatny lub certyfikat – bez niego można stracić dostęp do serwerów i usług</source>
        <translation>private key or certificate – without it you may lose access to servers and services</translation>
    </message>
    <message>
        <source>baza haseł – może to być jedyna kopia zapisanych haseł</source>
        <translation>password database – it may be the only copy of the saved passwords</translation>
    </message>
    <message>
        <source>plik zaszyfrowany – jego treści nie da się odtworzyć z innego miejsca</source>
        <translation>encrypted file – its contents cannot be recovered from anywhere else</translation>
    </message>
    <message>
        <source>baza danych – może zawierać dane, których nie ma nigdzie indziej</source>
        <translation>database – it may hold data that exists nowhere else</translation>
    </message>
    <message>
        <source>dokument – może to być jedyna kopia pracy użytkownika</source>
        <translation>document – it may be the only copy of the user&apos;s work</translation>
    </message>
    <message>
        <source>Kopia pliku „%1”: %2</source>
        <translation>Copy of the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Kopia zapasowa utworzona przez program Miotelnik – bez niej nie da się odzyskać zapisanych w niej plików</source>
        <translation>Backup made by Miotelnik – without it the files stored in it cannot be restored</translation>
    </message>
    <message>
        <source>Niskie</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Niski</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Średnie</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Średni</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Podwyższone</source>
        <translation>Elevated</translation>
    </message>
    <message>
        <source>Podwyższony</source>
        <translation>Elevated</translation>
    </message>
    <message>
        <source>Wysokie</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Wysoki !</source>
        <translation>High !</translation>
    </message>
    <message>
        <source>Bardzo wysokie</source>
        <translation>Very high</translation>
    </message>
    <message>
        <source>Tylko do odczytu</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>Ukryty</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Systemowy</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Archiwalny</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Normalny (ustawiony automatycznie)</source>
        <translation>Normal (set automatically)</translation>
    </message>
    <message>
        <source>Tymczasowy</source>
        <translation>Temporary</translation>
    </message>
    <message>
        <source>Skompresowany</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Plik jest z przedziału 600KB - 1,5MB i klasyfikuje się do zwrócenia uwagi</source>
        <translation>The file is between 600 KB and 1.5 MB and deserves attention</translation>
    </message>
    <message>
        <source>Plik ma rozmiar 1,5 MB - 7 MB i klasyfikuje się do podejrzeń</source>
        <translation>The file is 1.5 MB to 7 MB in size and counts as suspicious</translation>
    </message>
    <message>
        <source>Plik jest z przedziału 7-16 MB i klasyfikuje się do podejrzeń</source>
        <translation>The file is between 7 and 16 MB and counts as suspicious</translation>
    </message>
    <message>
        <source>Podejrzany za wysoki rozmiar pliku na zwykły plik tymczasowy ! Plik jest większy od 16 MB</source>
        <translation>Suspiciously large for an ordinary temporary file! The file is larger than 16 MB</translation>
    </message>
    <message>
        <source>Plik konfiguracji (instalatora/deinstalatora)</source>
        <translation>Configuration file (installer/uninstaller)</translation>
    </message>
    <message>
        <source>Plik systemowy Windows</source>
        <translation>Windows system file</translation>
    </message>
    <message>
        <source>Plik jest pusty (0 bajtów). Utworzony jako &quot;cache aplikacji&quot; po zamknięciu programu nie jest usuwany</source>
        <translation>The file is empty (0 bytes). Created as an &quot;application cache&quot;, it is not removed when the program closes</translation>
    </message>
    <message>
        <source>Zaznaczono plik do usunięcia</source>
        <translation>File selected for deletion</translation>
    </message>
    <message>
        <source>%1 bajtów,  %2 KB</source>
        <translation>%1 bytes,  %2 KB</translation>
    </message>
    <message>
        <source>Plik: %1    Rozmiar: %2 KB (%3 b)    Dane modyfikacji: %4,  %5    Ryzyko: %6</source>
        <translation>File: %1    Size: %2 KB (%3 b)    Modified: %4,  %5    Risk: %6</translation>
    </message>
    <message>
        <source>Pliki LOG programu Miotelnik</source>
        <translation>Miotelnik LOG files</translation>
    </message>
    <message>
        <source>Kopia zapasowa zmian w rejestrze systemu wykonana przez jeden z programów: JV16 PowerTools, AceUtilities, Advanced Uninstaller, Registry First Aid, Super Utilities, Reg Cleaner, TweakXP, Advanced Registry Optimizer lub Registry Healer. Pozwala cofnąć zmiany wprowadzone w rejestrze</source>
        <translation>Backup of system registry changes made by one of these programs: JV16 PowerTools, AceUtilities, Advanced Uninstaller, Registry First Aid, Super Utilities, Reg Cleaner, TweakXP, Advanced Registry Optimizer or Registry Healer. It lets you undo changes made to the registry</translation>
    </message>
    <message>
        <source>Kopia zapasowa zmian w rejestrze systemu wykonana przez program PC Bug Doctor</source>
        <translation>Backup of system registry changes made by PC Bug Doctor</translation>
    </message>
    <message>
        <source>Podejrzany plik internetowy. Tymczasowe pliki CLASS występują tylko w folderze Temporary Internet Files</source>
        <translation>Suspicious Internet file. Temporary CLASS files occur only in the Temporary Internet Files folder</translation>
    </message>
    <message>
        <source>Potencjalnie niebezpieczny skrypt, który instaluje się tylko w folderze Temporary Internet Files. Może zawierać funkcje wirusa !</source>
        <translation>Potentially dangerous script that installs itself only in the Temporary Internet Files folder. It may contain virus functions!</translation>
    </message>
    <message>
        <source>Pliki konfiguracyjne Prefetch systemu Windows XP. Usunięcie ich przyspiesza działanie Windows XP</source>
        <translation>Windows XP Prefetch configuration files. Deleting them speeds up Windows XP</translation>
    </message>
    <message>
        <source>Tymczasowy plik internetowy, tzw. pusty obrazek o nazwie redot.gif, dot[cyfra].gif lub o bardzo długiej nazwie. Występuje tylko w folderze Temporary Internet Files</source>
        <translation>Temporary Internet file: a so-called blank image named redot.gif, dot[digit].gif or with a very long name. It occurs only in the Temporary Internet Files folder</translation>
    </message>
    <message>
        <source>Spakowana kopia zapasowa plug-inów szpiegujących usuniętych programem Spy Cleaner. Sprawdź, czy plik znajduje się w folderze kopii zapasowych tego programu</source>
        <translation>Packed backup of spyware plug-ins removed by Spy Cleaner. Check whether the file is in that program&apos;s backup folder</translation>
    </message>
    <message>
        <source>Informacje o błędzie podczas uruchamiania aplikacji. Plik pełni rolę pliku LOG</source>
        <translation>Information about an error while starting an application. The file serves as a LOG file</translation>
    </message>
    <message>
        <source>Kopia zapasowa pliku modułu, kodu lub projektu utworzona przez środowisko programistyczne</source>
        <translation>Backup copy of a module, source or project file made by a development environment</translation>
    </message>
    <message>
        <source>Plik tekstowy LOG z informacjami o przebiegu działania aplikacji lub plik Cookie. Więcej informacji o danym typie pliku LOG w &quot;Opisy formatów&quot;</source>
        <translation>LOG text file with information on how an application ran, or a cookie file. More about each type of LOG file on the &quot;Formats&quot; tab</translation>
    </message>
    <message>
        <source>Plik tymczasowy systemu DOS</source>
        <translation>DOS temporary file</translation>
    </message>
    <message>
        <source>Plik pamięci podręcznej (cache) programu Paint Shop Pro</source>
        <translation>Paint Shop Pro cache file</translation>
    </message>
    <message>
        <source>Tymczasowy plik bazy danych systemu, np. IconCache.db lub Thumbs.db</source>
        <translation>Temporary system database file, e.g. IconCache.db or Thumbs.db</translation>
    </message>
    <message>
        <source>Plik tymczasowy TWAIN systemu Windows XP</source>
        <translation>Windows XP TWAIN temporary file</translation>
    </message>
    <message>
        <source>Pliki LOG są używane do zapisów przeprowadzonych czynności, prowadzenia dziennika skanowań, zmian itp. Usuwanie niektórych plików LOG jest niebezpieczne (np: install.log, uninstall.log, unist.log, setup.log) !</source>
        <translation>LOG files record completed actions, scan histories, changes and the like. Deleting some LOG files is dangerous (e.g. install.log, uninstall.log, unist.log, setup.log)!</translation>
    </message>
    <message>
        <source>Kopia zapasowa rejestru wykonana przez program Registry Mechanic</source>
        <translation>Registry backup made by Registry Mechanic</translation>
    </message>
    <message>
        <source>Pliki zainfekowane wirusem, przeniesione do kwarantanny przez program AntiVirenKit</source>
        <translation>Virus-infected files moved to quarantine by AntiVirenKit</translation>
    </message>
    <message>
        <source>Pliki LOG programu antywirusowego Norton AntiVirus</source>
        <translation>Norton AntiVirus LOG files</translation>
    </message>
    <message>
        <source>Pliki LOG (bez rozszerzenia) zawierające informacje o przeprowadzonym skanowaniu dysku programem antywirusowym GData AntiVirenKit</source>
        <translation>LOG files (without an extension) with information on disk scans by the GData AntiVirenKit antivirus</translation>
    </message>
    <message>
        <source>Plik typu LOG utworzony przez aplikację</source>
        <translation>LOG-type file created by an application</translation>
    </message>
    <message>
        <source>Tymczasowy plik internetowy (arkusze stylów tylko z Temporary Internet Files)</source>
        <translation>Temporary Internet file (style sheets from Temporary Internet Files only)</translation>
    </message>
    <message>
        <source>Tymczasowy plik internetowy (skrypty PHP tylko z Temporary Internet Files)</source>
        <translation>Temporary Internet file (PHP scripts from Temporary Internet Files only)</translation>
    </message>
    <message>
        <source>Tymczasowy plik internetowy z Temporary Internet Files (animacje Flash, największe z tych plików)</source>
        <translation>Temporary Internet file from Temporary Internet Files (Flash animations, the largest of these files)</translation>
    </message>
    <message>
        <source>Plik kopii zapasowej programu Word</source>
        <translation>Word backup file</translation>
    </message>
    <message>
        <source>Kopie zapasowe zmian w rejestrze i systemie wykonane przez program TuneUp Utilities</source>
        <translation>Backups of registry and system changes made by TuneUp Utilities</translation>
    </message>
    <message>
        <source>Potencjalnie niebezpieczny skrypt z folderu Temporary Internet Files. Może usuwać pliki lub zbierać dane osobowe !</source>
        <translation>Potentially dangerous script from the Temporary Internet Files folder. It may delete files or collect personal data!</translation>
    </message>
    <message>
        <source>Plik tymczasowy, tworzony przez niemal każdą aplikację. Całkowicie bezpieczny przy usuwaniu. Jeśli jest teraz używany przez aplikację - nie będzie usunięty !</source>
        <translation>Temporary file created by almost every application. Completely safe to delete. If an application is using it right now, it will not be deleted!</translation>
    </message>
    <message>
        <source>Fragmenty danych, które program ScanDisk odzyskał z dysku</source>
        <translation>Data fragments that ScanDisk recovered from the disk</translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji. Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation>Possibly unused file of an unknown application. The file is temporary, but if in doubt, make a copy</translation>
    </message>
    <message>
        <source>Baza danych obrazków (cache) programu ACDSee. Może mieć rozmiar do 20 MB</source>
        <translation>ACDSee image database (cache). It may be up to 20 MB in size</translation>
    </message>
    <message>
        <source>Plik zainfekowany, któremu program antywirusowy zmienił rozszerzenie (VIR) lub który przeniósł do kwarantanny (MKS)</source>
        <translation>Infected file whose extension an antivirus program changed (VIR) or which it moved to quarantine (MKS)</translation>
    </message>
    <message>
        <source>Internetowy plik tymczasowy tworzony przez przeglądarkę, np. Internet Explorer</source>
        <translation>Temporary Internet file created by a web browser, e.g. Internet Explorer</translation>
    </message>
    <message>
        <source>Indeks tworzony po przeglądaniu plików pomocy</source>
        <translation>Index created after help files are viewed</translation>
    </message>
    <message>
        <source>Kopie BAK, BACKUP i OLD, które aplikacje lub system przechowują, aby odbudować plik, gdy zostanie uszkodzony</source>
        <translation>BAK, BACKUP and OLD copies that applications or the system keep to rebuild a file if it gets damaged</translation>
    </message>
    <message>
        <source>Wykryto rozszerzenie niebezpieczne !.  Jeśli plik ma jedno z tych rozszerzeń, to pliku tego NIE NALEŻY USUWAĆ !!: SYS, DLL, VXD, INI, INF, DAT, DRV, CFG, COM, EXE, OCX, NT, AX, LIC, BIN</source>
        <translation>Dangerous extension detected!  If a file has one of these extensions, DO NOT DELETE IT!!: SYS, DLL, VXD, INI, INF, DAT, DRV, CFG, COM, EXE, OCX, NT, AX, LIC, BIN</translation>
    </message>
    <message>
        <source>Brak informacji o typie pliku. W razie wątpliwości należy zrobić kopię zapasową pliku lub sprawdzić opis w &quot;Opisy formatów&quot;</source>
        <translation>No information on this file type. If in doubt, back the file up or look it up on the &quot;Formats&quot; tab</translation>
    </message>
    <message>
        <source>Brak opisu do tego typu pliku.</source>
        <translation>No description for this file type.</translation>
    </message>
    <message>
        <source>Plik jest w użyciu - nie usunięto !</source>
        <translation>The file is in use - not deleted!</translation>
    </message>
    <message>
        <source>Nie można usunąć pliku !</source>
        <translation>The file cannot be deleted!</translation>
    </message>
    <message>
        <source>Plik podmieniony - nie usunięto !</source>
        <translation>File replaced - not deleted!</translation>
    </message>
    <message>
        <source>Dowiązanie - nie usunięto !</source>
        <translation>Symbolic link - not deleted!</translation>
    </message>
    <message>
        <source>To nie jest plik - nie usunięto !</source>
        <translation>Not a file - not deleted!</translation>
    </message>
    <message>
        <source>Nie przeniesiono do Kosza !</source>
        <translation>Not moved to the Trash!</translation>
    </message>
    <message>
        <source>nie ma takiego pliku</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym procesie</source>
        <translation>the file is open in another process</translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>system plików nie pozwolił go usunąć</source>
        <translation>the file system would not let it be deleted</translation>
    </message>
    <message>
        <source>pod tą nazwą jest już inny plik niż znaleziony</source>
        <translation>another file than the one found now has this name</translation>
    </message>
    <message>
        <source>folder na ścieżce pliku jest dowiązaniem symbolicznym</source>
        <translation>a folder on the file&apos;s path is a symbolic link</translation>
    </message>
    <message>
        <source>to jest dowiązanie symboliczne</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>nie można przenieść go do Kosza</source>
        <translation>it cannot be moved to the Trash</translation>
    </message>
    <message>
        <source>Plik został usunięty !</source>
        <translation>The file has been deleted!</translation>
    </message>
    <message>
        <source>Nie usunięto %1: pod tą nazwą jest teraz inny plik niż ten, który znaleziono.</source>
        <translation>%1 was not deleted: another file than the one found now has this name.</translation>
    </message>
    <message>
        <source>Nie usunięto %1: folder na ścieżce pliku zamieniono po skanowaniu na dowiązanie symboliczne.</source>
        <translation>%1 was not deleted: a folder on the file&apos;s path was replaced by a symbolic link after the scan.</translation>
    </message>
    <message>
        <source>Ustawiono normalny atrybut...</source>
        <translation>Normal attribute set...</translation>
    </message>
    <message>
        <source>Usunięto zaznaczone pliki</source>
        <translation>Selected files deleted</translation>
    </message>
    <message>
        <source>Nie usunięto: </source>
        <translation>Not deleted: </translation>
    </message>
    <message>
        <source>

Zaznaczone do usunięcia: %1, razem %2 bajtów</source>
        <translation>

Selected for deletion: %1, %2 bytes in all</translation>
    </message>
    <message>
        <source>Lista ta udostępnia nazwy plików (wraz z pełną ścieżką), które są ignorowane przy wyszukiwaniu plików tymczasowych. Umożliwia ona m.in. większe bezpieczeństwo przy usuwaniu plików o podwyższonym niebezpieczeństwie niestabilności systemu.</source>
        <translation>This list holds the names of files (with their full paths) that are skipped when searching for temporary files. Among other things, it makes deleting safer where a file carries a higher risk of making the system unstable.</translation>
    </message>
    <message>
        <source>Czy napewno chcesz usunąć całą listę ignorowanych plików ?</source>
        <translation>Are you sure you want to delete the whole list of ignored files?</translation>
    </message>
    <message>
        <source>Usuwanie ignorowanych wpisów</source>
        <translation>Removing ignored entries</translation>
    </message>
    <message>
        <source>Dodano plik(i) do listy ignorowań</source>
        <translation>File(s) added to the ignore list</translation>
    </message>
    <message>
        <source>Nie podano ścieżki do żadnego pliku !</source>
        <translation>No path to any file was given!</translation>
    </message>
    <message>
        <source>Dodaj własny wpis</source>
        <translation>Add your own entry</translation>
    </message>
    <message>
        <source>Umożliwia dodanie własnego wpisu</source>
        <translation>Lets you add an entry of your own</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Usuwa pojedynczy - wybrany wpis</source>
        <translation>Removes the single selected entry</translation>
    </message>
    <message>
        <source>Czyść listę</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Usuwa wszystkie wpisy plików ignorowanych</source>
        <translation>Removes all entries of ignored files</translation>
    </message>
    <message>
        <source>Aktualnie ignorowanych na liście jest:</source>
        <translation>Now on the ignore list:</translation>
    </message>
    <message>
        <source>plików</source>
        <translation>files</translation>
    </message>
    <message>
        <source>Nie można odczytać danych z pliku kopii zapasowej !</source>
        <translation>The data cannot be read from the backup file!</translation>
    </message>
    <message>
        <source>Nie można nadpisać istniejącego pliku. Sprawdź, czy plik nie jest używany przez inny program !</source>
        <translation>The existing file cannot be overwritten. Check whether another program is using it!</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku kopii zapasowej !</source>
        <translation>The backup file cannot be read!</translation>
    </message>
    <message>
        <source>Nie można utworzyć kopii zapasowej pliku !</source>
        <translation>The backup file cannot be created!</translation>
    </message>
    <message>
        <source>To nie jest plik kopii zapasowej programu Miotelnik !</source>
        <translation>This is not a Miotelnik backup file!</translation>
    </message>
    <message>
        <source>Błąd przy kompresji pliku kopii zapasowej !</source>
        <translation>Error while compressing the backup file!</translation>
    </message>
    <message>
        <source>Nie można utworzyć tymczasowego pliku, aby zapisać dane ID !</source>
        <translation>A temporary file for the ID data cannot be created!</translation>
    </message>
    <message>
        <source>nie istnieje</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>na drodze stoi plik, nie folder</source>
        <translation>a file stands where a folder is needed</translation>
    </message>
    <message>
        <source>za długa nazwa</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>na drodze stoi dowiązanie symboliczne</source>
        <translation>a symbolic link is in the way</translation>
    </message>
    <message>
        <source>pod tą nazwą jest teraz inny plik niż znaleziony</source>
        <translation>another file than the one found now has this name</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>system plików tylko do odczytu</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>Please insert disk %1 and click OK to continue.</translation>
    </message>
    <message>
        <source>nie można odczytać zawartości folderu (%1); jego pliki pominięto</source>
        <translation>the folder&apos;s contents cannot be read (%1); its files were skipped</translation>
    </message>
    <message>
        <source>nie można otworzyć pliku (%1); pominięto go</source>
        <translation>the file cannot be opened (%1); it was skipped</translation>
    </message>
    <message>
        <source>błąd odczytu pliku; w kopii jest tylko jego początek (%1 z %2 bajtów)</source>
        <translation>read error; the backup holds only the start of the file (%1 of %2 bytes)</translation>
    </message>
    <message>
        <source>plik zmienił rozmiar podczas pakowania (z %1 na %2 bajtów); w kopii jest %3 bajtów, może być niespójny</source>
        <translation>the file changed size while being packed (from %1 to %2 bytes); the backup holds %3 bytes and may be inconsistent</translation>
    </message>
    <message>
        <source>na drodze stoi dowiązanie symboliczne, za którym odzyskiwanie nie podąża</source>
        <translation>a symbolic link is in the way, and the restore does not follow it</translation>
    </message>
    <message>
        <source>na drodze stoi plik, a potrzebny jest folder</source>
        <translation>a file is in the way where a folder is needed</translation>
    </message>
    <message>
        <source>miejsce docelowe nie jest folderem</source>
        <translation>the destination is not a folder</translation>
    </message>
    <message>
        <source>nazwa w kopii zawiera znak NUL</source>
        <translation>the name in the backup contains a NUL character</translation>
    </message>
    <message>
        <source>nazwa w kopii zawiera „..” i wyprowadziłaby plik poza wybrany folder</source>
        <translation>the name in the backup contains &quot;..&quot; and would put the file outside the chosen folder</translation>
    </message>
    <message>
        <source>nazwa z systemu Windows nie wskazuje miejsca w tym systemie; wybierz folder docelowy</source>
        <translation>a Windows name does not point to a place on this system; choose a target folder</translation>
    </message>
    <message>
        <source>nazwa w kopii nie jest pełną ścieżką; wybierz folder docelowy</source>
        <translation>the name in the backup is not a full path; choose a target folder</translation>
    </message>
    <message>
        <source>nazwa w kopii nie kończy się nazwą pliku</source>
        <translation>the name in the backup does not end in a file name</translation>
    </message>
    <message>
        <source>; pominięto</source>
        <translation>; skipped</translation>
    </message>
    <message>
        <source>; pliku nie odzyskano</source>
        <translation>; the file was not restored</translation>
    </message>
    <message>
        <source>w tym miejscu jest folder; pliku nie odzyskano</source>
        <translation>there is a folder in this place; the file was not restored</translation>
    </message>
    <message>
        <source>miejsce docelowe „%1” nie jest folderem</source>
        <translation>the destination &quot;%1&quot; is not a folder</translation>
    </message>
    <message>
        <source>dane pliku w kopii są uszkodzone; pliku nie odzyskano</source>
        <translation>the file&apos;s data in the backup is damaged; the file was not restored</translation>
    </message>
    <message>
        <source>Odzyskaj z nadpisywaniem istniejących plików</source>
        <translation>Restore, overwriting existing files</translation>
    </message>
    <message>
        <source>Odzyskaj bez nadpisywania istniejących plików</source>
        <translation>Restore without overwriting existing files</translation>
    </message>
    <message>
        <source>Nie odzyskuj</source>
        <translation>Do not restore</translation>
    </message>
    <message>
        <source>Odzyskaj nawet jeśli istnieją</source>
        <translation>Restore even if they exist</translation>
    </message>
    <message>
        <source>Nie odzyskuj jeśli pliki już istnieją</source>
        <translation>Do not restore if the files already exist</translation>
    </message>
    <message>
        <source>Brak informacji o tej kopii zapasowej</source>
        <translation>No information about this backup</translation>
    </message>
    <message>
        <source>Błąd odzyskiwania z kopii zapasowej lub anulowano !</source>
        <translation>Error restoring from the backup, or cancelled!</translation>
    </message>
    <message>
        <source>Nieznany błąd odzyskiwania z kopii zapasowej. Być może pliki nie mogą być nadpisane. Skorzystaj z odzyskiwania zaawansowanego.</source>
        <translation>Unknown error while restoring from the backup. Perhaps the files cannot be overwritten. Use the advanced restore.</translation>
    </message>
    <message>
        <source>Czy chcesz przerwać odzyskiwanie plików z kopii zapasowej </source>
        <translation>Do you want to stop restoring files from the backup </translation>
    </message>
    <message>
        <source>Wskaż folder z plikami kopii zapasowej BACKUP, wybierz plik kopii i naciśnij &quot;Odzyskaj pliki...&quot;</source>
        <translation>Choose the folder with the BACKUP files, pick a backup file and press &quot;Restore files...&quot;</translation>
    </message>
    <message>
        <source> plików, </source>
        <translation> files, </translation>
    </message>
    <message>
        <source> KB wszystkiego</source>
        <translation> KB in all</translation>
    </message>
    <message>
        <source> bajtów</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source> pliki (plików)  z: </source>
        <translation> file(s)  of: </translation>
    </message>
    <message>
        <source> dostępnych w kopii.</source>
        <translation> available in the backup.</translation>
    </message>
    <message>
        <source>Kopia zapasowa jest niepełna. Tych plików i folderów nie spakowano w całości:</source>
        <translation>The backup is incomplete. These files and folders were not packed in full:</translation>
    </message>
    <message>
        <source>Nie wszystko zostało odzyskane:</source>
        <translation>Not everything was restored:</translation>
    </message>
    <message>
        <source>
... i jeszcze %1.</source>
        <translation>
... and %1 more.</translation>
    </message>
    <message>
        <source>Nie można utworzyć logu: za mało pamięci.</source>
        <translation>The log cannot be created: not enough memory.</translation>
    </message>
    <message>
        <source>Nie można utworzyć logu: %1.</source>
        <translation>The log cannot be created: %1.</translation>
    </message>
    <message>
        <source>Wczytaj listę wyszukanych plików</source>
        <translation>Load a list of found files</translation>
    </message>
    <message>
        <source>Wczytanych: </source>
        <translation>Loaded: </translation>
    </message>
    <message>
        <source>Zapisano listę plików</source>
        <translation>File list saved</translation>
    </message>
    <message>
        <source>Wczytano listę plików</source>
        <translation>File list loaded</translation>
    </message>
    <message>
        <source>Wyeksportowano raport</source>
        <translation>Report exported</translation>
    </message>
    <message>
        <source>folder %1 nie istnieje</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 nie jest folderem</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>pod tą nazwą istnieje folder</source>
        <translation>a folder has this name</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w folderze %1</source>
        <translation>no permission to write in the folder %1</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation>The file %1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation>The file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>plik nie istnieje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>to jest folder, nie plik</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>plik jest za duży (ponad %1 MB)</source>
        <translation>the file is too large (over %1 MB)</translation>
    </message>
    <message>
        <source>Program nie zostanie zamknięty. Aby zamknąć go bez zapisu logu, wyłącz opcję „Zawsze zapisuj logi skanowania” w zakładce Ustawienia.</source>
        <translation>The program will not close. To close it without writing the log, untick &quot;Always write scan logs&quot; on the Settings tab.</translation>
    </message>
    <message>
        <source>Wiersz %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>plik zapisano w UTF-16 (format „Windows Registry Editor Version 5.00”); potrzebny jest plik REGEDIT4.</source>
        <translation>the file is saved in UTF-16 (the &quot;Windows Registry Editor Version 5.00&quot; format); a REGEDIT4 file is needed.</translation>
    </message>
    <message>
        <source>format „%1” nie jest obsługiwany; potrzebny jest plik REGEDIT4.</source>
        <translation>the format &quot;%1&quot; is not supported; a REGEDIT4 file is needed.</translation>
    </message>
    <message>
        <source>to nie jest plik REGEDIT4 (pierwszy wiersz musi brzmieć „REGEDIT4”).</source>
        <translation>this is not a REGEDIT4 file (the first line must read &quot;REGEDIT4&quot;).</translation>
    </message>
    <message>
        <source>niezrozumiały wiersz.</source>
        <translation>line not understood.</translation>
    </message>
    <message>
        <source>brak „]” na końcu nazwy klucza.</source>
        <translation>&quot;]&quot; missing at the end of the key name.</translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa klucza.</source>
        <translation>invalid key name.</translation>
    </message>
    <message>
        <source>gałęzi głównej nie można usunąć.</source>
        <translation>a root hive cannot be deleted.</translation>
    </message>
    <message>
        <source>wartość poza kluczem.</source>
        <translation>value outside a key.</translation>
    </message>
    <message>
        <source>niezamknięty cudzysłów w nazwie wartości.</source>
        <translation>unclosed quotation mark in the value name.</translation>
    </message>
    <message>
        <source>brak „=” po nazwie wartości.</source>
        <translation>&quot;=&quot; missing after the value name.</translation>
    </message>
    <message>
        <source>niezamknięty cudzysłów w danych wartości.</source>
        <translation>unclosed quotation mark in the value data.</translation>
    </message>
    <message>
        <source>zbędne znaki po wartości.</source>
        <translation>extra characters after the value.</translation>
    </message>
    <message>
        <source>nieprawidłowe dane wartości.</source>
        <translation>invalid value data.</translation>
    </message>
    <message>
        <source>za dużo kluczy.</source>
        <translation>too many keys.</translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa lub dane wartości.</source>
        <translation>invalid value name or data.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży jak na plik ustawień.</source>
        <translation>The file %1 is too large for a settings file.</translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony. %2</source>
        <translation>The file %1 is damaged. %2</translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony. Wiersz %2: klucz spoza gałęzi %3.</source>
        <translation>The file %1 is damaged. Line %2: a key outside the hive %3.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: miałby %2 bajtów, więcej niż %3, ile program potrafi wczytać.</source>
        <translation>The file %1 was not written: it would be %2 bytes, more than the %3 the program can read.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Nie można zablokować pliku %1.lock: %2</source>
        <translation>The file %1.lock cannot be locked: %2</translation>
    </message>
    <message>
        <source>Wiersz %1: gałąź %2 nie jest obsługiwana (tylko HKEY_CURRENT_USER i HKEY_USERS\.DEFAULT).</source>
        <translation>Line %1: the hive %2 is not supported (only HKEY_CURRENT_USER and HKEY_USERS\.DEFAULT).</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: %2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży.</source>
        <translation>The file %1 is too large.</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Odzyskanie plików z kopii zapasowej zakończone sukcesem.</source>
        <translation>Files restored from the backup successfully.</translation>
    </message>
    <message>
        <source>Odzyskano: </source>
        <translation>Restored: </translation>
    </message>
    <message>
        <source>„%1”: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Zignorowano:</source>
        <translation>Ignored:</translation>
    </message>
    <message>
        <source>Skanowanie...</source>
        <translation>Scanning...</translation>
    </message>
    <message>
        <source>Odzyskiwanie</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Ignorowania</source>
        <translation>Ignore list</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zaawansowane</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Edytory</source>
        <translation>Editors</translation>
    </message>
    <message>
        <source>Pobieranie</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Brak animacji MONITOR w zasobach programu.</source>
        <translation>The MONITOR animation is missing from the program&apos;s resources.</translation>
    </message>
    <message>
        <source>Lokalizacja: </source>
        <translation>Location: </translation>
    </message>
    <message>
        <source>Odliczaj</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Tworzenie...</source>
        <translation>Creating...</translation>
    </message>
    <message>
        <source>Anulowanie</source>
        <translation>Cancelling</translation>
    </message>
    <message>
        <source>Strona HTML|*.htm</source>
        <translation>HTML page|*.htm</translation>
    </message>
    <message>
        <source>Zapisz raport</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Szybkie usuwanie pomija pliki o wysokim ryzyku</source>
        <translation>Quick delete leaves high-risk files</translation>
    </message>
    <message>
        <source>Pliki o ryzyku „Wysokie” i „Bardzo wysokie” zostają na liście; wyłączone: Szybkie usuwanie usuwa wszystkie pliki z listy</source>
        <translation>Files rated “High” and “Very high” stay in the list; off: Quick delete deletes every file of the list</translation>
    </message>
    <message>
        <source>Zrzuty pamięci (core dump): pliki &quot;core&quot; i &quot;core.NNNN&quot; będące zrzutem pamięci ELF</source>
        <translation>Memory dumps (core dump): files &quot;core&quot; and &quot;core.NNNN&quot; that are ELF core dumps</translation>
    </message>
    <message>
        <source>Zrzut pamięci (core dump) zapisany przez system po awarii programu; potrzebny tylko do zbadania awarii, często bardzo duży. Szukane są tylko pliki &quot;core&quot; i &quot;core.NNNN&quot;, które są zrzutem pamięci ELF</source>
        <translation>Memory dump (core dump) written by the system after a program crash; needed only to investigate the crash, and often very large. Only files &quot;core&quot; and &quot;core.NNNN&quot; that are ELF core dumps are searched for</translation>
    </message>
    <message>
        <source>Plik o nazwie zrzutu pamięci (&quot;core&quot;), który nim nie jest: może to być plik użytkownika</source>
        <translation>A file named as a memory dump (&quot;core&quot;) that is not one: it may be the user&apos;s own file</translation>
    </message>
    <message>
        <source>Plik należy do repozytorium git (%1): jest w jego indeksie, usunięcie zmieni pliki projektu</source>
        <translation>The file belongs to a git repository (%1): it is in its index, and deleting it changes the project&apos;s files</translation>
    </message>
    <message>
        <source>Plik z folderu kluczy i haseł (%1) – bez niego można stracić dostęp do serwerów, usług i zaszyfrowanych danych</source>
        <translation>A file from a folder of keys and passwords (%1) – without it you may lose access to servers, services and encrypted data</translation>
    </message>
    <message>
        <source>Plik zawiera klucz prywatny – bez niego można stracić dostęp do serwerów, usług i zaszyfrowanych danych</source>
        <translation>The file holds a private key – without it you may lose access to servers, services and encrypted data</translation>
    </message>
    <message>
        <source>Ryzyko usunięcia:</source>
        <translation>Risk of deleting:</translation>
    </message>
    <message>
        <source>ocenianie...</source>
        <translation>rating...</translation>
    </message>
    <message>
        <source>Znak przed plikiem na liście pokazuje ryzyko jego usunięcia, ocenione tak jak po kliknięciu pliku</source>
        <translation>The mark before a file in the list shows the risk of deleting it, rated as a click on the file rates it</translation>
    </message>
    <message numerus="yes">
        <source>Pominięto %n plików o wysokim ryzyku</source>
        <translation>
            <numerusform>Left %n high-risk file</numerusform>
            <numerusform>Left %n high-risk files</numerusform>
        </translation>
    </message>
    <message>
        <source>

Żaden z zaznaczonych plików nie ma ryzyka „Wysokie” ani wyższego.</source>
        <translation>

None of the selected files is rated “High” or above.</translation>
    </message>
    <message numerus="yes">
        <source>

UWAGA: ryzyko „Wysokie” lub wyższe ma %n z zaznaczonych plików, pierwszy z nich:
%1</source>
        <translation>
            <numerusform>

WARNING: %n of the selected files is rated “High” or above:
%1</numerusform>
            <numerusform>

WARNING: %n of the selected files are rated “High” or above, the first of them:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Pozostawiono %1: ryzyko %2 jest wyższe niż %3 (--max-risk).</source>
        <translation>Kept %1: its risk %2 is above %3 (--max-risk).</translation>
    </message>
    <message>
        <source>Pamięć podręczna przeglądarki: strony i skrypty pobierane ponownie przy następnej wizycie</source>
        <translation>Web browser cache: pages and scripts fetched again on the next visit</translation>
    </message>
    <message>
        <source>Pamięć podręczna przeglądarki zbudowanej na Chromium (Cache, Code Cache i GPUCache każdego profilu); pomijana, gdy przeglądarka jest uruchomiona</source>
        <translation>Cache of a Chromium-based browser (Cache, Code Cache and GPUCache of each profile); skipped while the browser runs</translation>
    </message>
    <message>
        <source>Miniatury obrazów</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>Miniatura obrazu lub dokumentu, tworzona ponownie przy następnym wyświetleniu folderu</source>
        <translation>Thumbnail of a picture or document, made again the next time the folder is shown</translation>
    </message>
    <message>
        <source>Miniatury obrazów, filmów i dokumentów zapisane przez menedżery plików i przeglądarki zdjęć (~/.cache/thumbnails); tworzone ponownie, gdy będą potrzebne</source>
        <translation>Thumbnails of pictures, films and documents saved by file managers and picture viewers (~/.cache/thumbnails); made again when needed</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Pamięć podręczna przeglądarki Firefox (cache2, startupCache, miniatury stron) każdego profilu; pomijana, gdy przeglądarka jest uruchomiona</source>
        <translation>Cache of the Firefox browser (cache2, startupCache, page thumbnails) of each profile; skipped while the browser runs</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Chromium</translation>
    </message>
    <message>
        <source>Google Chrome</source>
        <translation>Google Chrome</translation>
    </message>
    <message>
        <source>Brave</source>
        <translation>Brave</translation>
    </message>
    <message>
        <source>Microsoft Edge</source>
        <translation>Microsoft Edge</translation>
    </message>
    <message>
        <source>Vivaldi</source>
        <translation>Vivaldi</translation>
    </message>
    <message>
        <source>pip (Python)</source>
        <translation>pip (Python)</translation>
    </message>
    <message>
        <source>Pamięć podręczna menedżera pakietów: pakiet pobierany lub budowany ponownie, gdy będzie potrzebny</source>
        <translation>Package manager cache: the package is downloaded or built again when needed</translation>
    </message>
    <message>
        <source>Pobrane i zbudowane pakiety Pythona menedżera pip; pobierane ponownie przy następnej instalacji</source>
        <translation>Python packages downloaded and built by pip; downloaded again at the next installation</translation>
    </message>
    <message>
        <source>npm (Node.js)</source>
        <translation>npm (Node.js)</translation>
    </message>
    <message>
        <source>Pobrane pakiety menedżera npm (_cacache); pobierane ponownie przy następnej instalacji</source>
        <translation>Packages downloaded by npm (_cacache); downloaded again at the next installation</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Yarn</translation>
    </message>
    <message>
        <source>Pobrane pakiety menedżera Yarn (wersji 1 i nowszych); pobierane ponownie przy następnej instalacji</source>
        <translation>Packages downloaded by Yarn (version 1 and later); downloaded again at the next installation</translation>
    </message>
    <message>
        <source>Go (kompilacja)</source>
        <translation>Go (build)</translation>
    </message>
    <message>
        <source>Wynik kompilacji zachowany przez Go; budowany ponownie przy następnej kompilacji</source>
        <translation>Build output kept by Go; built again at the next build</translation>
    </message>
    <message>
        <source>Pamięć podręczna kompilatora języka Go (go-build); budowana ponownie przy następnej kompilacji</source>
        <translation>Build cache of the Go compiler (go-build); built again at the next build</translation>
    </message>
    <message>
        <source>Fontconfig (czcionki)</source>
        <translation>Fontconfig (fonts)</translation>
    </message>
    <message>
        <source>Spis czcionek zapisany przez fontconfig; tworzony ponownie przy następnym uruchomieniu programu</source>
        <translation>Font list saved by fontconfig; made again the next time a program starts</translation>
    </message>
    <message>
        <source>Spisy czcionek biblioteki fontconfig (pliki .cache-N); tworzone ponownie, gdy będą potrzebne</source>
        <translation>Font lists of the fontconfig library (.cache-N files); made again when needed</translation>
    </message>
    <message>
        <source>Inne programy (~/.cache)</source>
        <translation>Other programs (~/.cache)</translation>
    </message>
    <message>
        <source>Pamięć podręczna programu; niektóre programy trzymają tu także swój stan</source>
        <translation>A program&apos;s cache; some programs also keep their state here</translation>
    </message>
    <message>
        <source>Pozostała pamięć podręczna programów w folderze XDG_CACHE_HOME (~/.cache), bez folderów pozostałych pozycji; niektóre programy trzymają tu także swój stan, dlatego domyślnie wyłączona</source>
        <translation>The remaining program caches in the XDG_CACHE_HOME folder (~/.cache), without the folders of the other entries; some programs also keep their state there, so it is off by default</translation>
    </message>
    <message>
        <source>Kosz</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Plik przeniesiony do Kosza; po usunięciu nie wróci z Kosza</source>
        <translation>A file moved to the Trash; once deleted it cannot be restored from the Trash</translation>
    </message>
    <message>
        <source>Pliki w Koszu użytkownika (~/.local/share/Trash): plik z files/ i jego opis z info/ są usuwane razem; domyślnie wyłączony</source>
        <translation>Files in the user&apos;s Trash (~/.local/share/Trash): a file in files/ and its record in info/ are removed together; off by default</translation>
    </message>
    <message>
        <source>APT (pakiety systemu)</source>
        <translation>APT (system packages)</translation>
    </message>
    <message>
        <source>Pobrany pakiet systemu; pobierany ponownie, gdy będzie potrzebny</source>
        <translation>A downloaded system package; downloaded again when needed</translation>
    </message>
    <message>
        <source>Pobrane pakiety .deb menedżera APT (/var/cache/apt/archives); tylko dla administratora, domyślnie wyłączone</source>
        <translation>.deb packages downloaded by APT (/var/cache/apt/archives); for the administrator only, off by default</translation>
    </message>
    <message>
        <source>Dziennik systemu (archiwum)</source>
        <translation>System journal (archived)</translation>
    </message>
    <message>
        <source>Zarchiwizowana część dziennika systemu; zawiera dawne komunikaty systemu</source>
        <translation>An archived part of the system journal; holds old system messages</translation>
    </message>
    <message>
        <source>Zarchiwizowane pliki dziennika systemd (/var/log/journal, bez bieżących); tylko dla administratora, domyślnie wyłączone</source>
        <translation>Archived systemd journal files (/var/log/journal, not the current ones); for the administrator only, off by default</translation>
    </message>
    <message>
        <source>Pominięto %1: %2 jest uruchomiony (blokada %3)</source>
        <translation>Skipped %1: %2 is running (lock %3)</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Plików</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Zwolni</source>
        <translation>Frees</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Szukaj plików cache</source>
        <translation>Search caches</translation>
    </message>
    <message>
        <source>Szuka plików zaznaczonych pozycji i pokazuje, ile miejsca zwolni każda z nich. Pamięć podręczna uruchomionej przeglądarki jest pomijana.</source>
        <translation>Searches the files of the checked entries and shows how much space each would free. The cache of a running browser is skipped.</translation>
    </message>
    <message>
        <source>Poczekaj na koniec skanowania.</source>
        <translation>Wait for the scan to end.</translation>
    </message>
    <message>
        <source>Nie zaznaczono żadnej pozycji.</source>
        <translation>No entry is checked.</translation>
    </message>
    <message>
        <source>Szukam plików cache...</source>
        <translation>Searching caches...</translation>
    </message>
    <message>
        <source>Pominięto: program jest uruchomiony</source>
        <translation>Skipped: the program is running</translation>
    </message>
    <message>
        <source>Nie wszystko dało się odczytać</source>
        <translation>Not everything could be read</translation>
    </message>
    <message numerus="yes">
        <source>Znaleziono %n plików cache</source>
        <translation>
            <numerusform>Found %n cache file</numerusform>
            <numerusform>Found %n cache files</numerusform>
        </translation>
    </message>
    <message>
        <source>Pozycja %1 jest dostępna tylko dla administratora (root).</source>
        <translation>Entry %1 is available to the administrator (root) only.</translation>
    </message>
    <message>
        <source>nieznana pozycja %1; dostępne: %2</source>
        <translation>unknown entry %1; available: %2</translation>
    </message>
    <message>
        <source>nie podano polecenia (scan, clean, caches, delete, backup, restore albo info)</source>
        <translation>no command given (scan, clean, caches, delete, backup, restore or info)</translation>
    </message>
    <message>
        <source>Pamięć podręczna programów i Kosz</source>
        <translation>Program caches and the Trash</translation>
    </message>
    <message>
        <source>Zaznacz pozycje i naciśnij „Szukaj plików cache”: znalezione pliki trafią na listę „Skanowanie...”, gdzie można je usunąć, skopiować lub zignorować. Usuwane są tylko pliki, foldery zostają.</source>
        <translation>Check the entries and press “Search caches”: the files found go to the “Scanning...” list, where they can be deleted, backed up or ignored. Only files are deleted; the folders stay.</translation>
    </message>
    <message>
        <source>plik podaje rozmiar 0, a ma treść (plik systemowy, jak w /proc); pominięto go</source>
        <translation>the file reports a size of 0 yet has content (a system file, as in /proc); skipped</translation>
    </message>
    <message>
        <source>dane pliku w kopii są uszkodzone; pliku nie odzyskano, a dalszej części kopii nie da się odczytać</source>
        <translation>the file&apos;s data in the backup is damaged; the file was not restored, and the rest of the backup cannot be read</translation>
    </message>
    <message>
        <source>to jest sama tworzona kopia zapasowa; pominięto ją</source>
        <translation>this is the backup being made; skipped</translation>
    </message>
    <message>
        <source>nie ma takiego pliku; pominięto go</source>
        <translation>no such file; skipped</translation>
    </message>
    <message>
        <source>nie można odczytać pliku (%1); pominięto go</source>
        <translation>the file cannot be read (%1); skipped</translation>
    </message>
    <message>
        <source>to jest folder, a lista wskazuje tylko pliki; pominięto go</source>
        <translation>this is a folder, and the list names files only; skipped</translation>
    </message>
    <message>
        <source>to jest dowiązanie symboliczne; pominięto je</source>
        <translation>this is a symbolic link; skipped</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik; pominięto go</source>
        <translation>this is not a regular file; skipped</translation>
    </message>
    <message>
        <source>pominięto go</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>Wierszy listy plików, które nie są pozycjami (pustych): %1
</source>
        <translation>Lines of the file list that are no entries (empty): %1
</translation>
    </message>
    <message>
        <source>Dane plików w kopii zapasowej są uszkodzone (plików: %1).</source>
        <translation>The data of files in the backup is damaged (files: %1).</translation>
    </message>
    <message>
        <source>pusta nazwa nie wskazuje żadnego pliku</source>
        <translation>an empty name names no file</translation>
    </message>
    <message>
        <source>to jest folder główny systemu plików, a usuwane są tylko pliki</source>
        <translation>this is the root folder of the file system, and only files are deleted</translation>
    </message>
    <message>
        <source>„.” i „..” oznaczają foldery, a usuwane są tylko pliki</source>
        <translation>“.” and “..” name folders, and only files are deleted</translation>
    </message>
    <message>
        <source>nazwa kończy się ukośnikiem, a to nie jest folder</source>
        <translation>the name ends with a slash, and this is not a folder</translation>
    </message>
    <message>
        <source>Cofnij ostatnie czyszczenie</source>
        <translation>Undo the last cleaning</translation>
    </message>
    <message>
        <source>Cofnij czyszczenie...</source>
        <translation>Undo a cleaning...</translation>
    </message>
    <message>
        <source>Cofnij czyszczenie</source>
        <translation>Undo a cleaning</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Pliki</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Sposób</source>
        <translation>How</translation>
    </message>
    <message>
        <source>Cofnij zaznaczone</source>
        <translation>Undo the selected one</translation>
    </message>
    <message>
        <source>Ustawienia cofania</source>
        <translation>Undo settings</translation>
    </message>
    <message>
        <source>Zapisuj usuwane pliki, aby można było cofnąć czyszczenie</source>
        <translation>Keep deleted files so that a cleaning can be undone</translation>
    </message>
    <message>
        <source>automatycznie (2 GB albo 5 % dysku)</source>
        <translation>automatic (2 GB or 5 % of the disk)</translation>
    </message>
    <message>
        <source>Przechowuj dni:</source>
        <translation>Keep for days:</translation>
    </message>
    <message>
        <source>Najwyżej:</source>
        <translation>At most:</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień cofania.</source>
        <translation>The undo settings cannot be saved.</translation>
    </message>
    <message>
        <source>Nie ma czyszczenia do cofnięcia.</source>
        <translation>There is no cleaning to undo.</translation>
    </message>
    <message>
        <source>Zaznacz czyszczenie do cofnięcia.</source>
        <translation>Select a cleaning to undo.</translation>
    </message>
    <message>
        <source>Przywracam pliki...</source>
        <translation>Putting the files back...</translation>
    </message>
    <message>
        <source>Plik zmieniony - nie usunięto !</source>
        <translation>File changed - not deleted!</translation>
    </message>
    <message>
        <source>plik zmienił się, zanim zapisano go do cofnięcia</source>
        <translation>the file changed before it was saved for undo</translation>
    </message>
    <message>
        <source>Zapisuję pliki do cofnięcia...</source>
        <translation>Saving the files for undo...</translation>
    </message>
    <message>
        <source>Cofanie</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Nic nie usunięto.</source>
        <translation>Nothing was deleted.</translation>
    </message>
    <message>
        <source>Szybkie usuwanie</source>
        <translation>Quick delete</translation>
    </message>
    <message>
        <source>Miotelnik - cofnięcie czyszczenia %1</source>
        <translation>Miotelnik - undo of the cleaning of %1</translation>
    </message>
    <message>
        <source>Usuwane pliki (%1) nie zmieszczą się w magazynie cofania (limit %2 albo brak miejsca na dysku).

Czy usunąć je bez możliwości cofnięcia?</source>
        <translation>The files to delete (%1) do not fit the undo store (limit %2, or no room on the disk).

Delete them without a way back?</translation>
    </message>
    <message>
        <source>Nie można zapisać usuwanych plików do cofnięcia w %1.

Czy usunąć je bez możliwości cofnięcia?</source>
        <translation>The files to delete cannot be saved for undo in %1.

Delete them without a way back?</translation>
    </message>
    <message>
        <source>Tego czyszczenia nie ma już na liście (albo jest właśnie cofane).</source>
        <translation>This cleaning is no longer on the list (or is being undone right now).</translation>
    </message>
    <message>
        <source>Przywrócono plików: %1.</source>
        <translation>Files put back: %1.</translation>
    </message>
    <message>
        <source>Już na miejscu: %1.</source>
        <translation>Already in place: %1.</translation>
    </message>
    <message>
        <source>
Pod tymi nazwami są teraz inne pliki; zostały nietknięte:</source>
        <translation>
Other files have these names now; they were left untouched:</translation>
    </message>
    <message>
        <source>
Nie przywrócono:</source>
        <translation>
Not put back:</translation>
    </message>
    <message>
        <source>
Czyszczenie zostaje na liście: po usunięciu przeszkód można je cofnąć ponownie.</source>
        <translation>
The cleaning stays on the list: once the obstacles are gone it can be undone again.</translation>
    </message>
    <message>
        <source>nie można otworzyć archiwum cofania %1</source>
        <translation>the undo archive %1 cannot be opened</translation>
    </message>
    <message>
        <source>folder na ścieżce jest teraz dowiązaniem lub plikiem</source>
        <translation>a folder on the path is now a link or a file</translation>
    </message>
    <message>
        <source>nie można zapisać jego danych</source>
        <translation>its data cannot be written</translation>
    </message>
    <message>
        <source>archiwum cofania %1 jest uszkodzone</source>
        <translation>the undo archive %1 is damaged</translation>
    </message>
    <message>
        <source>nie ma go już w Koszu</source>
        <translation>it is no longer in the Trash</translation>
    </message>
    <message>
        <source>opcja %1 nie przyjmuje identyfikatora</source>
        <translation>option %1 takes no ID</translation>
    </message>
    <message>
        <source>, do Kosza</source>
        <translation>, to the Trash</translation>
    </message>
    <message>
        <source>Zapisuję do cofnięcia: %1 z %2</source>
        <translation>Saving for undo: %1 of %2</translation>
    </message>
    <message>
        <source>Usuwane pliki (%1) nie zmieszczą się w magazynie cofania (limit %2 albo brak miejsca na dysku); nic nie usunięto. Z opcją --no-undo zostaną usunięte bez możliwości cofnięcia.</source>
        <translation>The files to delete (%1) do not fit the undo store (limit %2, or no room on the disk); nothing was deleted. With --no-undo they are deleted without a way back.</translation>
    </message>
    <message>
        <source>Nie można zapisać plików do cofnięcia w %1; nic nie usunięto. Z opcją --no-undo zostaną usunięte bez możliwości cofnięcia.</source>
        <translation>The files cannot be saved for undo in %1; nothing was deleted. With --no-undo they are deleted without a way back.</translation>
    </message>
    <message>
        <source>Aby to cofnąć: miotelnik-cli undo %1</source>
        <translation>To undo this: miotelnik-cli undo %1</translation>
    </message>
    <message>
        <source>Przywracam: %1 z %2</source>
        <translation>Putting back: %1 of %2</translation>
    </message>
    <message>
        <source>Nie ma czyszczenia %1 do cofnięcia (albo jest właśnie w użyciu); lista: miotelnik-cli undo --list</source>
        <translation>There is no cleaning %1 to undo (or it is in use right now); the list: miotelnik-cli undo --list</translation>
    </message>
    <message>
        <source>Nie przywrócono „%1”: pod tą nazwą jest teraz inny plik; zostaje nietknięty.</source>
        <translation>Not put back “%1”: another file has that name now; it is left untouched.</translation>
    </message>
    <message>
        <source>Nie przywrócono %1.</source>
        <translation>Not put back %1.</translation>
    </message>
    <message>
        <source>Czyszczenie %1 zostaje na liście; po usunięciu przeszkód można powtórzyć: miotelnik-cli undo %1</source>
        <translation>The cleaning %1 stays on the list; once the obstacles are gone, run again: miotelnik-cli undo %1</translation>
    </message>
    <message>
        <source>nazwa kończy się ukośnikiem, a to nie jest folder; pominięto go</source>
        <translation>the name ends in a slash but this is not a folder; left out</translation>
    </message>
    <message>
        <source>Zapisane przez Miotelnik; zmieniaj przez „miotelnik-cli schedule”.</source>
        <translation>Written by Miotelnik; change it with &quot;miotelnik-cli schedule&quot;.</translation>
    </message>
    <message>
        <source>Miotelnik: czyszczenie %1</source>
        <translation>Miotelnik: cleaning %1</translation>
    </message>
    <message>
        <source>nieprawidłowy identyfikator harmonogramu</source>
        <translation>invalid schedule id</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>nie można usunąć %1</source>
        <translation>cannot delete %1</translation>
    </message>
    <message>
        <source>nie udało się włączyć %1: %2</source>
        <translation>could not enable %1: %2</translation>
    </message>
    <message>
        <source>Czyść automatycznie</source>
        <translation>Clean automatically</translation>
    </message>
    <message>
        <source>bezpieczny</source>
        <translation>safe</translation>
    </message>
    <message>
        <source>mniej bezpieczny</source>
        <translation>less safe</translation>
    </message>
    <message>
        <source>pośredni</source>
        <translation>intermediate</translation>
    </message>
    <message>
        <source>zaawansowany</source>
        <translation>advanced</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <translation>off</translation>
    </message>
    <message>
        <source>codziennie</source>
        <translation>every day</translation>
    </message>
    <message>
        <source>co tydzień</source>
        <translation>every week</translation>
    </message>
    <message>
        <source>co miesiąc</source>
        <translation>every month</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Tryb:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Jak często:</source>
        <translation>How often:</translation>
    </message>
    <message>
        <source>Usunięte pliki można przywrócić („Cofnij czyszczenie...”); pliki o ryzyku „Wysokie” i wyższym zostają. Po każdym czyszczeniu pojawia się powiadomienie.</source>
        <translation>Deleted files can be restored (&quot;Undo cleaning...&quot;); files rated &quot;High&quot; and above stay. A notification follows every cleaning.</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Automatyczne czyszczenie jest wyłączone.</source>
        <translation>Automatic cleaning is off.</translation>
    </message>
    <message>
        <source>Nie usunięto harmonogramu: %1</source>
        <translation>The schedule was not removed: %1</translation>
    </message>
    <message>
        <source>Folder „%1” nie istnieje albo nie jest folderem.</source>
        <translation>The folder &quot;%1&quot; does not exist or is not a folder.</translation>
    </message>
    <message>
        <source>Nie włączono harmonogramu: %1</source>
        <translation>The schedule was not enabled: %1</translation>
    </message>
    <message>
        <source>Harmonogram zapisano, ale menedżer usług użytkownika (systemd --user) nie działa. Aby go włączyć, uruchom w sesji użytkownika:
%1</source>
        <translation>The schedule was saved, but the user service manager (systemd --user) is not running. To enable it, run in the user&apos;s session:
%1</translation>
    </message>
    <message>
        <source>Automatyczne czyszczenie jest włączone.</source>
        <translation>Automatic cleaning is on.</translation>
    </message>
    <message>
        <source>Czyść automatycznie...</source>
        <translation>Clean automatically...</translation>
    </message>
    <message>
        <source>Folder, tryb i jak często czyścić bez udziału użytkownika (licznik czasu systemd)</source>
        <translation>Folder, mode and how often to clean without the user (a systemd timer)</translation>
    </message>
    <message>
        <source>dane uszkodzone</source>
        <translation>data damaged</translation>
    </message>
    <message>
        <source>podaj, jak często czyścić: %1</source>
        <translation>say how often to clean: %1</translation>
    </message>
    <message>
        <source>opcje czyszczenia działają tylko z %1</source>
        <translation>cleaning options work only with %1</translation>
    </message>
    <message>
        <source>nie podano identyfikatora harmonogramu (miotelnik-cli schedule list)</source>
        <translation>no schedule id given (miotelnik-cli schedule list)</translation>
    </message>
    <message>
        <source>nie podano czynności: add, list albo remove</source>
        <translation>no action given: add, list or remove</translation>
    </message>
    <message>
        <source>nieznana czynność %1; dostępne: add, list, remove</source>
        <translation>unknown action %1; available: add, list, remove</translation>
    </message>
    <message>
        <source>nieznane polecenie %1; dostępne: scan, clean, caches, delete, undo, schedule, backup, restore, info</source>
        <translation>unknown command %1; available: scan, clean, caches, delete, undo, schedule, backup, restore, info</translation>
    </message>
    <message>
        <source>Nie można zapisać harmonogramu: %1</source>
        <translation>The schedule cannot be written: %1</translation>
    </message>
    <message>
        <source>Harmonogram zapisano, ale %1</source>
        <translation>The schedule was written, but %1</translation>
    </message>
    <message>
        <source>Zapisano %1 i %2 w %3, ale menedżer usług użytkownika (systemd --user) nie działa. Aby włączyć harmonogram, uruchom w sesji użytkownika:</source>
        <translation>Wrote %1 and %2 in %3, but the user service manager (systemd --user) is not running. To enable the schedule, run in the user&apos;s session:</translation>
    </message>
    <message>
        <source>Nie ma harmonogramu %1; lista: miotelnik-cli schedule list</source>
        <translation>There is no schedule %1; list: miotelnik-cli schedule list</translation>
    </message>
    <message>
        <source>Usunięto plików: %1 (%2) z %3.</source>
        <translation>Files deleted: %1 (%2) from %3.</translation>
    </message>
    <message>
        <source>Pozostawiono z powodu ryzyka: %1.</source>
        <translation>Left for their risk: %1.</translation>
    </message>
    <message>
        <source>Nie usunięto: %1.</source>
        <translation>Not deleted: %1.</translation>
    </message>
    <message>
        <source>Szczegóły w dzienniku: journalctl --user -e.</source>
        <translation>Details in the journal: journalctl --user -e.</translation>
    </message>
    <message>
        <source>Cofnięcie: miotelnik-cli undo %1</source>
        <translation>To undo: miotelnik-cli undo %1</translation>
    </message>
    <message>
        <source>Miotelnik: automatyczne czyszczenie</source>
        <translation>Miotelnik: automatic cleaning</translation>
    </message>
    <message>
        <source>systemd nie uruchomi programu o ścieżce %1 (cudzysłów, ukośnik wsteczny, znak sterujący albo nazwa spoza UTF-8)</source>
        <translation>systemd will not run a program at the path %1 (a quote, a backslash, a control character or a name that is not UTF-8)</translation>
    </message>
    <message>
        <source>Log usunięć zapiszę przy zamknięciu programu w: %1</source>
        <translation>The deletion log will be written when the program ends, in: %1</translation>
    </message>
    <message>
        <source>Przełączniki działają od razu (Kosz także); foldery kopii i logów oraz język – od następnego uruchomienia.</source>
        <translation>The switches work at once (the Trash one too); the backup and log folders and the language from the next start.</translation>
    </message>
    <message>
        <source>Lista niepełna: przerwano !</source>
        <translation>Incomplete list: stopped!</translation>
    </message>
    <message>
        <source>Nie odczytano folderów: %1</source>
        <translation>Folders not read: %1</translation>
    </message>
    <message>
        <source>(pełna lista: w logu zapisywanym przy zamknięciu programu)</source>
        <translation>(the whole list: in the log written when the program ends)</translation>
    </message>
    <message>
        <source>Tylko do odczytu - pominięto !</source>
        <translation>Read-only - not deleted!</translation>
    </message>
    <message>
        <source>Folder zamieniony - pominięto !</source>
        <translation>Folder swapped - not deleted!</translation>
    </message>
    <message>
        <source>Plik przeniesiono do Kosza !</source>
        <translation>File moved to the Trash!</translation>
    </message>
    <message>
        <source>Plik podmieniony - bez zmian !</source>
        <translation>File replaced - unchanged!</translation>
    </message>
    <message>
        <source>Folder zamieniony - bez zmian !</source>
        <translation>Folder swapped - unchanged!</translation>
    </message>
    <message>
        <source>Atrybutu nie zmieniono !</source>
        <translation>Attribute not changed!</translation>
    </message>
    <message>
        <source>Przeniesiono do Kosza</source>
        <translation>Moved to the Trash</translation>
    </message>
    <message numerus="yes">
        <source>... i %n innych</source>
        <translation>
            <numerusform>... and %n more</numerusform>
            <numerusform>... and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Przerwano, do Kosza: %1</source>
        <translation>Stopped, to the Trash: %1</translation>
    </message>
    <message>
        <source>Przerwano, usunięto: %1</source>
        <translation>Stopped, deleted: %1</translation>
    </message>
    <message>
        <source>Gotowe !</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Pominięto ryzykownych: %1</source>
        <translation>High-risk files left: %1</translation>
    </message>
    <message>
        <source>Do cofnięcia: %1 z %2</source>
        <translation>For undo: %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %n plików, %3 (%4)</source>
        <translation>
            <numerusform>%1, %2: %n file, %3 (%4)</numerusform>
            <numerusform>%1, %2: %n files, %3 (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… i jeszcze %n plików (cała lista: miotelnik-cli info)</source>
        <translation>
            <numerusform>… and %n more file (the whole list: miotelnik-cli info)</numerusform>
            <numerusform>… and %n more files (the whole list: miotelnik-cli info)</numerusform>
        </translation>
    </message>
    <message>
        <source> z </source>
        <translation> from </translation>
    </message>
    <message numerus="yes">
        <source>Odzyskano %n z %1 plików dostępnych w kopii.</source>
        <translation>
            <numerusform>Restored %n of the %1 files in the backup.</numerusform>
            <numerusform>Restored %n of the %1 files in the backup.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kopia niepełna !</source>
        <translation>Backup incomplete!</translation>
    </message>
    <message>
        <source>Kopii nie utworzono !</source>
        <translation>No backup made!</translation>
    </message>
    <message>
        <source>Nazwa pliku :</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Rozszerzenie pliku:</source>
        <translation>File extension:</translation>
    </message>
    <message>
        <source>Komentarz:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source> (przeniesiony do Kosza)</source>
        <translation> (moved to the Trash)</translation>
    </message>
    <message>
        <source>Ryzyko po usunięciu:</source>
        <translation>Risk of deleting:</translation>
    </message>
    <message>
        <source>Raport usuniętych plików: Miotelnik 8.0 Pro</source>
        <translation>Report of deleted files: Miotelnik 8.0 Pro</translation>
    </message>
    <message>
        <source>Miotelnik 8.0 Professional - Raport usuniętych plików</source>
        <translation>Miotelnik 8.0 Professional - Report of deleted files</translation>
    </message>
    <message>
        <source>Informacje o raporcie:</source>
        <translation>About the report:</translation>
    </message>
    <message>
        <source>Wersja aplikacji:</source>
        <translation>Application version:</translation>
    </message>
    <message>
        <source>Kontakt z autorem programu:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>Projekt Miotelnik</source>
        <translation>The Miotelnik project</translation>
    </message>
    <message>
        <source>Raport wygenerowano:</source>
        <translation>Report made on:</translation>
    </message>
    <message>
        <source>Znaleziono teraz plików:</source>
        <translation>Files found now:</translation>
    </message>
    <message>
        <source>Usunięto teraz KB:</source>
        <translation>KB deleted now:</translation>
    </message>
    <message>
        <source>Usunięto teraz plików:</source>
        <translation>Files deleted now:</translation>
    </message>
    <message>
        <source>Usunięto wszystkich plików:</source>
        <translation>Files deleted in all:</translation>
    </message>
    <message>
        <source>Przeprowadzonych skanowań:</source>
        <translation>Scans run:</translation>
    </message>
    <message>
        <source>Suma rozmiaru wszystkich skasowanych plików:</source>
        <translation>Total size of all deleted files:</translation>
    </message>
    <message>
        <source>Zaokrąglona suma wszystkich skasowanych plików:</source>
        <translation>Rounded total of all deleted files:</translation>
    </message>
    <message>
        <source>Czas skanowania:</source>
        <translation>Scan time:</translation>
    </message>
    <message>
        <source>Ostatnio skanowano dnia:</source>
        <translation>Last scanned on:</translation>
    </message>
    <message>
        <source>Lista usuniętych plików:</source>
        <translation>List of deleted files:</translation>
    </message>
    <message>
        <source>Raport wygenerowany przez program Miotelnik</source>
        <translation>Report made by Miotelnik</translation>
    </message>
    <message numerus="yes">
        <source>%n plików</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message>
        <source>Pełna ścieżka folderu do przeszukania.
Wpisz ścieżkę albo wybierz folder w drzewie.</source>
        <translation>Full path of the folder to scan.
Type a path or pick a folder in the tree.</translation>
    </message>
    <message>
        <source>Nie ma takiego folderu:
%1</source>
        <translation>No such folder:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Znalazłem: %n plików  %1</source>
        <translation>
            <numerusform>Found: %n file  %1</numerusform>
            <numerusform>Found: %n files  %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>miotelnik::cli</name>
    <message>
        <source>Użycie: miotelnik-cli restore [OPCJE] ARCHIWUM
Odzyskuje pliki z kopii zapasowej do folderu podanego w --to albo, z opcją
--original-location, na miejsca zapisane w kopii. Woluminy .002, .003...
muszą leżeć obok ARCHIWUM.

  --mode TRYB       all (domyślnie: wszystkie), no-overwrite (bez nadpisywania),
                    newer (nowsze), existing (tylko istniejące),
                    existing-newer (istniejące i nowsze)
  --to FOLDER       do tego folderu
  --full-path       z --to: z zachowaniem ścieżek folderów
  --original-location
                    na miejsca zapisane w kopii (pełne ścieżki z komputera,
                    na którym ją zrobiono); bez --to ta opcja jest wymagana
  -h, --help        ta pomoc
</source>
        <translation>Usage: miotelnik-cli restore [OPTIONS] ARCHIVE
Restores files from a backup to the folder given with --to or, with the
--original-location option, to the places stored in the backup. Volumes .002,
.003... must lie next to ARCHIVE.

  --mode MODE       all (default: every file), no-overwrite (without
                    overwriting), newer (newer files), existing (existing
                    files only), existing-newer (existing and newer files)
  --to FOLDER       into this folder
  --full-path       with --to: keep the folder paths
  --original-location
                    to the places stored in the backup (full paths from the
                    computer it was made on); required without --to
  -h, --help        this help
</translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli caches [OPCJE] [POZYCJA...]
Pamięć podręczna programów i Kosz: dla każdej POZYCJI bazy (domyślnie
wszystkich) wypisuje słowo pozycji, TAB, liczbę plików, TAB, ich rozmiar
w bajtach, TAB, nazwę programu; z --clean usuwa te pliki (domyślnie pozycji
włączonych domyślnie) i wypisuje usunięte, po jednej ścieżce w wierszu.
Usuwane są tylko pliki, foldery zostają. Pamięć podręczna uruchomionej
przeglądarki jest pomijana (z komunikatem). Plik z Kosza znika razem
ze swoim opisem z info/. Plik zostaje, gdy jest otwarty w innym procesie,
tylko do odczytu albo gdy pod jego nazwą jest już inny plik; każdy taki
plik jest wymieniony na standardowym wyjściu błędów.

Pozycje: thumbnails, firefox, chromium, chrome, brave, edge, vivaldi, pip,
npm, yarn, go-build, fontconfig, cache (pozostałe w ~/.cache; domyślnie
wyłączona), trash (Kosz; domyślnie wyłączony), apt i journal (tylko dla
administratora, domyślnie wyłączone).

  --list            wypisuje, co zawiera każda pozycja (domyślnie)
  --clean           usuwa pliki pozycji
  --trash           z --clean: przenosi pliki do Kosza zamiast usuwać je
                    na zawsze (pliki z samego Kosza są usuwane)
  --no-undo         bez zapisu do cofnięcia (domyślnie usunięte pliki trafiają
                    najpierw do magazynu cofania, zob. miotelnik-cli undo;
                    gdy się nie zmieszczą w limitach, polecenie nic nie usuwa
                    i kończy się błędem, chyba że podano tę opcję)
  -0, --null        każdy wiersz usuniętych kończy znak NUL
  --json            wyniki jako JSON: jeden obiekt w wierszu, na końcu podsumowanie
  -h, --help        ta pomoc
</source>
        <translation>Usage: miotelnik-cli caches [OPTIONS] [ENTRY...]
Program caches and the Trash: for each ENTRY of the catalogue (by default
all) prints the entry&apos;s word, TAB, the number of files, TAB, their size in
bytes, TAB, the program&apos;s name; with --clean deletes these files (by default
those of the entries on by default) and lists the deleted ones, one path a
line. Only files are deleted; the folders stay. The cache of a running
browser is skipped (with a message). A file in the Trash goes together with
its record in info/. A file stays when another process holds it open, when
it is read-only or when another file now has its name; each such file is
named on standard error.

Entries: thumbnails, firefox, chromium, chrome, brave, edge, vivaldi, pip,
npm, yarn, go-build, fontconfig, cache (the rest of ~/.cache; off by
default), trash (the Trash; off by default), apt and journal (administrator
only, off by default).

  --list            print what each entry holds (the default)
  --clean           delete the entries&apos; files
  --trash           with --clean: move the files to the Trash instead of
                    deleting them for good (files in the Trash itself are deleted)
  --no-undo         no undo record (by default the files to be deleted first go
                    into the undo store, see miotelnik-cli undo; when they do
                    not fit its limits the command deletes nothing and fails,
                    unless this option is given)
  -0, --null        end each line of deleted files with a NUL character
  --json            results as JSON: one object a line, then a summary
  -h, --help        this help
</translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli delete [OPCJE] [ŚCIEŻKA...]
Usuwa podane pliki, tak jak polecenia usuwania w oknie programu. Plik
zostaje, gdy jest otwarty w innym procesie, tylko do odczytu, nie jest
zwykłym plikiem albo jest dowiązaniem symbolicznym; każdy taki plik (i każda
nazwa, pod którą nie ma pliku) jest wymieniony na standardowym wyjściu
błędów. Statystyki programu się nie zmieniają.

  --files-from PLIK nazwy plików z PLIKU, po jednej w wierszu (&quot;-&quot;:
                    ze standardowego wejścia); razem ze ŚCIEŻKAMI
  -0, --null        nazwy w PLIKU kończy znak NUL (jak z find -print0)
  --trash           przenosi pliki do Kosza zamiast usuwać je na zawsze
  --no-undo         bez zapisu do cofnięcia (domyślnie usunięte pliki trafiają
                    najpierw do magazynu cofania, zob. miotelnik-cli undo;
                    gdy się nie zmieszczą w limitach, polecenie nic nie usuwa
                    i kończy się błędem, chyba że podano tę opcję)
  --json            wyniki jako JSON: jeden obiekt w wierszu, na końcu podsumowanie
  -h, --help        ta pomoc
</source>
        <translation>Usage: miotelnik-cli delete [OPTIONS] [PATH...]
Deletes the given files, as the delete commands of the program&apos;s window do.
A file is kept when it is open in another process, read-only, not a regular
file or a symbolic link; each such file (and each name with no file under
it) is named on standard error. The program&apos;s statistics do not change.

  --files-from FILE file names from FILE, one a line (&quot;-&quot;: from standard
                    input); together with the PATHs
  -0, --null        names in FILE end with a NUL character (as from find -print0)
  --trash           move files to the Trash instead of deleting them for good
  --no-undo         no undo record (by default the files to be deleted first go
                    into the undo store, see miotelnik-cli undo; when they do
                    not fit its limits the command deletes nothing and fails,
                    unless this option is given)
  --json            results as JSON: one object a line, then a summary
  -h, --help        this help
</translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli undo [--list | ID]
Cofa całe czyszczenie: każdy plik usunięty przez polecenie usuwania (w oknie
albo przez delete, clean, caches --clean) wraca na swoje miejsce z danymi,
uprawnieniami, właścicielem, czasami i atrybutami rozszerzonymi; pliki
przeniesione do Kosza wracają z Kosza. Brakujące foldery powstają. Plik,
który od tego czasu pojawił się pod tą samą nazwą, zostaje nietknięty
i wymieniony na standardowym wyjściu błędów (kod wyjścia 1); przerwane
cofanie można powtórzyć. Cofnięte czyszczenie znika z listy. Bez ID cofa
ostatnie czyszczenie. Zapisy są w $XDG_DATA_HOME/miotelnik/undo i są
usuwane po liczbie dni i ponad rozmiar z ustawień (domyślnie 14 dni
i 2 GiB albo 5 % systemu plików, co mniejsze).

  --list            wypisuje czyszczenia do cofnięcia, od najnowszego: ID, TAB,
                    data, TAB, liczba plików, TAB, bajty, TAB, sposób, TAB, folder
  --json            wyniki jako JSON: jeden obiekt w wierszu, na końcu podsumowanie
  -h, --help        ta pomoc
</source>
        <translation>Usage: miotelnik-cli undo [--list | ID]
Undoes a whole cleaning: every file removed by a delete command (in the
window, or by delete, clean, caches --clean) goes back to its place with its
data, permissions, owner, times and extended attributes; files moved to the
Trash come back from the Trash. Missing folders are made. A file that has
appeared under the same name since is left untouched and named on standard
error (exit status 1); an interrupted undo can be run again. An undone
cleaning leaves the list. Without an ID the last cleaning is undone. The
records are kept in $XDG_DATA_HOME/miotelnik/undo and removed after the
days and above the size of the settings (by default 14 days and 2 GiB or
5 % of the file system, whichever is smaller).

  --list            list the cleanings that can be undone, newest first: ID, TAB,
                    date, TAB, files, TAB, bytes, TAB, how, TAB, folder
  --json            results as JSON: one object a line, then a summary
  -h, --help        this help
</translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli info [OPCJE] ARCHIWUM
Wypisuje tytuł kopii zapasowej, liczbę plików, rozmiar całkowity i listę plików.

  --entries         zamiast listy plików zapisanej w kopii: pliki, które kopia
                    naprawdę zawiera (nazwa, data i rozmiar, gdy dane są całe);
                    mówi też, gdy lista różni się od zawartości
  --json            wyniki jako JSON: jeden obiekt w wierszu, na końcu podsumowanie
  -h, --help        ta pomoc
</source>
        <translation>Usage: miotelnik-cli info [OPTIONS] ARCHIVE
Prints the backup&apos;s title, number of files, total size and file list.

  --entries         instead of the file list stored in the backup: the files
                    the backup really holds (name, date and size, when the
                    data is whole); also says when the list differs from
                    the contents
  --json            results as JSON: one object a line, then a summary
  -h, --help        this help
</translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli schedule add --every OKRES [OPCJE] FOLDER
       miotelnik-cli schedule list
       miotelnik-cli schedule remove ID
Czyszczenie, które uruchamia się samo: licznik czasu systemd użytkownika
(~/.config/systemd/user/miotelnik-clean-ID.timer i .service) uruchamia
„miotelnik-cli clean --notify” z zapisem do cofnięcia i domyślnym progiem
ryzyka. add wypisuje ID i włącza licznik przez systemctl --user; bez
menedżera usług użytkownika mówi, co uruchomić. list wypisuje ID, okres,
opcje i folder (TAB); remove wyłącza licznik i usuwa jego pliki.

  --every OKRES     day (codziennie), week (co tydzień), month (co miesiąc)
  --mode TRYB       bezpieczny, mniej-bezpieczny, posredni, zaawansowany
  --no-recursive    bez podfolderów
  --linux           szuka także pozostałości Linuksa
  --no-linux        bez pozostałości Linuksa
  --no-ignore       bez listy ignorowań
  --max-risk POZIOM
                    usuwa tylko pliki o ryzyku nie wyższym niż POZIOM
  --trash           do Kosza zamiast usuwania na zawsze
  -h, --help        ta pomoc
</source>
        <translation>Usage: miotelnik-cli schedule add --every PERIOD [OPTIONS] FOLDER
       miotelnik-cli schedule list
       miotelnik-cli schedule remove ID
A cleaning that runs by itself: a systemd user timer
(~/.config/systemd/user/miotelnik-clean-ID.timer and .service) runs
&quot;miotelnik-cli clean --notify&quot; with undo and the default risk ceiling.
add prints the ID and enables the timer through systemctl --user; without a
user service manager it says what to run. list prints the ID, period,
options and folder (TAB); remove disables the timer and deletes its files.

  --every PERIOD    day, week or month
  --mode MODE       bezpieczny, mniej-bezpieczny, posredni, zaawansowany
  --no-recursive    without subfolders
  --linux           also look for Linux leftovers
  --no-linux        without Linux leftovers
  --no-ignore       without the ignore list
  --max-risk LEVEL
                    delete only files rated no higher than LEVEL
  --trash           into the Trash instead of deleting for good
  -h, --help        this help
</translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli POLECENIE [OPCJE] ARGUMENTY
Miotelnik w wierszu poleceń: ten sam silnik co w oknie programu.

Polecenia:
  scan      przeszukuje folder maskami trybu skanowania
  clean     przeszukuje folder i usuwa znalezione pliki
  caches    pokazuje i czyści pamięć podręczną programów i Kosz
  delete    usuwa podane pliki
  undo      cofa ostatnie (albo wskazane) czyszczenie
  schedule  czyszczenie, które uruchamia się samo (liczniki systemd)
  backup    pakuje pliki do kopii zapasowej
  restore   odzyskuje pliki z kopii zapasowej
  info      pokazuje, co zawiera kopia zapasowa

  -h, --help      pomoc (miotelnik-cli POLECENIE --help: pomoc polecenia)
  -V, --version   wersja programu

Kod wyjścia: 0 powodzenie, 1 błąd, 2 błędne wywołanie.
</source>
        <translation>Usage: miotelnik-cli COMMAND [OPTIONS] ARGUMENTS
Miotelnik on the command line: the same engine as in the program&apos;s window.

Commands:
  scan      search a folder with the masks of a scan mode
  clean     search a folder and delete the files found
  caches    show and clean the caches of programs and the Trash
  delete    delete the given files
  undo      undo the last (or a given) cleaning
  schedule  cleaning that runs by itself (systemd timers)
  backup    pack files into a backup
  restore   restore files from a backup
  info      show what a backup holds

  -h, --help      help (miotelnik-cli COMMAND --help: help on a command)
  -V, --version   the program&apos;s version

Exit status: 0 success, 1 failure, 2 usage error.
</translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli scan [OPCJE] FOLDER
Przeszukuje FOLDER maskami wybranego trybu i wypisuje znalezione pliki,
po jednej ścieżce w wierszu, każdą raz, bez plików z listy ignorowań.

  --mode TRYB       bezpieczny (safe), mniej-bezpieczny (less-safe),
                    posredni (intermediate) albo zaawansowany (advanced)
                    (domyślnie tryb zapisany w ustawieniach programu,
                    a bez ustawień bezpieczny)
  --no-linux        bez pozostałości Linuksa (kopii edytorów, nieukończonych
                    pobrań, zrzutów pamięci, logów awarii): tylko 118 masek
                    z bazy programu (domyślnie jak w ustawieniach programu:
                    &quot;Szukaj także pozostałości Linuksa&quot;, a bez ustawień z nimi)
  --linux           z pozostałościami Linuksa, bez względu na ustawienia
  --no-recursive    bez podfolderów
  --no-ignore       bez pomijania plików z listy ignorowań
  --details         ścieżka, TAB, rozmiar w bajtach, TAB, poziom ryzyka, TAB,
                    komentarz (te same poziomy co w oknie programu: klucze,
                    bazy haseł, dokumenty i kopie zapasowe programu mają
                    co najmniej poziom &quot;Wysokie&quot;)
  --max-risk POZIOM
                    tylko pliki o ryzyku nie wyższym niż POZIOM: niskie,
                    srednie, podwyzszone, wysokie albo bardzo-wysokie (także
                    low, medium, elevated, high, very-high); domyślnie wszystkie
  -0, --null        każdy wiersz kończy znak NUL zamiast końca wiersza
  --json            wyniki jako JSON: jeden obiekt w wierszu, na końcu podsumowanie
  -h, --help        ta pomoc
</source>
        <translation>Usage: miotelnik-cli scan [OPTIONS] FOLDER
Searches FOLDER with the masks of the chosen mode and lists the files found,
one path a line, each once, leaving out the files on the ignore list.

  --mode MODE       bezpieczny (safe), mniej-bezpieczny (less-safe), posredni
                    (intermediate) or zaawansowany (advanced); by default the
                    mode stored in the program&apos;s settings, or safe without them
  --no-linux        without Linux leftovers (editor backups, unfinished
                    downloads, memory dumps, crash logs): only the 118 masks
                    of the program&apos;s catalogue (by default as in the program&apos;s
                    settings: &quot;Also look for Linux leftovers&quot;, with them when
                    there are no settings)
  --linux           with Linux leftovers, whatever the settings say
  --no-recursive    without subfolders
  --no-ignore       do not leave out the files on the ignore list
  --details         path, TAB, size in bytes, TAB, risk level, TAB, comment
                    (the same levels as in the program&apos;s window: keys,
                    password stores, documents and the program&apos;s own backups
                    are rated &quot;High&quot; at least)
  --max-risk LEVEL
                    only files whose risk is not above LEVEL: niskie (low),
                    srednie (medium), podwyzszone (elevated), wysokie (high)
                    or bardzo-wysokie (very high), or the English words low,
                    medium, elevated, high, very-high; by default all
  -0, --null        end each line with a NUL character instead of a newline
  --json            results as JSON: one object a line, then a summary
  -h, --help        this help
</translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli clean [OPCJE] FOLDER
Przeszukuje FOLDER jak polecenie scan i od razu usuwa znalezione pliki;
wypisuje usunięte, po jednej ścieżce w wierszu. Plik zostaje, gdy jest
otwarty w innym procesie, tylko do odczytu, nie jest zwykłym plikiem albo
jest dowiązaniem symbolicznym, gdy folder na jego ścieżce zamieniono na
dowiązanie albo pod jego nazwą jest już inny plik; każdy taki plik jest
wymieniony na standardowym wyjściu błędów. Statystyki programu się nie
zmieniają.

  --mode TRYB       bezpieczny (safe), mniej-bezpieczny (less-safe),
                    posredni (intermediate) albo zaawansowany (advanced)
                    (domyślnie jak w scan)
  --no-linux        bez pozostałości Linuksa
  --linux           z pozostałościami Linuksa, bez względu na ustawienia
  --no-recursive    bez podfolderów
  --no-ignore       bez pomijania plików z listy ignorowań
  --max-risk POZIOM
                    usuwa tylko pliki o ryzyku nie wyższym niż POZIOM (słowa
                    jak w scan); domyślnie podwyzszone: pliki o ryzyku
                    &quot;Wysokie&quot; i &quot;Bardzo wysokie&quot; zostają, każdy wymieniony
                    na standardowym wyjściu błędów (to nie jest błąd: kod
                    wyjścia się nie zmienia)
  --trash           przenosi pliki do Kosza zamiast usuwać je na zawsze
  --no-undo         bez zapisu do cofnięcia (domyślnie usunięte pliki trafiają
                    najpierw do magazynu cofania, zob. miotelnik-cli undo;
                    gdy się nie zmieszczą w limitach, polecenie nic nie usuwa
                    i kończy się błędem, chyba że podano tę opcję)
  -0, --null        każdy wiersz kończy znak NUL zamiast końca wiersza
  --notify          na końcu podsumowanie na standardowe wyjście i powiadomienie
                    na pulpicie (tak działa czyszczenie z harmonogramu)
  --json            wyniki jako JSON: jeden obiekt w wierszu, na końcu podsumowanie
  -h, --help        ta pomoc
</source>
        <translation>Usage: miotelnik-cli clean [OPTIONS] FOLDER
Searches FOLDER as the scan command does and deletes the files found at once;
lists the deleted ones, one path a line. A file is kept when it is open in
another process, read-only, not a regular file or a symbolic link, when a
folder on its path has been replaced by a link, or when another file now has
its name; each such file is named on standard error. The program&apos;s
statistics do not change.

  --mode MODE       bezpieczny (safe), mniej-bezpieczny (less-safe),
                    posredni (intermediate) or zaawansowany (advanced)
                    (default as for scan)
  --no-linux        without Linux leftovers
  --linux           with Linux leftovers, whatever the settings say
  --no-recursive    without subfolders
  --no-ignore       do not leave out the files on the ignore list
  --max-risk LEVEL
                    delete only files whose risk is not above LEVEL (words as
                    for scan); by default podwyzszone (elevated): files rated
                    &quot;High&quot; and &quot;Very high&quot; stay, each named on standard error
                    (not a failure: the exit status does not change)
  --trash           move files to the Trash instead of deleting them for good
  --no-undo         no undo record (by default the files to be deleted first go
                    into the undo store, see miotelnik-cli undo; when they do
                    not fit its limits the command deletes nothing and fails,
                    unless this option is given)
  -0, --null        end each line with a NUL character instead of a newline
  --notify          at the end a summary on standard output and a desktop
                    notification (how a scheduled cleaning runs)
  --json            results as JSON: one object a line, then a summary
  -h, --help        this help
</translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli backup [OPCJE] ARCHIWUM WZORZEC...
       miotelnik-cli backup [OPCJE] --files-from PLIK ARCHIWUM
Pakuje pliki pasujące do wzorców do kopii zapasowej ARCHIWUM.
Wzorzec to ścieżka, której ostatnia część może zawierać * i ?; &quot; /s&quot; na końcu
wzorca, osobny argument /s po nim albo --recursive przed nim obejmuje też
podfoldery.

  --level POZIOM    fastest albo najszybszy (domyślnie), none albo bez (bez
                    kompresji), default albo zwykly, max albo najmocniejszy
  --no-id-list      bez listy plików w archiwum
  --max-size BAJTY  największy rozmiar jednego woluminu (domyślnie 0: jeden
                    plik); kolejne woluminy mają końcówki .002, .003...
  --title TEKST     tytuł kopii (domyślnie &quot;Plik z: &quot; i data z godziną)
  --recursive       następny wzorzec obejmuje też podfoldery
  --force           zastępuje istniejącą kopię o tej nazwie (bez tej opcji
                    polecenie jej nie zmienia i kończy się błędem)
  --files-from PLIK pakuje dokładnie pliki wymienione w PLIKU (&quot;-&quot;: ze standardowego
                    wejścia), po jednej ścieżce w wierszu, bez wzorców
  -0, --null        z --files-from: ścieżki kończy znak NUL zamiast końca wiersza
  -h, --help        ta pomoc
</source>
        <translation>Usage: miotelnik-cli backup [OPTIONS] ARCHIVE PATTERN...
       miotelnik-cli backup [OPTIONS] --files-from FILE ARCHIVE
Packs the files that match the patterns into the backup ARCHIVE.
A pattern is a path whose last part may contain * and ?; &quot; /s&quot; at the end
of a pattern, a separate /s argument after it or --recursive before it also
takes in subfolders.

  --level LEVEL     fastest or najszybszy (default), none or bez (no
                    compression), default or zwykly, max or najmocniejszy
  --no-id-list      no file list in the archive
  --max-size BYTES  largest size of one volume (default 0: a single file);
                    further volumes end in .002, .003...
  --title TEXT      title of the backup (default &quot;Plik z: &quot; and the date and time)
  --recursive       the next pattern also takes in subfolders
  --force           replace an existing backup of that name (without this
                    option the command leaves it unchanged and fails)
  --files-from FILE pack exactly the files listed in FILE (&quot;-&quot;: from standard
                    input), one path a line, without patterns
  -0, --null        with --files-from: paths end with a NUL character instead
                    of a newline
  -h, --help        this help
</translation>
    </message>
</context>
</TS>
