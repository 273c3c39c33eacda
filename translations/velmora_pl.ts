<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n schodek</numerusform>
            <numerusform>%n schodki</numerusform>
            <numerusform>%n schodków</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Wykres prędkości</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Wykres prędkości z niezerową prędkością początkową</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>suma dolna</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezy</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>punkty środkowe</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>wzór</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Wystąpił nieznany błąd</translation>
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
        <translation>Z prędkością początkową</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Liczba schodków</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Pokaż wzór</translation>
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
        <translation>Bez prędkości początkowej</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Liczba schodków</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Pokaż wzór</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Liczby pojawią się po odpowiedzi.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Czas ruchu t w sekundach</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Wykres drogi</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Wykres drogi: dokładna droga s i droga ruchu schodkowego</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Prędkość końcowa v2 w metrach na sekundę</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Największa prędkość vmax w metrach na sekundę</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Prędkość początkowa v1 w metrach na sekundę</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Rzeczywiste wartości (opcjonalne):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – liczby i wykres drogi</translation>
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
        <translation>Liczby dziesiętne dla v₁ = v₂/4, jak na wykresie.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>równa się</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>w przybliżeniu</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>razy</translation>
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
        <translation>przez</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>jedna druga</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>i tak dalej</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>To nie jest liczba.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Wpisz liczbę.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ musi być mniejsze od v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Liczba jest za duża (najwyżej milion).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Liczba musi być większa od 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Liczba nie może być ujemna.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora zakończyła działanie.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Wstrzymaj</translation>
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
        <translation>Kolory: do&amp;myślne</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Kolory: wysok&amp;i kontrast</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Kolory: ciem&amp;ne</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>Z&amp;adanie</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Niedostępne podczas zadania.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Czeka na odpowiedź.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>Suma &amp;dolna (lewe końce)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>Suma &amp;górna (prawe końce)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Kopiuj &amp;odnośnik</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Kopiuj obraz</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapezy</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>Ś&amp;rodki przedziałów</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>Dr&amp;ukuj…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>&amp;Zapisz obraz…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>suma dolna</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>suma górna</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezy</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>środki przedziałów</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Liczby i &amp;wykres drogi</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>&amp;Prezentacja</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>Odtw&amp;órz</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>D&amp;źwięk</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Menu: prawy przycisk myszy lub Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Skróty k&amp;lawiszowe</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Polski</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Obraz PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Obraz SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Nie można zapisać obrazu</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Nie można wydrukować obrazu</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Drukuj obraz</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Ta przeglądarka nie pozwala stronie kopiować obrazów.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Pominięto w odnośniku:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Ten komputer nie ma wyjścia dźwięku.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Ta przeglądarka nie umie odtworzyć dźwięku strony.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>każdy schodek sięga do prędkości na końcu swojego przedziału, więc pole schodków jest większe od s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>każdy schodek sięga do prędkości na początku swojego przedziału, więc pole schodków jest mniejsze od s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>każdy schodek zyskuje nad wykresem prędkości tyle, ile traci pod nim, więc pole jest równe dokładnie s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>trapezy sięgają do wykresu prędkości na obu końcach, więc pole jest równe dokładnie s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Większe</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Mniejsze</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Równe</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Ile wynosi pole %1 (%2, n = %3) jako wielokrotność %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Ile wynosi błąd względny (%1 − s)/s (%2, n = %3)? Podaj go ze znakiem.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Ile co najmniej przedziałów (%1) potrzeba, aby pole różniło się od s o mniej niż %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Ciało rusza ze stanu spoczynku ruchem jednostajnie przyspieszonym i po %1 osiąga prędkość %2. Jaką drogę przebywa?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Ciało w czasie %3 przyspiesza jednostajnie od %1 do %2. Jaką drogę przebywa?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>Czy pole %1 (%2, n = %3) będzie większe od s, mniejsze czy równe?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Ile wynosi 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Przyjmij v₁ = v₂/4, jak na rysunku.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Dla n = 1 błąd wynosi %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Dla n = %1 błąd wynosi %2, a dla n = %3 już tylko %4: przy dwa razy większym n błąd maleje o połowę.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: pierwsza i ostatnia liczba dają razem %3, tak samo jak druga i przedostatnia.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Dobrze.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Źle: twoja odpowiedź jest za mała.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Źle: twoja odpowiedź jest za duża.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Źle.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Podaj więcej cyfr.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Wpisz jedną z odpowiedzi:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Wpisz liczbę, ułamek lub procenty.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Wpisz liczbę lub ułamek.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Wpisz drogę w m, km lub cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Wpisz liczbę bez jednostki albo w procentach.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Wpisz liczbę bez jednostki.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Pytanie %1 z %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Poprawna odpowiedź: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Dobrze: %1 z %2</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – skróty klawiszowe i pomoc</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>o schodek więcej</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>o schodek mniej</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>jeden schodek</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>najwięcej schodków</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>W obu oknach, na suwaku liczby schodków:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Menu obrazu:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>otwiera menu (także prawy przycisk myszy)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Prezentacja:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>włącza wzór, pozostawiony przy zmianach schodków, lub go wyłącza</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>odtwarza schodki, wstrzymuje je lub wznawia</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>kończy prezentację</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora pokazuje, że droga w ruchu jednostajnie przyspieszonym to pole pod wykresem prędkości. Suwak wybiera liczbę schodków; im więcej schodków, tym bliżej ich suma jest drogi. „Pokaż wzór” wpisuje do obrazu wzór na drogę.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Suma górna: każdy schodek tak wysoki jak prędkość na końcu swojego przedziału, więc schodki stoją nad prostą, a suma jest większa niż droga.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Suma dolna: każdy schodek tak wysoki jak prędkość na początku swojego przedziału, więc schodki zostają pod prostą, a suma jest mniejsza niż droga.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Środki przedziałów: prędkość w środku każdego przedziału; co schodek zyskuje nad prostą, traci pod nią, więc suma równa się drodze.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapezy: każdy przedział to trapez aż do prostej prędkości na obu końcach; prosta jest prosta, więc suma równa się drodze.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – zadanie</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Odpowiedzi:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>prób:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Poprawna odpowiedź:</translation>
    </message>
</context>
</TS>
