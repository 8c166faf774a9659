<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<!-- Polish is the program's own language: this file holds only the plural
     forms of counts whose wording is the program's own (one, few, many). -->
<context>
    <name>Miotelnik</name>
    <message numerus="yes">
        <source>Pominięto %n plików o wysokim ryzyku</source>
        <translation>
            <numerusform>Pominięto %n plik o wysokim ryzyku</numerusform>
            <numerusform>Pominięto %n pliki o wysokim ryzyku</numerusform>
            <numerusform>Pominięto %n plików o wysokim ryzyku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Znaleziono %n plików cache</source>
        <translation>
            <numerusform>Znaleziono %n plik cache</numerusform>
            <numerusform>Znaleziono %n pliki cache</numerusform>
            <numerusform>Znaleziono %n plików cache</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %n plików, %3 (%4)</source>
        <translation>
            <numerusform>%1, %2: %n plik, %3 (%4)</numerusform>
            <numerusform>%1, %2: %n pliki, %3 (%4)</numerusform>
            <numerusform>%1, %2: %n plików, %3 (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… i jeszcze %n plików (cała lista: miotelnik-cli info)</source>
        <translation>
            <numerusform>… i jeszcze %n plik (cała lista: miotelnik-cli info)</numerusform>
            <numerusform>… i jeszcze %n pliki (cała lista: miotelnik-cli info)</numerusform>
            <numerusform>… i jeszcze %n plików (cała lista: miotelnik-cli info)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Znalazłem: %n plików  %1</source>
        <translation>
            <numerusform>Znalazłem: %n plik  %1</numerusform>
            <numerusform>Znalazłem: %n pliki  %1</numerusform>
            <numerusform>Znalazłem: %n plików  %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... i %n innych</source>
        <translation>
            <numerusform>... i %n inny</numerusform>
            <numerusform>... i %n inne</numerusform>
            <numerusform>... i %n innych</numerusform>
        </translation>
    </message>
</context>
</TS>
