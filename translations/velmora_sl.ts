<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n stopnica</numerusform>
            <numerusform>%n stopnici</numerusform>
            <numerusform>%n stopnice</numerusform>
            <numerusform>%n stopnic</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Graf hitrosti</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Graf hitrosti z začetno hitrostjo</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>spodnja vsota</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezi</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>sredine</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>enačba</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Prišlo je do neznane napake</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Končaj</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Z začetno hitrostjo</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Število stopnic</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Pokaži enačbo</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Končaj</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Brez začetne hitrosti</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Število stopnic</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Pokaži enačbo</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Števila se pokažejo po odgovoru.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Čas gibanja t v sekundah</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Graf poti</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Graf poti: natančna pot s in pot gibanja po stopnicah</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Končna hitrost v2 v metrih na sekundo</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Največja hitrost vmax v metrih na sekundo</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Začetna hitrost v1 v metrih na sekundo</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Dejanske vrednosti (neobvezno):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – števila in graf poti</translation>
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
        <translation>Decimalna števila za v₁ = v₂/4, kot na grafu.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>je enako</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>približno</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>krat</translation>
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
        <translation>deljeno z</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>ena polovica</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>in tako naprej</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>To ni število.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Vnesite število.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ mora biti manjša od v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Število je preveliko (največ milijon).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Število mora biti večje od 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Število ne sme biti negativno.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Zaženi znova</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora se je končala.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Predvajaj</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Premor</translation>
    </message>
    <message>
        <source>Nabídka</source>
        <translation>Meni</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Barvy: vý&amp;chozí</source>
        <translation>Barve: privz&amp;eto</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Barve: v&amp;isok kontrast</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Barve: te&amp;mne</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>Nal&amp;oga</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Med nalogo ni mogoče.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Počaka na odgovor.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>&amp;Spodnja vsota (leva krajišča)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>&amp;Zgornja vsota (desna krajišča)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Kopiraj &amp;povezavo</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Kopiraj sliko</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapezi</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>Sre&amp;dine intervalov</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Natisni…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>Shrani s&amp;liko…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>spodnja vsota</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>zgornja vsota</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezi</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>sredine intervalov</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Števila in &amp;graf poti</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>P&amp;redstavitev</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>Predv&amp;ajaj</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>Z&amp;vok</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Meni: desna tipka miške ali Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>&amp;Bližnjice na tipkovnici</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jezik</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Slika PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Slika PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Slika SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Slike ni mogoče shraniti</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Slike ni mogoče natisniti</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Tiskanje slike</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Shrani sliko</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Ta brskalnik strani ne dovoli kopirati slik.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>V povezavi neveljavno:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Zvok vklopljen</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Zvok izklopljen</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Računalnik nima nobenega zvočnega izhoda.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Ta brskalnik ne more predvajati zvoka strani.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>vsaka stopnica sega do hitrosti na koncu svojega podintervala, zato je ploščina stopnic večja od s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>vsaka stopnica sega do hitrosti na začetku svojega podintervala, zato je ploščina stopnic manjša od s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>vsaka stopnica nad premico hitrosti pridobi toliko, kolikor pod njo izgubi, zato je ploščina natanko s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>trapezi segajo do premice hitrosti na obeh krajiščih, zato je ploščina natanko s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Večja</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Manjša</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Enaka</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Kolikšna je ploščina %1 (%2, n = %3) kot večkratnik %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Kolikšna je relativna napaka (%1 − s)/s (%2, n = %3)? Zapiši jo s predznakom.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Koliko podintervalov (%1) je najmanj potrebnih, da se ploščina od s razlikuje za manj kot %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Telo spelje iz mirovanja enakomerno pospešeno in v %1 doseže hitrost %2. Kolikšno pot opravi?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Telo enakomerno pospeši od %1 do %2 v %3. Kolikšno pot opravi?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>Ali bo ploščina %1 (%2, n = %3) večja od s, manjša ali enaka?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Koliko je 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Računaj z v₁ = v₂/4, kot na sliki.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Za n = 1 je napaka %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Za n = %1 je napaka %2, za n = %3 pa le %4: pri dvakrat večjem n se napaka razpolovi.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: prvo in zadnje število dasta skupaj %3, prav tako drugo in predzadnje.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Pravilno.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Napačno: tvoj odgovor je premajhen.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Napačno: tvoj odgovor je prevelik.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Napačno.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Zapiši več števk.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Zapiši enega od odgovorov:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Zapiši število, ulomek ali odstotke.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Zapiši število ali ulomek.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Zapiši pot v m, km ali cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Zapiši število brez enote ali v odstotkih.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Zapiši število brez enote.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Vprašanje %1 od %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Poskusi znova.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Pravilni odgovor: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Pravilno %1 od %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Slovenščina</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – bližnjice na tipkovnici in pomoč</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Bližnjice na tipkovnici</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Preslednica</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>ena stopnica več</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>ena stopnica manj</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>ena stopnica</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>največ stopnic</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>V obeh oknih, na drsniku števila stopnic:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Meni slike:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>odpre meni (tudi desna tipka miške)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Predstavitev:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>vklopi enačbo, ki ostane ob spremembah stopnic, ali jo izklopi</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>predvaja stopnice, jih začasno ustavi ali nadaljuje</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>konča predstavitev</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora kaže, da je pot enakomerno pospešenega gibanja enaka ploščini pod grafom hitrosti. Drsnik izbira število stopnic; več ko je stopnic, bližje je njihova vsota poti. »Pokaži enačbo« vpiše v sliko enačbo za pot.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Zgornja vsota: vsaka stopnica je visoka kot hitrost na koncu svojega intervala, zato stopnice stojijo nad premico in je vsota večja od poti.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Spodnja vsota: vsaka stopnica je visoka kot hitrost na začetku svojega intervala, zato stopnice ostajajo pod premico in je vsota manjša od poti.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Sredine intervalov: hitrost na sredini vsakega intervala; kolikor stopnica pridobi nad premico, toliko izgubi pod njo, zato je vsota enaka poti.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapezi: vsak interval je trapez, ki na obeh krajiščih sega do premice hitrosti; graf je premica, zato je vsota enaka poti.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – naloga</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Odgovor</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Odgovori</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Natisni…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Odgovori:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>poskusov:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Pravilno</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Napačno</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Pravilni odgovor:</translation>
    </message>
</context>
</TS>
