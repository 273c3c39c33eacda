<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n schod</numerusform>
            <numerusform>%n schody</numerusform>
            <numerusform>%n schodov</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Graf rýchlosti</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Graf rýchlosti s nenulovou počiatočnou rýchlosťou</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>dolný súčet</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>lichobežníky</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>stredy</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>vzorec</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Nastala neznáma chyba</translation>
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
        <translation>Nenulová počiatočná rýchlosť</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Počet schodov</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Zobraziť vzorec</translation>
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
        <translation>Nulová počiatočná rýchlosť</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Počet schodov</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Zobraziť vzorec</translation>
    </message>
</context>
</TS>
