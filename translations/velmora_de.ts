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
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Die Zahlen erscheinen nach der Antwort.</translation>
    </message>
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
    <message>
        <source>Nabídka</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Barvy: vý&amp;chozí</source>
        <translation>Farben: Standa&amp;rd</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Farben: &amp;hoher Kontrast</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Farben: dun&amp;kel</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>Auf&amp;gabe</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Nicht während der Aufgabe.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Wartet auf die Antwort.</translation>
    </message>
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
        <translation>&amp;Bild kopieren</translation>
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
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Menü: rechte Maustaste oder Umschalt+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Tast&amp;enkürzel</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Deutsch</translation>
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
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>Jede Stufe reicht bis zur Geschwindigkeit am Ende ihres Teilintervalls, daher sind die Stufen zusammen größer als s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>Jede Stufe reicht bis zur Geschwindigkeit am Anfang ihres Teilintervalls, daher sind die Stufen zusammen kleiner als s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>Jede Stufe gewinnt über der Geschwindigkeitsgeraden so viel, wie sie unter ihr verliert, daher ist der Flächeninhalt genau s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>Die Trapeze reichen an beiden Enden bis zur Geschwindigkeitsgeraden, daher ist der Flächeninhalt genau s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Wie groß ist der Flächeninhalt %1 (%2, n = %3) als Vielfaches von %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Wie groß ist der relative Fehler (%1 − s)/s (%2, n = %3)? Gib ihn mit Vorzeichen an.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Wie viele Teilintervalle (%1) braucht man mindestens, damit der Flächeninhalt um weniger als %2 von s abweicht?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Ein Körper wird aus der Ruhe gleichmäßig beschleunigt und erreicht nach %1 die Geschwindigkeit %2. Welchen Weg legt er zurück?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Ein Körper wird in %3 gleichmäßig von %1 auf %2 beschleunigt. Welchen Weg legt er zurück?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>Wird der Flächeninhalt %1 (%2, n = %3) größer als s sein, kleiner oder gleich?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Wie viel ist 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Rechne mit v₁ = v₂/4, wie im Bild.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Für n = 1 beträgt der Fehler %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Für n = %1 beträgt der Fehler %2, für n = %3 aber nur %4: Bei doppeltem n halbiert sich der Fehler.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: Die erste und die letzte Zahl ergeben zusammen %3, ebenso die zweite und die vorletzte.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Falsch: Deine Antwort ist zu klein.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Falsch: Deine Antwort ist zu groß.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Falsch.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Gib mehr Ziffern an.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Schreib eine der Antworten:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Schreib eine Zahl, einen Bruch oder Prozent.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Schreib eine Zahl oder einen Bruch.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Gib den Weg in m, km oder cm an.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Schreib eine Zahl ohne Einheit oder in Prozent.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Schreib eine Zahl ohne Einheit.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Richtige Antwort: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>%1 von %2 richtig</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – Tastenkürzel und Hilfe</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>eine Stufe mehr</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>eine Stufe weniger</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>eine Stufe</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>die meisten Stufen</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>In beiden Fenstern, auf der Bildlaufleiste der Stufenzahl:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Menü des Bildes:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>öffnet das Menü (auch die rechte Maustaste)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Präsentation:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>schaltet die Formel ein, auch bei Änderung der Stufen, oder aus</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>spielt die Stufen ab, hält sie an oder setzt fort</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>beendet die Präsentation</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora zeigt, dass der Weg einer gleichmäßig beschleunigten Bewegung die Fläche unter dem Geschwindigkeitsgraphen ist. Die Bildlaufleiste wählt die Zahl der Stufen; je mehr Stufen, desto näher kommt ihre Summe dem Weg. „Formel anzeigen“ schreibt die Wegformel ins Bild.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Obersumme: jede Stufe so hoch wie die Geschwindigkeit am Ende ihres Intervalls, so dass die Treppe über der Geraden steht und die Summe größer als der Weg ist.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Untersumme: jede Stufe so hoch wie die Geschwindigkeit am Anfang ihres Intervalls, so dass die Treppe unter der Geraden bleibt und die Summe kleiner als der Weg ist.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Mittelpunkte: die Geschwindigkeit in der Mitte jedes Intervalls; was eine Stufe über der Geraden gewinnt, verliert sie darunter, so dass die Summe gleich dem Weg ist.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapeze: jedes Intervall ein Trapez bis zur Geschwindigkeitsgeraden an beiden Enden; die Gerade ist gerade, so dass die Summe gleich dem Weg ist.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – Aufgabe</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Antworten:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>Versuche:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Richtige Antwort:</translation>
    </message>
</context>
</TS>
