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
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Čas pohybu t v sekundách</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Graf dráhy</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Graf dráhy: presná dráha s a dráha pohybu po schodoch</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Konečná rýchlosť v2 v metroch za sekundu</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Najväčšia rýchlosť vmax v metroch za sekundu</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Počiatočná rýchlosť v1 v metroch za sekundu</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Skutočné hodnoty (nepovinné):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – čísla a graf dráhy</translation>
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
        <translation>Desatinné čísla pre v₁ = v₂/4, ako v grafe.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>sa rovná</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>približne</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>krát</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>mínus</translation>
    </message>
    <message>
        <source>lomeno</source>
        <translation>lomené</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>jedna polovica</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>a tak ďalej</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>To nie je číslo.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Zadajte číslo.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ musí byť menšie ako v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Číslo je príliš veľké (najviac milión).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Číslo musí byť väčšie ako 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Číslo nesmie byť záporné.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Spustiť znova</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora skončila.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pozastaviť</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>&amp;Dolný súčet (ľavé konce)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>&amp;Horný súčet (pravé konce)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Kopírovať &amp;odkaz</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Kopírovať obrázok</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Lichobežníky</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>&amp;Stredy intervalov</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Tlač…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>&amp;Uložiť obrázok…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>dolný súčet</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>horný súčet</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>lichobežníky</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>stredy intervalov</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Čísla a &amp;graf dráhy</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>&amp;Prezentácia</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>P&amp;rehrať</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>&amp;Zvuk</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Obrázok PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Obrázok SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Obrázok nemožno uložiť</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Obrázok nemožno vytlačiť</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Tlač obrázka</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Tento prehliadač nedovoľuje stránke kopírovať obrázky.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Z odkazu neplatí:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Zvuk zapnutý</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Zvuk vypnutý</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Počítač nemá žiadny zvukový výstup.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Tento prehliadač nevie stránke prehrať zvuk.</translation>
    </message>
</context>
</TS>
