<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n Stufe</numerusform>
            <numerusform>%n Stufen</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Geschwindigkeitsdiagramm</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Geschwindigkeitsdiagramm mit Anfangsgeschwindigkeit</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>Untersumme</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>Trapeze</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>Mittelpunkte</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>Formel</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Mit Anfangsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Anzahl der Stufen</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Formel zeigen</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Ohne Anfangsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Anzahl der Stufen</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Formel zeigen</translation>
    </message>
</context>
</TS>
