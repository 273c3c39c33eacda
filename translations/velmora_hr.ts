<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n stepenica</numerusform>
            <numerusform>%n stepenice</numerusform>
            <numerusform>%n stepenica</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Graf brzine</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Graf brzine s početnom brzinom</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>donja suma</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezi</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>polovišta</translation>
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
        <translation>Došlo je do nepoznate pogreške</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>S početnom brzinom</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Broj stepenica</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Prikaži formulu</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Bez početne brzine</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Broj stepenica</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Prikaži formulu</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Brojevi se pokazuju nakon odgovora.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Trajanje gibanja t u sekundama</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Graf puta</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Graf puta: točan put s i put gibanja po stepenicama</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Konačna brzina v2 u metrima u sekundi</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Najveća brzina vmax u metrima u sekundi</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Početna brzina v1 u metrima u sekundi</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Stvarne vrijednosti (neobavezno):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – brojevi i graf puta</translation>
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
        <translation>Decimalni brojevi za v₁ = v₂/4, kao na grafu.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>jednako je</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>približno</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>puta</translation>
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
        <translation>kroz</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>jedna polovina</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>i tako dalje</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>To nije broj.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Unesite broj.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ mora biti manja od v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Broj je prevelik (najviše milijun).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Broj mora biti veći od 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Broj ne smije biti negativan.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Pokreni ponovno</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora je završila.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Reproduciraj</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pauziraj</translation>
    </message>
    <message>
        <source>Nabídka</source>
        <translation>Izbornik</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Barvy: vý&amp;chozí</source>
        <translation>Boje: zad&amp;ano</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Boje: visoki ko&amp;ntrast</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Boje: ta&amp;mne</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>Zada&amp;ci</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Nije moguće tijekom zadatka.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Čeka odgovor.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>&amp;Donja suma (lijevi krajevi)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>&amp;Gornja suma (desni krajevi)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Kopiraj po&amp;veznicu</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Kopiraj sliku</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapezi</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>P&amp;olovišta intervala</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Ispis…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>&amp;Spremi sliku…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>donja suma</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>gornja suma</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezi</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>polovišta intervala</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>&amp;Brojevi i graf puta</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>P&amp;rezentacija</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>Re&amp;produciraj</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>&amp;Zvuk</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Izbornik: desna tipka miša ili Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Tipkovnički pr&amp;ečaci</translation>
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
        <translation>Sliku nije moguće spremiti</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Sliku nije moguće ispisati</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Ispis slike</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Spremi sliku</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Ovaj preglednik ne dopušta stranici kopiranje slika.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Zanemareno u poveznici:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Zvuk uključen</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Zvuk isključen</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Računalo nema nijedan zvučni izlaz.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Ovaj preglednik ne može reproducirati zvuk stranice.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>svaka stepenica doseže brzinu na kraju svojeg podintervala, pa je površina stepenica veća od s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>svaka stepenica doseže brzinu na početku svojeg podintervala, pa je površina stepenica manja od s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>svaka stepenica iznad pravca brzine dobije onoliko koliko ispod njega izgubi, pa je površina točno s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>trapezi dosežu pravac brzine na oba kraja, pa je površina točno s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Veća</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Manja</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Jednaka</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Kolika je površina %1 (%2, n = %3) kao višekratnik od %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Kolika je relativna pogreška (%1 − s)/s (%2, n = %3)? Napiši je s predznakom.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Koliko je najmanje podintervala (%1) potrebno da se površina od s razlikuje za manje od %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Tijelo kreće iz mirovanja jednoliko ubrzano i za %1 postigne brzinu %2. Koliki put prijeđe?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Tijelo jednoliko ubrzava od %1 do %2 za %3. Koliki put prijeđe?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>Hoće li površina %1 (%2, n = %3) biti veća od s, manja ili jednaka?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Koliko je 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Računaj s v₁ = v₂/4, kao na slici.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Za n = 1 pogreška je %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Za n = %1 pogreška je %2, a za n = %3 samo %4: kad se n udvostruči, pogreška se prepolovi.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: prvi i posljednji broj zajedno daju %3, kao i drugi i pretposljednji.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Točno.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Netočno: tvoj je odgovor premalen.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Netočno: tvoj je odgovor prevelik.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Netočno.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Napiši više znamenaka.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Napiši jedan od odgovora:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Napiši broj, razlomak ili postotak.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Napiši broj ili razlomak.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Napiši put u m, km ili cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Napiši broj bez mjerne jedinice ili u postocima.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Napiši broj bez mjerne jedinice.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Pitanje %1 od %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Pokušaj ponovno.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Točan odgovor: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Točno %1 od %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Hrvatski</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – tipkovnički prečaci i pomoć</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Tipkovnički prečaci</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Razmaknica</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>jedna stepenica više</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>jedna stepenica manje</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>jedna stepenica</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>najviše stepenica</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>U oba prozora, na klizaču broja stepenica:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Izbornik slike:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>otvara izbornik (također desna tipka miša)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Prezentacija:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>uključuje formulu, koja ostaje dok se stepenice mijenjaju, ili je isključuje</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>reproducira stepenice, pauzira ih ili nastavlja</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>završava prezentaciju</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora pokazuje da je put jednoliko ubrzanog gibanja površina ispod grafa brzine. Klizač određuje broj stepenica; što je više stepenica, to je njihova suma bliža putu. „Prikaži formulu“ upisuje u sliku formulu puta.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Gornja suma: svaka je stepenica visoka kao brzina na kraju svojeg intervala, pa stepenice stoje iznad pravca i suma je veća od puta.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Donja suma: svaka je stepenica visoka kao brzina na početku svojeg intervala, pa stepenice ostaju ispod pravca i suma je manja od puta.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Polovišta intervala: brzina u polovištu svakog intervala; koliko stepenica dobije iznad pravca, toliko izgubi ispod njega, pa je suma jednaka putu.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapezi: svaki je interval trapez koji na oba kraja doseže pravac brzine; graf je pravac, pa je suma jednaka putu.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – zadatak</translation>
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
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Ispis…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zatvori</translation>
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
        <translation>pokušaja:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Točno</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Netočno</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Točan odgovor:</translation>
    </message>
</context>
</TS>
