<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n treaptă</numerusform>
            <numerusform>%n trepte</numerusform>
            <numerusform>%n de trepte</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Graficul vitezei</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Graficul vitezei cu viteză inițială nenulă</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>suma inferioară</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapeze</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>mijloace</translation>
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
        <translation>A apărut o eroare necunoscută</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Viteză inițială nenulă</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Numărul de trepte</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Arată formula</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Viteză inițială nulă</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Numărul de trepte</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Arată formula</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Numerele apar după răspuns.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Durata mișcării t în secunde</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Graficul distanței</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Graficul distanței: distanța exactă s și distanța parcursă în trepte</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Viteza finală v2 în metri pe secundă</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Viteza maximă vmax în metri pe secundă</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Viteza inițială v1 în metri pe secundă</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Valori reale (opționale):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – numere și graficul distanței</translation>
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
        <translation>Numere zecimale pentru v₁ = v₂/4, ca în grafic.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>egal cu</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>aproximativ</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>ori</translation>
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
        <translation>supra</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>o doime</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>și așa mai departe</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>Acesta nu este un număr.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Introduceți un număr.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ trebuie să fie mai mică decât v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Numărul este prea mare (cel mult un milion).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Numărul trebuie să fie mai mare decât 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Numărul nu poate fi negativ.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Pornește din nou</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora s-a închis.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Redă</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Nabídka</source>
        <translation>Meniu</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Barvy: vý&amp;chozí</source>
        <translation>Culori: &amp;obișnuite</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Culori: contr&amp;ast ridicat</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Culori: întun&amp;ecate</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>E&amp;xercițiu</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Indisponibil în timpul exercițiului.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Așteaptă răspunsul.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>Suma &amp;inferioară (capetele din stânga)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>Suma &amp;superioară (capetele din dreapta)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Copiază &amp;linkul</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Copiază imaginea</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapeze</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>&amp;Mijloacele intervalelor</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>Ti&amp;părește…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>Sal&amp;vează imaginea…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>suma inferioară</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>suma superioară</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapeze</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>mijloacele intervalelor</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>&amp;Numere și graficul distanței</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>P&amp;rezentare</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>Re&amp;dă</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>S&amp;unet</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Meniu: butonul drept al mouse-ului sau Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Comen&amp;zi rapide</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Limbă</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Imagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Imagine PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Imagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Imaginea nu poate fi salvată</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Imaginea nu poate fi tipărită</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Tipărirea imaginii</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Salvarea imaginii</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Acest browser nu permite paginii să copieze imagini.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Ignorat din link:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Sunet pornit</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Sunet oprit</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Acest calculator nu are nicio ieșire audio.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Acest browser nu poate reda sunetul paginii.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>fiecare treaptă ajunge până la viteza de la sfârșitul subintervalului său, deci aria treptelor este mai mare decât s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>fiecare treaptă ajunge până la viteza de la începutul subintervalului său, deci aria treptelor este mai mică decât s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>fiecare treaptă câștigă deasupra dreptei vitezei cât pierde sub ea, deci aria este exact s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>trapezele ajung la dreapta vitezei la ambele capete, deci aria este exact s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Mai mare</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Mai mică</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Egală</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Cât este aria %1 (%2, n = %3) ca multiplu de %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Cât este eroarea relativă (%1 − s)/s (%2, n = %3)? Scrie-o cu semn.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Care este cel mai mic număr de subintervale (%1) pentru care aria diferă de s cu mai puțin de %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Un corp pornește din repaus în mișcare uniform accelerată și în %1 atinge viteza de %2. Ce distanță parcurge?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Un corp accelerează uniform de la %1 la %2 în %3. Ce distanță parcurge?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>Aria %1 (%2, n = %3) va fi mai mare decât s, mai mică sau egală?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Cât face 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Consideră v₁ = v₂/4, ca în figură.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Pentru n = 1 eroarea este %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Pentru n = %1 eroarea este %2, dar pentru n = %3 doar %4: când n se dublează, eroarea se înjumătățește.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: primul și ultimul număr dau împreună %3, la fel ca al doilea și penultimul.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Corect.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Greșit: răspunsul tău este prea mic.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Greșit: răspunsul tău este prea mare.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Greșit.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Scrie mai multe cifre.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Scrie unul dintre răspunsuri:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Scrie un număr, o fracție sau un procent.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Scrie un număr sau o fracție.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Scrie distanța în m, km sau cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Scrie un număr fără unitate de măsură sau în procente.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Scrie un număr fără unitate de măsură.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Întrebarea %1 din %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Mai încearcă.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Răspunsul corect: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Corecte: %1 din %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Română</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – comenzi rapide și ajutor</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Comenzi rapide de la tastatură</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Spațiu</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>o treaptă în plus</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>o treaptă în minus</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>o treaptă</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>numărul maxim de trepte</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>În ambele ferestre, pe bara de derulare a numărului de trepte:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Meniul imaginii:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>deschide meniul (la fel butonul drept al mouse-ului)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Prezentare:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>afișează formula, păstrată cât timp se schimbă treptele, sau o ascunde</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>redă treptele, le pune pe pauză sau continuă</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>iese din prezentare</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora arată că distanța parcursă într-o mișcare uniform accelerată este aria de sub graficul vitezei. Bara de derulare alege numărul de trepte; cu cât sunt mai multe trepte, cu atât suma lor se apropie mai mult de distanță. „Arată formula” scrie în imagine formula distanței.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Suma superioară: fiecare treaptă este înaltă cât viteza de la sfârșitul intervalului său, deci treptele stau deasupra dreptei și suma este mai mare decât distanța.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Suma inferioară: fiecare treaptă este înaltă cât viteza de la începutul intervalului său, deci treptele rămân sub dreaptă și suma este mai mică decât distanța.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Mijloacele intervalelor: viteza de la mijlocul fiecărui interval; cât câștigă o treaptă deasupra dreptei, atât pierde sub ea, deci suma este egală cu distanța.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapeze: fiecare interval este un trapez care ajunge la dreapta vitezei la ambele capete; graficul este o dreaptă, deci suma este egală cu distanța.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – exercițiu</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Răspunde</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Următoarea</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Tipărește…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Răspunsuri:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>încercări:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Corect</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Greșit</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Răspunsul corect:</translation>
    </message>
</context>
</TS>
