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
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>The numbers show after the answer.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Duration t in seconds</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Distance graph</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Distance graph: the exact distance s and the distance of the stepped motion</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Final velocity v2 in metres per second</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Top velocity vmax in metres per second</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Initial velocity v1 in metres per second</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Real values (optional):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – numbers and distance graph</translation>
    </message>
</context>
<context>
    <name>LessonNumbers</name>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Desetinná čísla pro v₁ = v₂/4, jako v grafu.</source>
        <translation>Decimals for v₁ = v₂/4, as drawn.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>approximately</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>times</translation>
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
        <translation>over</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>one half</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>and so on</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>That is not a number.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ must be less than v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>The number is too large (a million at most).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>The number must be greater than 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>The number must not be negative.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora has ended.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Nabídka</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Barvy: vý&amp;chozí</source>
        <translation>Colours: d&amp;efault</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Colours: &amp;high contrast</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Colours: da&amp;rk</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>T&amp;ask</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Not while the task runs.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Waits for the answer.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>&amp;Lower sum (left ends)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>&amp;Upper sum (right ends)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Copy lin&amp;k</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapezoids</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>&amp;Midpoints</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>&amp;Save picture…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>lower sum</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>upper sum</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezoids</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>midpoints</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Numbers and &amp;distance graph</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>Prese&amp;ntation</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>Pla&amp;y</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Menu: right mouse button or Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Key&amp;board shortcuts</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>PPM image (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Cannot save the picture</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Cannot print the picture</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Print picture</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>This browser does not let the page copy pictures.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Ignored in the link:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Sound off</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>This computer has no sound output.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>This browser cannot play sound for the page.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>each step reaches up to the velocity at the end of its subinterval, so the steps together are larger than s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>each step reaches up to the velocity at the start of its subinterval, so the steps together are smaller than s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>each step gains above the velocity line as much as it loses below it, so the area is exactly s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>the trapezoids reach the velocity line at both ends, so the area is exactly s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>What is the area %1 (%2, n = %3) as a multiple of %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>What is the relative error (%1 − s)/s (%2, n = %3)? Give it with its sign.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>What is the smallest number of subintervals (%1) needed for the area to differ from s by less than %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>A body starts from rest with uniform acceleration and reaches a velocity of %2 in %1. What distance does it travel?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>A body accelerates uniformly from %1 to %2 in %3. What distance does it travel?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>Will the area %1 (%2, n = %3) be larger than s, smaller, or equal?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>What is 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Take v₁ = v₂/4, as in the picture.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>For n = 1 the error is %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>For n = %1 the error is %2, but for n = %3 only %4: doubling n halves the error.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: the first and the last number add up to %3, and so do the second and the second to last.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Correct.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Wrong: your answer is too small.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Wrong: your answer is too large.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Give more digits.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Type one of the answers:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Type a number, a fraction or a percentage.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Type a number or a fraction.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Type the distance in m, km or cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Type a number without a unit, or in per cent.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Type a number without a unit.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Try again.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Correct answer: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>%1 of %2 correct</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – keyboard shortcuts and help</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>one step more</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>one step fewer</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>one step</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>the most steps</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>In both windows, on the scroll bar of the number of steps:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>The picture's menu:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>opens the menu (so does the right mouse button)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Presentation:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>turns the formula on, kept while the steps change, or off</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>plays the steps, pauses them or plays on</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>leaves the presentation</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora shows that the distance of a uniformly accelerated motion is the area under the velocity graph. The scroll bar chooses the number of steps; the more steps, the closer their sum comes to the distance. “Show formula” writes the distance formula into the picture.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Upper sum: each step as high as the velocity at the end of its slice, so the staircase stands above the line and the sum is larger than the distance.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Lower sum: each step as high as the velocity at the start of its slice, so the staircase stays under the line and the sum is smaller than the distance.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Midpoints: the velocity in the middle of each slice; what a step gains above the line it loses below it, so the sum equals the distance.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapezoids: each slice a trapezoid up to the velocity line at both of its ends; the line is straight, so the sum equals the distance.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – task</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>tries:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Right answer:</translation>
    </message>
</context>
</TS>
