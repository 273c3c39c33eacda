<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Velocity graph</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Velocity graph with non-zero initial velocity</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>lower sum</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezoids</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>midpoints</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>formula</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>An unknown error occurred</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Non-zero initial velocity</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Show formula</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Zero initial velocity</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Show formula</translation>
    </message>
</context>
</TS>
