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
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Dauer t in Sekunden</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Weg-Zeit-Diagramm</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Weg-Zeit-Diagramm: der genaue Weg s und der Weg der Treppenbewegung</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Endgeschwindigkeit v2 in Metern pro Sekunde</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Höchstgeschwindigkeit vmax in Metern pro Sekunde</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Anfangsgeschwindigkeit v1 in Metern pro Sekunde</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Echte Werte (optional):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – Zahlen und Weg-Zeit-Diagramm</translation>
    </message>
</context>
<context>
    <name>LessonNumbers</name>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>Desetinná čísla pro v₁ = v₂/4, jako v grafu.</source>
        <translation>Dezimalzahlen für v₁ = v₂/4, wie im Diagramm.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>ungefähr</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>lomeno</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>ein halb</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>und so weiter</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>Das ist keine Zahl.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Bitte eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ muss kleiner als v₂ sein.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Die Zahl ist zu groß (höchstens eine Million).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Die Zahl muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Die Zahl darf nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora wurde beendet.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>&amp;Untersumme (linke Enden)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>&amp;Obersumme (rechte Enden)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>&amp;Link kopieren</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapeze</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>&amp;Mittelpunkte</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>Untersumme</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>Obersumme</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>Trapeze</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>Mittelpunkte</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Zahlen und &amp;Weg-Zeit-Diagramm</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>&amp;Präsentation</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>To&amp;n</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>PPM-Bild (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Das Bild kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Das Bild kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Dieser Browser erlaubt der Seite nicht, Bilder zu kopieren.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Im Link ignoriert:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Ton aus</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Dieser Computer hat keine Tonausgabe.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Dieser Browser kann für die Seite keinen Ton abspielen.</translation>
    </message>
</context>
</TS>
