<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
<context>
    <name>Miotelnik</name>
    <message>
        <source>Liberation Sans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimbus Sans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja 8.0 dla systemu Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miotelnik porządkuje dysk z plików pozostawionych przez inne programy: plików tymczasowych, kopii zapasowych edytorów i instalatorów, dzienników, skryptów z pamięci podręcznej przeglądarek i innych zbędnych pozostałości. Wyszukuje je według katalogu 118 typów plików (i 17 typów pozostałości Linuksa), w jednym z czterech trybów szukania, ocenia ryzyko usunięcia każdego z nich i usuwa tylko te, które wskażesz. Przed usunięciem może spakować pliki do kopii zapasowej i odzyskać je później.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezpieczne używanie programu:
• zaczynaj od trybu Bezpiecznego; tryb Zaawansowany jest dla doświadczonych,
• przed usunięciem sprawdź lokalizację, rozmiar i ocenę ryzyka pliku,
• pliki, których nie chcesz usuwać, dodaj do listy Ignorowań,
• przed usunięciem wielu plików zrób ich kopię zapasową.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozpocznij wyszukiwanie.

Upewnij się, czy wybrałeś
odpowiedni tryb szukania.
(domyślnie: &quot;bezpieczny&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokazuje alert stopnia bezpieczenstwa przy usuwaniu pliku. Zielony - niski, Żółty - średni, Czerwony - wysoki, Znak zapytania - nieznany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz folder lub dysk.

Obiekt musi być zaznaczony 
na niebiesko. Możesz wybrać
dowolny folder podrzędny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij aplikację. Jeśli jeszcze skanuje - anuluj - zanim zamkniesz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; Rozpocznij skanowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkie usunięcie plików.
Automatycznie zaznacza i
usuwa wszystkie pliki z listy
(UWAGA: Kopia plików
nie jest tworzona !).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń plik !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naciśnij, aby usunąć zaznaczony plik z dysku. Nie musisz klikać na przycisk każdego razu. Wystarczy po zaznaczeniu pliku nacisnąć  ENTER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czekam na potwierdzenie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znalazłem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: red;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunięto teraz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunięto plików:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość skanowań:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunięto bajtów:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmiar całości:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatnio skanow.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert o typie pliku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data systemowa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj skanow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwij dalsze przeszukiwanie dysku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pełna lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż ścieżki do znalezionych plików na pełnym ekranie (jeśli długość ścieżki przekroczyła zasięg w oknie głównym)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typy plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opisy formatów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa skanowanie dysku !. Jeśli chcesz zamknąć program musisz najpierw anulować dalsze szukanie !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa usuwanie plików !. Jeśli chcesz zamknąć program musisz najpierw zatrzymać usuwanie (przycisk Stop albo klawisz Esc) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa tworzenie lub odzyskiwanie kopii zapasowej !. Program można zamknąć po jego zakończeniu albo anulowaniu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można wczytać ustawień programu. Program uruchomi się z ustawieniami domyślnymi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szczegóły obiektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz wszystkie pliki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń wszystkie zaznaczone pliki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrób kopię tylko wybranego pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utwórz kopię wszystkich plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odzyskaj pliki z kopii zapasowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń tylko jeden zaznaczony plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj pliki do listy Ignorowań</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw normalny atrybut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruchom zaznaczony plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idź do lokalizacji pliku...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortuj alfabetycznie listę </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportuj raport do HTMa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz listę plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj listę plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czyść listę znalez. plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano nowe ustawienia programu
Zmiany będą wykonywane od następnego uruchomienia Miotelnika !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error nr 0.x25523!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia pozostałe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż podpowiedzi do funkcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawsze zapisuj logi skanowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dołączaj szczegóły do logów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autom. ustaw normalny atrybut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawia normalny atrybut dla plików ukrytych i systemowych uwidaczniając je na dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przenoś usuwane pliki do Kosza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuwane pliki trafiają do Kosza pulpitu, skąd można je przywrócić</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz listę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj listę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Odśwież statystyki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuwanie wszystkich statystyk ze skanowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienie ścieżek dla kopii zapasowej i plików LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawiaj ścieżkę dla zapasowych kopii plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualna ścieżka do plików kopii zapasowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawiaj ścieżkę dla zapisów plików LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualna ścieżka do pliku LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastosuj wprowadzone zmiany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz ustawienia programu. Będą one zawsze automatycznie ustawiane po uruchomieniu programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie statystyki programu o przeprowadzonych skanowaniach,
liczbie usuniętych plików i ich rozmiar, zostaną wykasowane !

Czy chcesz kontynuować i wykasować statystyki ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać statystyk w pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest poprawną liczbą bajtów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku animacji %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skanuję. Proszę czekać...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anulowano dalsze szukanie !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybrany folder już nie istnieje:
%1

Wybierz w drzewie folder do przeszukania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znalazłem: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznaczono wszystkie pliki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odświeżono listę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak plików do usunięcia !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz plik do usunięcia !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostało: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak plików na liście przeznaczonych do usunięcia !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa Szybkie usuwanie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy napewno chcesz usunąć wszystkie zaznaczone obiekty ?


TAK = Usuń te pliki teraz,

NIE  = Wykonaj kopię zapasową wszystkich plików przez usunięciem,

Anuluj = Nie wykonuj żadnych czynności</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QListWidget::indicator { margin-left: 2px; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przygotowanie pliku do skopiowania...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik kopii:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tworzenie kopii bezpieczeństwa plików...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odzyskiwanie plików z kopii zapasowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dostępne pliki kopii zapasowych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data utworzenia kopii zapasowej:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacje o plikach w kopii zapasowej:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje odzyskiwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje odzyskiwania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oryginalna lokalizacja (nadpisanie istniejących plików)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inna lokalizacja:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odzyskaj pliki z wybranej kopii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj odzyskiwanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj wszystko z folderu (nie korzystane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kasowanie listy (nie korzystane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files with wildcards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter path + file mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik kopii: &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CZEKAJ - TWORZĘ KOPIĘ !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa gotowa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog na kopie zapasowe plików nie jest ustawiony !
Wskaż folder w ustawieniach i spróbuj ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog na kopie zapasowe plików nie jest ustawiony !
Kopia zapasowa nie została utworzona. Wskaż folder w ustawieniach i spróbuj ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak plików do utworzenia kopii zapasowej !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa tworzenie kopii zapasowej.
Kolejną kopię można utworzyć po jej zakończeniu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa niepełna - nie wszystkie pliki spakowano !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa odzyskiwanie plików z kopii zapasowej.
Kopię zapasową można utworzyć po jego zakończeniu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd - kopia zapasowa nie została utworzona !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaawansowane odzyskiwanie plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma pliku kopii zapasowej %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać listy plików %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa %1 już istnieje i nie została zmieniona; aby ją zastąpić, dodaj opcję --force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żaden plik nie pasuje do podanych wzorców; kopii nie utworzono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakuję</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się utworzyć kopii zapasowej %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spakowano plików: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa %1 jest niepełna: pominięto lub spakowano niecałe pozycje: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odzyskuję</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak woluminu %1 obok kopii zapasowej; odzyskano plików: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odzyskano plików: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd odzyskiwania z kopii zapasowej %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tytuł: %1
Liczba plików: %2
Rozmiar całkowity: %3 bajtów
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista plików w kopii zapasowej jest uszkodzona.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, dane uszkodzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista plików zapisana w kopii (pozycji: %1) różni się od plików, które kopia naprawdę zawiera (pozycji: %2).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieprawidłowa wartość %1 opcji %2; dozwolone: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bezpieczny, mniej-bezpieczny, posredni, zaawansowany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja %1 wymaga nazwy pliku albo „-”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieprawidłowa wartość %1 opcji %2; podaj 0 (jeden plik) albo liczbę bajtów od %3 do %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja %1 wymaga nazwy pliku albo %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja %1 wymaga nazwy folderu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za dużo argumentów: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie podano folderu do przeszukania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie podano folderu do wyczyszczenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie podano plików do usunięcia (ŚCIEŻKA... albo --files-from)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie podano pliku kopii zapasowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie podano polecenia (scan, clean, delete, backup, restore albo info)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznane polecenie %1; dostępne: scan, clean, delete, backup, restore, info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 musi stać po wzorcu plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja %1 nie przyjmuje wartości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja %1 wymaga wartości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja %1 musi stać przed wzorcem plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja %1 nie łączy się z wzorcami plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja %1 działa tylko razem z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie podano plików do spakowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podaj folder docelowy (%1 FOLDER) albo %2, aby odzyskać pliki na miejsca zapisane w kopii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcje %1 i %2 wykluczają się</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać listy plików %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuwam: %1 z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie usunięto %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spróbuj „miotelnik-cli --help”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miotelnik-cli %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać listy ignorowań %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder %1 nie istnieje albo nie jest folderem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znalazłem: %1 plików  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać folderu %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeszukiwanie przerwane (%1): lista jest niepełna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać wyników na standardowe wyjście.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zmieniono żadnych ustawień.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmieniono tylko ustawienia %1; pozostałe nie zostały zmienione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd importu: %1
%2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaimportowano plik %1 (kluczy: %2, wartości: %3).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieprawidłowy klucz „%1”: podaj klucz gałęzi HKEY_CURRENT_USER albo HKEY_USERS\.DEFAULT.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma klucza %1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd eksportu: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieznany błąd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartość „%1” w kluczu %2 nie jest tekstem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak klucza %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartość „%1” w kluczu %2 („%3”) nie jest liczbą.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień w pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Statystyki nie zostały wykasowane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak klucza %1: statystyk w rejestrze nie wykasowano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Język:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatycznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatycznie: język systemu (angielski dla angielskiego, polski dla pozostałych)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od następnego uruchomienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG aplikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup prog. I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup prog. II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne typy temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScanDisk Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internetowe pliki tymczasowe i skrypty (Temporary Internet Files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Systemu  (kopie zapasowe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Łatki (patch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logi i zrzuty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezpieczny                (szybki, domyślny)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb Bezpieczny - umożliwia znalezienie tylko tych plików, których usunięcie jest w 99% bezpieczne. Skanowanie będzie trwało około 1 minuty (w zależności od ilości plików na dysku).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mniej Bezpieczny            (dokładniejszy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb Mniej Bezpieczny - umożliwia znalezienie większej liczby plików (lecz także mniej bezpiecznych). Skanowanie potrwa około 3 min (w zależności od ilości plików na dysku).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pośredni                    (dokładny, wolny)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb Pośredni - umożliwia znalezienie plików pewnego usunięcia ich z dysku, lecz również plików niebezpiecznych (dla mało doświadczonych użytkowników odradza się użycia tego trybu). Skanowanie potrwa około 4 min (w zależności od ilości plików na dysku).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaawansowany     (dla doświadczonych)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb Zaawansowany - (Tylko dla doświadczonych !!) wyszukane będą wszystkie typy plików, które znajdują się w bazie aplikacji. Wśród nich mogą być również takie, których usunięcie może powodować niestabilność niektórych programów. Proszę uważnie prześledzić listę znalezionych plików i zrobić kopię zapasową. Skanowanie potrwa ponad 5 min (w zależności od ilości plików na dysku).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe edytorów (Emacs, gedit, Kate, nano): nazwa pliku z tyldą na końcu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadane folderu pozostawione przez macOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki zasobów AppleDouble pozostawione przez macOS na wspólnych dyskach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki wymiany Vima (.nazwa.swp); plik otwartej sesji edytora nie jest usuwany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki autozapisu Emacsa (#nazwa#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skompilowane moduły Pythona, odtwarzane przy następnym uruchomieniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoptymalizowane skompilowane moduły Pythona (starsze wersje)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieukończone pobieranie (Firefox, KDE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieukończone pobieranie (Chrome, Chromium)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieukończone pobieranie (inne przeglądarki)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raporty awarii maszyny wirtualnej Javy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logi błędów npm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log błędów Yarn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrzuty pamięci (core dump); tylko plik o nazwie dokładnie &quot;core&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oryginały plików pozostawione przy nakładaniu łatek i scalaniu (patch, git)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odrzucone fragmenty łatek (patch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście zadań uruchomionych w tle poleceniem nohup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pełna nazwa filtra: collection.nml.bak.???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozostałości Linuksa (szukane, gdy w &quot;Ustawieniach&quot; zaznaczono: &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szukaj także pozostałości Linuksa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeśli pole jest zaznaczone, każdy tryb skanowania szuka także pozostałości z Linuksa (kopii edytorów, nieukończonych pobrań, zrzutów pamięci, logów awarii). Bez zaznaczenia program szuka tylko %1 typów plików ze swojej bazy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typy plików rozpoznawane przez program  (więcej informacji o formacie pliku w: &quot;Opisy formatów&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb skanowania dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwaga !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznaczyłeś opcję bardzo dokładnego szukania.

Liczba plików tymczasowych w tym trybie jak i czas wyszukiwania może znacząco wzrosnąć.
Przed usunięciem proszę sprawdzić, czy plik ma atrybut ukryty - systemowy, jego rozmiar i lokalizację.
Jeśli tak: proszę zignorować ten plik (zaznaczając czerwonym iksem i w menu wybierając: &quot;Dodaj pliki do listy ignorowań&quot; !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeszukuj podfoldery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeśli pole jest zaznaczone, wyszukiwanie będzie kontynuowane także w podfolderach wraz z ukrytymi plikami systemowymi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeszukiwanie gotowe !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeszukiwanie przerwane (%1): lista jest niepełna !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nie odczytano folderów: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder zniknął w czasie przeszukiwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd wejścia-wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1  /  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pliku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmiar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokalizacja:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komentarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poziom ryzyka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data modyfikacji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrybuty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idź do lokalizacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprzedni znaleziony plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następny znaleziony plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie znalezione pliki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przejście do lokalizacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwieranie pliku...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idź do lokalizacji pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowego tworzenia przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe plików tworzone przez aplikacje przed zapisaniem zmian (np. edytory tekstu i programy graficzne)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stare wersje plików zachowane przez aplikacje lub system po aktualizacji, przechowywane jako kopia zapasowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe tworzone przez aplikacje (odmiana rozszerzenia TMP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe i kopie robocze, których rozszerzenie zaczyna się od tyldy (tworzone m.in. przez środowiska programistyczne i edytory)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe, których nazwa zaczyna się od tyldy (tworzone np. przez MS Office podczas edycji dokumentu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe instalatorów, których rozszerzenie kończy się znakiem $ (pliki rozpakowywane podczas instalacji)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe i kopie robocze z tyldą w rozszerzeniu, tworzone przez aplikacje przy zapisie pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indeks tworzony przez system po przeglądaniu plików pomocy; jest odtwarzany automatycznie przy następnym otwarciu pomocy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internetowy plik tymczasowy tworzony przez przeglądarkę (np. Internet Explorer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki list kontrolnych tworzone w folderach przez programy antywirusowe DOS i narzędzia dyskowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fragmenty danych, które ScanDisk lub CHKDSK odzyskał z dysku (FILE0000.CHK itd.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fragmenty utraconych danych zapisane przez program ScanDisk (FILE0000._DD itd.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tekstowe LOG z zapisem przebiegu działania aplikacji (nazwa kończy się słowem LOG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik tekstowy z informacjami o instalacji uruchamianej jednorazowo przy starcie systemu (RunOnceEx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport z ostatniego sprawdzania dysku programem ScanDisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki z tekstem licencji dołączane do programów (np. licencja GNU GPL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik tekstowy z poradami dotyczącymi programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z informacjami o programie, które warto przeczytać przed jego użyciem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tekstowe z instrukcją instalacji programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tekstowe z historią zmian w kolejnych wersjach programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z informacjami o zamawianiu programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tekstowe raportów tworzone przez aplikacje (report.txt, raport.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Instrukcja obsługi programu w formacie HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik HTML z informacjami o programie i jego autorach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik tekstowy z informacjami o programie i jego autorach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Krótki opis programu dołączany do archiwów z programami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z opisem nowości w kolejnej wersji programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z informacjami o rejestracji programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z adresami lub opisami stron internetowych producenta programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki z opisem nowości w programie (np. co_nowego.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Polskie pliki tekstowe z informacjami o programie (np. czytaj.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik z odpowiedziami na najczęściej zadawane pytania o program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki informacyjne dołączane do programów i archiwów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stare, nieużywane pliki tymczasowe plików INI lub systemu DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe systemu DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe, których rozszerzenie kończy się znakiem &amp;, tworzone przez aplikacje przy zapisie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tymczasowe, których rozszerzenie zaczyna się znakiem &amp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tymczasowe, których rozszerzenie kończy się wykrzyknikiem (np. niedokończone pobieranie pliku)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe systemu DOS i starszych aplikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe, których rozszerzenie zaczyna się znakiem ^, tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy programu Art Strimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trojan lub plug-in szpiegujący przeniesiony do kwarantanny przez program Spy Remover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy programu Cool Edit Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy programów firmy Symantec (Norton)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik pamięci podręcznej (cache) miniatur programu Paint Shop Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy programu MS Outlook Express</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik wiadomości programu pocztowego Foxmail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport ze skanowania dysku programem Mks_Vir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie robocze nieznanej aplikacji; plik jest tymczasowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trojan lub plug-in szpiegujący przeniesiony do kwarantanny przez program Ad-Aware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik zainfekowany, któremu program antywirusowy zmienił rozszerzenie na VIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik roboczy programu ACDSee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pamięć podręczna miniatur obrazów tworzona przez system Windows w folderach z obrazami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy nieznanej aplikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pusty plik znacznikowy tworzony przez instalatory firmy Microsoft w utworzonych przez nie folderach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy TWAIN systemu Windows XP (obsługa skanerów i aparatów)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa ustawień przeglądarki Internet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki indeksu programu Find Fast pakietu MS Office; ich usunięcie może spowolnić wyszukiwanie w Office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe tworzone przez aplikacje podczas rozpakowywania i instalacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy nieznanej aplikacji lub fragment danych zapisany przez ScanDisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik kopii zapasowej dokumentu programu Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe plików systemowych (np. config.syd) tworzone przy instalacji programów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia bezpieczeństwa nieznanej aplikacji; plik jest tymczasowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa plików systemowych (np. autoexec.nav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe plików tworzone przez programy firmy Microsoft (np. przy instalacji)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisane wyniki wyszukiwania plików systemu Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacje o błędzie podczas uruchamiania aplikacji (pełni rolę pliku LOG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrzut pamięci tworzony przez system lub aplikację po błędzie krytycznym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa pliku wykonana przez aplikację</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potencjalna pozostałość utworzona dawno temu przez aplikację</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe pakietu MS Office tworzone podczas instalacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik wymiany (pamięci wirtualnej) systemu lub aplikacji; nie wolno go usuwać, gdy jest używany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potencjalna pozostałość nieznanej aplikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Skróty internetowe do stron WWW (np. w Ulubionych)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki wykonanych czynności tworzone przez aplikacje (pełni taką samą funkcję co pliki tekstowe mające w nazwie słowo LOG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki Cookie przeglądarki internetowej (nazwa użytkownika@nazwa strony.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe plików tworzone przez aplikacje (również kopie zapasowe programu Miotelnik)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie plików, które mają w nazwie słowo kopia (np. Kopia dokument.doc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik typu LOG tworzony przez aplikację</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy utworzony przez aplikację</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki zapisanego stanu gier i aplikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport ze skanowania dysku programem Panda Antivirus lub Kaspersky AntiVirus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki cache przeglądarki internetowej z numerem w nawiasach kwadratowych na początku nazwy (powstają przy przeglądaniu stron WWW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Tymczasowe skrypty FastCGI pobrane ze stron WWW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Tymczasowe strony ASP.NET pobrane ze stron WWW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe remiksów programu Traktor (mixbackup001.nmx itd.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe kolekcji utworów programu Traktor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa wpisów rejestru tworzona przez programy czyszczące rejestr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie UndoData zmian wprowadzonych przez programy firmy Symantec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik zainfekowany przeniesiony do kwarantanny przez program antywirusowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe zmian w rejestrze i systemie wykonane przez TuneUp Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki cache przeglądarki internetowej 0 długości, nie mające rozszerzenia (powstają przy przeglądaniu stron WWW) nazwy: [0], [1], itd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki cache przeglądarki internetowej 0 długości, nie mające rozszerzenia, o nazwach z dwiema cyframi w nawiasach: [10], [11], itd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziennik zdarzeń systemu Windows NT/XP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Ikony stron WWW zapisane w Temporary Internet Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG sprawdzania plików tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik pamięci tymczasowej ikon w XP (Cache ikony)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki cache przeglądarki internetowej o jednoznakowej nazwie z numerem w nawiasach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG o przeprowadzonych skanowaniach i znalezionych plikach programem Miotelnik usuwającym pliki tymczasowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raporty ze skanowania dysku programem Ad-Aware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG instalacji systemu Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik z informacjami o wykryciu modemu podczas instalacji systemu Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG wykrywania sprzętu podczas instalacji systemu Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG przebiegu instalacji systemu Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG programu sprawdzającego pliki systemowe Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG instalacji sterowników sieciowych (NDIS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG tworzony przez program systemowy Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik LOG książki adresowej programu Outlook Express</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG instalacji systemu Windows (np. detlog.txt, netlog.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG monitora antywirusowego Mks_Vir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG zapory sieciowej ZoneAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG programu RealPlayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potencjalnie niebezpieczne skrypty JavaScript stron WWW z Temporary Internet Files (mogą usuwać pliki lub zbierać dane osobowe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG ręcznie uruchamianych skanowań programów antywirusowych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG (bez rozszerzenia) ze skanowania dysku programem antywirusowym GData AntiVirenKit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki zainfekowane wirusem przeniesione do kwarantanny przez program AntiVirenKit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Listy zduplikowanych plików zapisane przez programy wyszukujące duplikaty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru tworzone przez programy czyszczące rejestr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatyczne kopie zapasowe rejestru programu Registry Mechanic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG błędów aplikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru zapisane przez programy do jego czyszczenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG programów firmy Norton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Tymczasowe strony ASP pobrane ze stron WWW (Temporary Internet Files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowe skrypty PHP stron WWW z Temporary Internet Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowe animacje Flash (SWF) stron WWW z Temporary Internet Files; zwykle największe z tych plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik LOG zdarzeń aplikacji systemowych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik LOG programów czyszczących dysk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik LOG zdarzeń programu do defragmentacji dysku Diskeeper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe rejestru zapisane przez programy do jego czyszczenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe programów z rokiem w nazwie (np. backup-2004...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baza danych obrazków (cache) programu ACDSee, do 20 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowe pliki internetowe z parametrami adresu strony w nazwie, zapisane w Temporary Internet Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe rejestru z datą w nazwie, tworzone przez programy czyszczące rejestr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Plik tymczasowy z listą zduplikowanych plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe rejestru z datą i godziną w nazwie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji (plik ILK). Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji (plik APS). Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji (plik NCB). Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji (plik PCH). Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG naprawionych plików tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG pobierania lub rozpakowywania archiwów ZIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG pobierania lub rozpakowywania archiwów RAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG pobierania stron HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru z numerem w nazwie, tworzone przez programy czyszczące rejestr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik kopii zapasowej usuniętych plików programem Miotelnik (obsługiwane jako rozszerzenie Backup)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki opcji projektu środowiska Delphi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki informacji dla zdalnego debugowania środowiska Delphi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki zasobów tekstowych tworzone przez kompilator Delphi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG programów antywirusowych (np. Norton AntiVirus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowe arkusze stylów CSS stron WWW z Temporary Internet Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa modułów szpiegujących usuniętych programem SpySubtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru tworzone przez program do jego czyszczenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podejrzane pliki internetowe: tymczasowe aplety Java (CLASS) tylko z Temporary Internet Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowe puste obrazki stron WWW (redot, dot[cyfra].gif) tylko z Temporary Internet Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki LOG i pliki tymczasowe instalatorów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy arkusza kalkulacyjnego Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tymczasowe zasobów tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik kopii zapasowej programu Corel DRAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe rejestru z datą i godziną w nazwie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spakowane kopie zapasowe plug-inów szpiegujących usuniętych programem Spy Cleaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików systemowych Windows tworzone podczas instalacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików startowych tworzone przez nieznaną aplikację</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe plików tworzone przez aplikacje lub system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe nieznanej aplikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatycznie zapisywane kopie dokumentów programu Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie dokumentów automatycznie zapisywane przez edytory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe zapisane przez aplikacje (to rozszerzenie ma również grafika wektorowa SVG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe zapisane przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki dziennika (journal) z kopią zmian tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki dziennika transakcji tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatyczne kopie zapasowe tworzone przez aplikacje (np. Corel DRAW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików startowych tworzone przez programy Central Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe plików utworzone podczas konwersji systemu plików (np. FAT na FAT32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Kopie zapasowe baz danych tworzone przez aplikacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spakowane kopie zapasowe tworzone przez aplikacje (np. c_0001.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki tymczasowe i kopie zapasowe programów firmy Symantec (Norton)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe programu do zarządzania raportami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki konfiguracyjne Prefetch systemu Windows XP; ich usunięcie przyspiesza działanie Windows XP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe plików z oznaczeniem BAK w nazwie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potencjalnie niebezpieczne skrypty VBS/VBE, które instalują się tylko w Temporary Internet Files; mogą zawierać funkcje wirusa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Pliki fragmentów (Scrap) pobrane do Temporary Internet Files; mogą być niebezpieczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe zmian w rejestrze wykonane przez program PC Bug Doctor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane ! / Tymczasowe obrazki GIF stron WWW z Temporary Internet Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe nieznanych aplikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tymczasowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki internetowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe programów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki o niebezpieczeństwie przy usuwaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG i raportów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki informacyjne i zwykłe tekstowe programów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe rejestru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Nie obsługiwane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie obsługiwane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opis rozszerzenia używanego przez aplikację [DOSTĘPNE: %1  ZE  %2  WSZYSTKICH]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opisy ikonek i sortowanie listy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortuj listę opisów plików tymczasowych według kolejności alfabetycznej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa edytora tekstu z poprzednią wersją pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa tworzona przez edytory tekstu (Emacs, gedit, Kate, nano) przy zapisie pliku: poprzednia wersja pliku, którego nazwa jest taka sama, ale bez tyldy na końcu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadane folderu z macOS, w Linuksie nieużywane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadane folderu (układ ikon, widok) zapisywane przez Findera systemu macOS; w Linuksie nieużywane, całkowicie bezpieczne przy usuwaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik AppleDouble z macOS, w Linuksie nieużywany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik AppleDouble: zasoby i atrybuty pliku o tej samej nazwie bez &quot;._&quot;, zapisane przez macOS na dysku wspólnym lub sieciowym; w Linuksie nieużywany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik wymiany Vima: po awarii edytora zawiera niezapisane zmiany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik wymiany edytora Vim (.nazwa.swp): pozwala odzyskać niezapisane zmiany po awarii (vim -r). Plik otwartej sesji edytora nie zostanie usunięty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik autozapisu Emacsa: może zawierać niezapisane zmiany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik autozapisu edytora Emacs (#nazwa#): niezapisane zmiany pliku, odzyskiwane poleceniem M-x recover-file; po zapisaniu pliku zbędny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skompilowany moduł Pythona, odtwarzany przy następnym uruchomieniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skompilowany moduł języka Python (bajtkod, zwykle w folderze __pycache__); Python tworzy go ponownie przy następnym uruchomieniu programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoptymalizowany skompilowany moduł języka Python (starsze wersje Pythona); tworzony ponownie na żądanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieukończone pobieranie; jeśli wciąż trwa, usunięcie je przerwie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieukończone pobieranie pliku (Firefox, programy KDE): pozostaje po przerwanym pobieraniu; jeśli pobieranie wciąż trwa, usunięcie je przerwie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieukończone pobieranie pliku przeglądarki Chrome lub Chromium: pozostaje po przerwanym pobieraniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieukończone pobieranie pliku (inne przeglądarki): pozostaje po przerwanym pobieraniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport awarii maszyny wirtualnej Javy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport awarii maszyny wirtualnej Javy (hs_err_pidNNNN.log), zapisywany w folderze programu; potrzebny tylko do zgłoszenia błędu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log błędu menedżera pakietów npm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log błędu menedżera pakietów npm, zapisywany w folderze projektu po nieudanym poleceniu; potrzebny tylko do zgłoszenia błędu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log błędu menedżera pakietów Yarn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log błędu menedżera pakietów Yarn, zapisywany w folderze projektu po nieudanym poleceniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrzut pamięci programu po awarii (core dump)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrzut pamięci (core dump) zapisany przez system po awarii programu; potrzebny tylko do zbadania awarii, często bardzo duży. Szukany tylko plik o nazwie dokładnie &quot;core&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oryginał pliku zachowany przy nakładaniu łatki lub scalaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oryginał pliku zachowany przez program patch lub przez git przy scalaniu zmian; zbędny, gdy zmiany zostały sprawdzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odrzucone fragmenty łatki, których nie udało się nałożyć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fragmenty łatki (patch), których nie udało się nałożyć na plik; zbędne, gdy zmiany zostały nałożone ręcznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście zadania uruchomionego w tle; zadanie może nadal do niego pisać</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście zadania uruchomionego w tle poleceniem nohup; zadanie może nadal do niego pisać</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik o nazwie &quot;core&quot;, który nie jest zrzutem pamięci: może to być plik użytkownika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klucz prywatny lub certyfikat – bez niego można stracić dostęp do serwerów i usług</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baza haseł – może to być jedyna kopia zapisanych haseł</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik zaszyfrowany – jego treści nie da się odtworzyć z innego miejsca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baza danych – może zawierać dane, których nie ma nigdzie indziej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dokument – może to być jedyna kopia pracy użytkownika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia pliku „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa utworzona przez program Miotelnik – bez niej nie da się odzyskać zapisanych w niej plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niskie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podwyższone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podwyższony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysokie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysoki !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bardzo wysokie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko do odczytu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukryty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiwalny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalny (ustawiony automatycznie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skompresowany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik jest z przedziału 600KB - 1,5MB i klasyfikuje się do zwrócenia uwagi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik ma rozmiar 1,5 MB - 7 MB i klasyfikuje się do podejrzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik jest z przedziału 7-16 MB i klasyfikuje się do podejrzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podejrzany za wysoki rozmiar pliku na zwykły plik tymczasowy ! Plik jest większy od 16 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik konfiguracji (instalatora/deinstalatora)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik systemowy Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik jest pusty (0 bajtów). Utworzony jako &quot;cache aplikacji&quot; po zamknięciu programu nie jest usuwany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznaczono plik do usunięcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bajtów,  %2 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik: %1    Rozmiar: %2 KB (%3 b)    Dane modyfikacji: %4,  %5    Ryzyko: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG programu Miotelnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa zmian w rejestrze systemu wykonana przez jeden z programów: JV16 PowerTools, AceUtilities, Advanced Uninstaller, Registry First Aid, Super Utilities, Reg Cleaner, TweakXP, Advanced Registry Optimizer lub Registry Healer. Pozwala cofnąć zmiany wprowadzone w rejestrze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa zmian w rejestrze systemu wykonana przez program PC Bug Doctor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podejrzany plik internetowy. Tymczasowe pliki CLASS występują tylko w folderze Temporary Internet Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potencjalnie niebezpieczny skrypt, który instaluje się tylko w folderze Temporary Internet Files. Może zawierać funkcje wirusa !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki konfiguracyjne Prefetch systemu Windows XP. Usunięcie ich przyspiesza działanie Windows XP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowy plik internetowy, tzw. pusty obrazek o nazwie redot.gif, dot[cyfra].gif lub o bardzo długiej nazwie. Występuje tylko w folderze Temporary Internet Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spakowana kopia zapasowa plug-inów szpiegujących usuniętych programem Spy Cleaner. Sprawdź, czy plik znajduje się w folderze kopii zapasowych tego programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacje o błędzie podczas uruchamiania aplikacji. Plik pełni rolę pliku LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa pliku modułu, kodu lub projektu utworzona przez środowisko programistyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tekstowy LOG z informacjami o przebiegu działania aplikacji lub plik Cookie. Więcej informacji o danym typie pliku LOG w &quot;Opisy formatów&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy systemu DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik pamięci podręcznej (cache) programu Paint Shop Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowy plik bazy danych systemu, np. IconCache.db lub Thumbs.db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy TWAIN systemu Windows XP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG są używane do zapisów przeprowadzonych czynności, prowadzenia dziennika skanowań, zmian itp. Usuwanie niektórych plików LOG jest niebezpieczne (np: install.log, uninstall.log, unist.log, setup.log) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa rejestru wykonana przez program Registry Mechanic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki zainfekowane wirusem, przeniesione do kwarantanny przez program AntiVirenKit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG programu antywirusowego Norton AntiVirus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki LOG (bez rozszerzenia) zawierające informacje o przeprowadzonym skanowaniu dysku programem antywirusowym GData AntiVirenKit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik typu LOG utworzony przez aplikację</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowy plik internetowy (arkusze stylów tylko z Temporary Internet Files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowy plik internetowy (skrypty PHP tylko z Temporary Internet Files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tymczasowy plik internetowy z Temporary Internet Files (animacje Flash, największe z tych plików)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik kopii zapasowej programu Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie zapasowe zmian w rejestrze i systemie wykonane przez program TuneUp Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potencjalnie niebezpieczny skrypt z folderu Temporary Internet Files. Może usuwać pliki lub zbierać dane osobowe !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tymczasowy, tworzony przez niemal każdą aplikację. Całkowicie bezpieczny przy usuwaniu. Jeśli jest teraz używany przez aplikację - nie będzie usunięty !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fragmenty danych, które program ScanDisk odzyskał z dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pośrednio nieużywany plik nieznanej aplikacji. Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baza danych obrazków (cache) programu ACDSee. Może mieć rozmiar do 20 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik zainfekowany, któremu program antywirusowy zmienił rozszerzenie (VIR) lub który przeniósł do kwarantanny (MKS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internetowy plik tymczasowy tworzony przez przeglądarkę, np. Internet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indeks tworzony po przeglądaniu plików pomocy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie BAK, BACKUP i OLD, które aplikacje lub system przechowują, aby odbudować plik, gdy zostanie uszkodzony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykryto rozszerzenie niebezpieczne !.  Jeśli plik ma jedno z tych rozszerzeń, to pliku tego NIE NALEŻY USUWAĆ !!: SYS, DLL, VXD, INI, INF, DAT, DRV, CFG, COM, EXE, OCX, NT, AX, LIC, BIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak informacji o typie pliku. W razie wątpliwości należy zrobić kopię zapasową pliku lub sprawdzić opis w &quot;Opisy formatów&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak opisu do tego typu pliku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik jest w użyciu - nie usunięto !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik tylko do odczytu - nie usunięto !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można usunąć pliku !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik podmieniony - nie usunięto !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder zamieniony - nie usunięto !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dowiązanie - nie usunięto !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To nie jest plik - nie usunięto !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie przeniesiono do Kosza !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma takiego pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest otwarty w innym procesie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system plików nie pozwolił go usunąć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pod tą nazwą jest już inny plik niż znaleziony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder na ścieżce pliku jest dowiązaniem symbolicznym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to jest dowiązanie symboliczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można przenieść go do Kosza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik został przeniesiony do Kosza !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik został usunięty !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie usunięto %1: pod tą nazwą jest teraz inny plik niż ten, który znaleziono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie usunięto %1: folder na ścieżce pliku zamieniono po skanowaniu na dowiązanie symboliczne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawiono normalny atrybut...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik podmieniony - atrybuty bez zmian !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder zamieniony - atrybuty bez zmian !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można ustawić normalnego atrybutu !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeniesiono zaznaczone pliki do Kosza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunięto zaznaczone pliki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie usunięto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Zaznaczone do usunięcia: %1, razem %2 bajtów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwano - do Kosza: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwano - usunięto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista ta udostępnia nazwy plików (wraz z pełną ścieżką), które są ignorowane przy wyszukiwaniu plików tymczasowych. Umożliwia ona m.in. większe bezpieczeństwo przy usuwaniu plików o podwyższonym niebezpieczeństwie niestabilności systemu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy napewno chcesz usunąć całą listę ignorowanych plików ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuwanie ignorowanych wpisów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodano plik(i) do listy ignorowań</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie podano ścieżki do żadnego pliku !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj własny wpis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umożliwia dodanie własnego wpisu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuwa pojedynczy - wybrany wpis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czyść listę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuwa wszystkie wpisy plików ignorowanych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualnie ignorowanych na liście jest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać danych z pliku kopii zapasowej !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można nadpisać istniejącego pliku. Sprawdź, czy plik nie jest używany przez inny program !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku kopii zapasowej !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można utworzyć kopii zapasowej pliku !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To nie jest plik kopii zapasowej programu Miotelnik !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd przy kompresji pliku kopii zapasowej !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można utworzyć tymczasowego pliku, aby zapisać dane ID !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie istnieje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na drodze stoi plik, nie folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za długa nazwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na drodze stoi dowiązanie symboliczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pod tą nazwą jest teraz inny plik niż znaleziony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system plików tylko do odczytu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można odczytać zawartości folderu (%1); jego pliki pominięto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można otworzyć pliku (%1); pominięto go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd odczytu pliku; w kopii jest tylko jego początek (%1 z %2 bajtów)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik zmienił rozmiar podczas pakowania (z %1 na %2 bajtów); w kopii jest %3 bajtów, może być niespójny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na drodze stoi dowiązanie symboliczne, za którym odzyskiwanie nie podąża</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na drodze stoi plik, a potrzebny jest folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miejsce docelowe nie jest folderem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nazwa w kopii zawiera znak NUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nazwa w kopii zawiera „..” i wyprowadziłaby plik poza wybrany folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nazwa z systemu Windows nie wskazuje miejsca w tym systemie; wybierz folder docelowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nazwa w kopii nie jest pełną ścieżką; wybierz folder docelowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nazwa w kopii nie kończy się nazwą pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; pominięto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; pliku nie odzyskano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w tym miejscu jest folder; pliku nie odzyskano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miejsce docelowe „%1” nie jest folderem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dane pliku w kopii są uszkodzone; pliku nie odzyskano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odzyskaj z nadpisywaniem istniejących plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odzyskaj bez nadpisywania istniejących plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie odzyskuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odzyskaj nawet jeśli istnieją</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie odzyskuj jeśli pliki już istnieją</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak informacji o tej kopii zapasowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd odzyskiwania z kopii zapasowej lub anulowano !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieznany błąd odzyskiwania z kopii zapasowej. Być może pliki nie mogą być nadpisane. Skorzystaj z odzyskiwania zaawansowanego.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy chcesz przerwać odzyskiwanie plików z kopii zapasowej </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaż folder z plikami kopii zapasowej BACKUP, wybierz plik kopii i naciśnij &quot;Odzyskaj pliki...&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> plików, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KB wszystkiego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bajtów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odzyskanie plików z kopii zapasowej zakończone sukcesem.<byte value="xd"/>Odzyskano: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pliki (plików)  z: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dostępnych w kopii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopia zapasowa jest niepełna. Tych plików i folderów nie spakowano w całości:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie wszystko zostało odzyskane:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
... i jeszcze %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można utworzyć logu: za mało pamięci.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można utworzyć logu: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj listę wyszukanych plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytanych: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano listę plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytano listę plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyeksportowano raport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder %1 nie istnieje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nie jest folderem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pod tą nazwą istnieje folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w folderze %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik nie istnieje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to jest folder, nie plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest za duży (ponad %1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program nie zostanie zamknięty. Aby zamknąć go bez zapisu logu, wyłącz opcję „Zawsze zapisuj logi skanowania” w zakładce Ustawienia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiersz %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik zapisano w UTF-16 (format „Windows Registry Editor Version 5.00”); potrzebny jest plik REGEDIT4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format „%1” nie jest obsługiwany; potrzebny jest plik REGEDIT4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest plik REGEDIT4 (pierwszy wiersz musi brzmieć „REGEDIT4”).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niezrozumiały wiersz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak „]” na końcu nazwy klucza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa klucza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gałęzi głównej nie można usunąć.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wartość poza kluczem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niezamknięty cudzysłów w nazwie wartości.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak „=” po nazwie wartości.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niezamknięty cudzysłów w danych wartości.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zbędne znaki po wartości.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieprawidłowe dane wartości.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za dużo kluczy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa lub dane wartości.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 jest za duży jak na plik ustawień.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony. Wiersz %2: klucz spoza gałęzi %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: miałby %2 bajtów, więcej niż %3, ile program potrafi wczytać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zablokować pliku %1.lock: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiersz %1: gałąź %2 nie jest obsługiwana (tylko HKEY_CURRENT_USER i HKEY_USERS\.DEFAULT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 jest za duży.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>miotelnik::cli</name>
    <message>
        <source>Użycie: miotelnik-cli scan [OPCJE] FOLDER
Przeszukuje FOLDER maskami wybranego trybu i wypisuje znalezione pliki,
po jednej ścieżce w wierszu, każdą raz, bez plików z listy ignorowań.

  --mode TRYB       bezpieczny, mniej-bezpieczny, posredni albo zaawansowany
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
  -0, --null        każdy wiersz kończy znak NUL zamiast końca wiersza
  -h, --help        ta pomoc
</source>
        <translation type="unfinished"></translation>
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

  --mode TRYB       bezpieczny, mniej-bezpieczny, posredni albo zaawansowany
                    (domyślnie jak w scan)
  --no-linux        bez pozostałości Linuksa
  --linux           z pozostałościami Linuksa, bez względu na ustawienia
  --no-recursive    bez podfolderów
  --no-ignore       bez pomijania plików z listy ignorowań
  --trash           przenosi pliki do Kosza zamiast usuwać je na zawsze
  -0, --null        każdy wiersz kończy znak NUL zamiast końca wiersza
  -h, --help        ta pomoc
</source>
        <translation type="unfinished"></translation>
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
  -h, --help        ta pomoc
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli backup [OPCJE] ARCHIWUM WZORZEC...
       miotelnik-cli backup [OPCJE] --files-from PLIK ARCHIWUM
Pakuje pliki pasujące do wzorców do kopii zapasowej ARCHIWUM.
Wzorzec to ścieżka, której ostatnia część może zawierać * i ?; &quot; /s&quot; na końcu
wzorca, osobny argument /s po nim albo --recursive przed nim obejmuje też
podfoldery.

  --level POZIOM    fastest (domyślnie), none, default albo max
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
        <translation type="unfinished"></translation>
    </message>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli info [OPCJE] ARCHIWUM
Wypisuje tytuł kopii zapasowej, liczbę plików, rozmiar całkowity i listę plików.

  --entries         zamiast listy plików zapisanej w kopii: pliki, które kopia
                    naprawdę zawiera (nazwa, data i rozmiar, gdy dane są całe);
                    mówi też, gdy lista różni się od zawartości
  -h, --help        ta pomoc
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: miotelnik-cli POLECENIE [OPCJE] ARGUMENTY
Miotelnik w wierszu poleceń: ten sam silnik co w oknie programu.

Polecenia:
  scan      przeszukuje folder maskami trybu skanowania
  clean     przeszukuje folder i usuwa znalezione pliki
  delete    usuwa podane pliki
  backup    pakuje pliki do kopii zapasowej
  restore   odzyskuje pliki z kopii zapasowej
  info      pokazuje, co zawiera kopia zapasowa

  -h, --help      pomoc (miotelnik-cli POLECENIE --help: pomoc polecenia)
  -V, --version   wersja programu

Kod wyjścia: 0 powodzenie, 1 błąd, 2 błędne wywołanie.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
