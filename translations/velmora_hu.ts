<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n lépcsőfok</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Sebesség–idő grafikon</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Sebesség–idő grafikon nem nulla kezdősebességgel</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>alsó összeg</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapézok</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>felezőpontok</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>képlet</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Ismeretlen hiba történt</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Nem nulla kezdősebesség</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Lépcsőfokok száma</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Képlet mutatása</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Nulla kezdősebesség</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Lépcsőfokok száma</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Képlet mutatása</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>A számok a válasz után jelennek meg.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>A mozgás ideje, t, másodpercben</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Út–idő grafikon</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Út–idő grafikon: a pontos s út és a lépcsőzetes mozgás útja</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Végsebesség, v2, méter per szekundumban</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Legnagyobb sebesség, vmax, méter per szekundumban</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Kezdősebesség, v1, méter per szekundumban</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Valódi értékek (nem kötelező):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – számok és út–idő grafikon</translation>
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
        <translation>Tizedes törtek v₁ = v₂/4 esetén, ahogy a grafikonon.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>egyenlő</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>körülbelül</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>szorozva</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plusz</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>mínusz</translation>
    </message>
    <message>
        <source>lomeno</source>
        <translation>osztva</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>egyketted</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>és így tovább</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>Ez nem szám.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Adjon meg egy számot.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ kisebb kell legyen, mint v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>A szám túl nagy (legfeljebb egymillió).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>A számnak 0-nál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>A szám nem lehet negatív.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>A Velmora befejeződött.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Szünet</translation>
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
        <translation>Színek: ala&amp;pértelmezett</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Színek: &amp;nagy kontraszt</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Színek: s&amp;ötét</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>Fela&amp;dat</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Feladat közben nem érhető el.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>A válasz után érhető el.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>&amp;Alsó összeg (bal végpontok)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>&amp;Felső összeg (jobb végpontok)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Hivatkozás má&amp;solása</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>Kép &amp;másolása</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapézok</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>Fele&amp;zőpontok</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>Ny&amp;omtatás…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>Kép m&amp;entése…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>alsó összeg</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>felső összeg</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapézok</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>felezőpontok</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Számok és út–idő &amp;grafikon</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>&amp;Bemutató</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>&amp;Lejátszás</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>&amp;Hang</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Menü: jobb egérgomb vagy Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>B&amp;illentyűparancsok</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Nyelv</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Magyar</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG-kép (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>PPM-kép (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>SVG-kép (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>A kép nem menthető</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>A kép nem nyomtatható</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Kép nyomtatása</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Kép mentése</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Ez a böngésző nem engedi, hogy az oldal képeket másoljon.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>A hivatkozásból figyelmen kívül marad:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Hang bekapcsolva</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Hang kikapcsolva</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>A számítógépnek nincs hangkimenete.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Ez a böngésző nem tud hangot lejátszani az oldalnak.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>minden lépcsőfok a szakasza végén mért sebességig ér, ezért a lépcsők együtt nagyobbak s-nél</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>minden lépcsőfok a szakasza elején mért sebességig ér, ezért a lépcsők együtt kisebbek s-nél</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>minden lépcsőfok a sebességegyenes fölött annyit nyer, amennyit alatta veszít, ezért a terület pontosan s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>a trapézok mindkét végükön a sebességegyenesig érnek, ezért a terület pontosan s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Nagyobb</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Kisebb</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Egyenlő</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Mekkora a(z) %1 terület (%2, n = %3) %4 többszöröseként?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Mekkora a relatív hiba, (%1 − s)/s (%2, n = %3)? Előjellel együtt írd be.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Legalább hány szakasz (%1) kell ahhoz, hogy a terület %2-nál kevesebbel térjen el s-től?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Egy test nyugalomból egyenletesen gyorsulva indul, és %1 alatt %2 sebességet ér el. Mekkora utat tesz meg?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Egy test egyenletesen gyorsul %1 sebességről %2 sebességre %3 alatt. Mekkora utat tesz meg?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>A(z) %1 terület (%2, n = %3) nagyobb lesz s-nél, kisebb, vagy egyenlő vele?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Mennyi 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Számolj v₁ = v₂/4 értékkel, ahogy az ábrán.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>n = 1 esetén a hiba %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>n = %1 esetén a hiba %2, n = %3 esetén viszont csak %4: n kétszeresére a hiba a felére csökken.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: az első és az utolsó szám összege %3, ugyanúgy, mint a másodiké és az utolsó előttié.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Helyes.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Hibás: a válaszod kisebb a kelleténél.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Hibás: a válaszod nagyobb a kelleténél.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Hibás.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Írj több számjegyet.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Írd be a válaszok egyikét:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Írj be egy számot, törtet vagy százalékot.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Írj be egy számot vagy törtet.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Az utat m-ben, km-ben vagy cm-ben írd be.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Írj be egy számot mértékegység nélkül, vagy százalékban.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Írj be egy számot mértékegység nélkül.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>%1. kérdés (összesen %2)</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Próbáld újra.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>A helyes válasz: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>%2 kérdésből %1 helyes</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – billentyűparancsok és súgó</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Billentyűparancsok</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Szóköz</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>eggyel több lépcsőfok</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>eggyel kevesebb lépcsőfok</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>egy lépcsőfok</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>a legtöbb lépcsőfok</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>Mindkét ablakban, a lépcsőfokok számát beállító csúszkán:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>A kép menüje:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>megnyitja a menüt (a jobb egérgomb is)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Bemutató:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>bekapcsolja a képletet, és a lépcsőfokok változásakor is megtartja, vagy kikapcsolja</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>lejátssza a lépcsőfokokat, szünetelteti vagy folytatja a lejátszást</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>kilép a bemutatóból</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>A Velmora megmutatja, hogy az egyenletesen gyorsuló mozgás útja a sebesség–idő grafikon alatti terület. A csúszkán a lépcsőfokok száma választható; minél több a lépcsőfok, összegük annál közelebb van az úthoz. A „Képlet mutatása” beírja a képbe az út képletét.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Felső összeg: minden lépcsőfok olyan magas, mint a sebesség a szakasza végén, így a lépcsők az egyenes fölött állnak, és az összeg nagyobb az útnál.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Alsó összeg: minden lépcsőfok olyan magas, mint a sebesség a szakasza elején, így a lépcsők az egyenes alatt maradnak, és az összeg kisebb az útnál.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Felezőpontok: a sebesség minden szakasz közepén; amit egy lépcsőfok az egyenes fölött nyer, azt alatta elveszíti, így az összeg egyenlő az úttal.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapézok: minden szakasz egy trapéz, amely mindkét végén a sebességegyenesig ér; a sebességegyenes nem görbül, így az összeg egyenlő az úttal.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – feladat</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Válasz</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Válaszadás</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Nyomtatás…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Válaszok:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>próbálkozások:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Helyes</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Hibás</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>A helyes válasz:</translation>
    </message>
</context>
</TS>
