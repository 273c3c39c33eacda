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
</context>
<context>
    <name>PictureMenu</name>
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
</TS>
