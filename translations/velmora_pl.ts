<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n schodek</numerusform>
            <numerusform>%n schodki</numerusform>
            <numerusform>%n schodków</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Wykres prędkości</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Wykres prędkości z niezerową prędkością początkową</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>suma dolna</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezy</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>punkty środkowe</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>wzór</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Wystąpił nieznany błąd</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Z prędkością początkową</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Liczba schodków</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Pokaż wzór</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Bez prędkości początkowej</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Liczba schodków</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Pokaż wzór</translation>
    </message>
</context>
</TS>
