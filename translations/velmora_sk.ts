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
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Čísla sa ukážu po odpovedi.</translation>
    </message>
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
    <message>
        <source>Nabídka</source>
        <translation>Ponuka</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Barvy: vý&amp;chozí</source>
        <translation>Farby: pr&amp;edvolené</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Farby: vysoký kontr&amp;ast</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Farby: tma&amp;vé</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>&amp;Úloha</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Počas úlohy nie.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Počká na odpoveď.</translation>
    </message>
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
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Ponuka: pravé tlačidlo myši alebo Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Kláves&amp;y</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Slovenčina</translation>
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
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>každý schod siaha k rýchlosti na konci svojho dielika, takže plocha schodov je väčšia ako s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>každý schod siaha k rýchlosti na začiatku svojho dielika, takže plocha schodov je menšia ako s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>každý schod získa nad priamkou rýchlosti toľko, koľko stratí pod ňou, takže plocha je presne s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>lichobežníky siahajú k priamke rýchlosti na oboch koncoch, takže plocha je presne s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Väčšia</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Menšia</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Rovnaká</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Aká je plocha %1 (%2, n = %3) ako násobok %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Aká je relatívna chyba (%1 − s)/s (%2, n = %3)? Napíš ju so znamienkom.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Koľko najmenej dielikov (%1) treba, aby sa plocha líšila od s o menej ako %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Teleso sa z pokoja rozbieha rovnomerne zrýchlene a za %1 dosiahne rýchlosť %2. Akú dráhu prejde?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Teleso za %3 rovnomerne zrýchli z %1 na %2. Akú dráhu prejde?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>Bude plocha %1 (%2, n = %3) väčšia ako s, menšia, alebo rovnaká?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Koľko je 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Počítaj s v₁ = v₂/4, ako na obrázku.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Pre n = 1 je chyba %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Pre n = %1 je chyba %2, ale pre n = %3 len %4: s dvojnásobným n sa chyba zmenší na polovicu.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: prvé a posledné číslo dávajú spolu %3, rovnako ako druhé a predposledné.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Správne.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Nesprávne: tvoja odpoveď je menšia, ako má byť.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Nesprávne: tvoja odpoveď je väčšia, ako má byť.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Nesprávne.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Napíš viac číslic.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Napíš jednu z odpovedí:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Napíš číslo, zlomok alebo percentá.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Napíš číslo alebo zlomok.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Napíš dráhu v m, km alebo cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Napíš číslo bez jednotky alebo v percentách.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Napíš číslo bez jednotky.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Otázka %1 z %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Skús to znova.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Správna odpoveď: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Správne %1 z %2</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – klávesy a pomocník</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Medzerník</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>o schod viac</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>o schod menej</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>jeden schod</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>najviac schodov</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>V oboch oknách, na posúvači počtu schodov:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Ponuka obrázka:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>otvorí ponuku (aj pravé tlačidlo myši)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Prezentácia:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>vzorec zapne a nechá pri zmenách schodov, alebo vypne</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>prehrá schody, pozastaví ich alebo v nich pokračuje</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>ukončí prezentáciu</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora ukazuje, že dráha rovnomerne zrýchleného pohybu je obsah plochy pod grafom rýchlosti. Posúvač volí počet schodov; čím viac schodov, tým bližšie je ich súčet dráhe. „Zobraziť vzorec“ vpíše do obrázka vzorec dráhy.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Horný súčet: každý schod je vysoký ako rýchlosť na konci svojho intervalu, takže schody stoja nad priamkou a súčet je väčší ako dráha.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Dolný súčet: každý schod je vysoký ako rýchlosť na začiatku svojho intervalu, takže schody zostávajú pod priamkou a súčet je menší ako dráha.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Stredy intervalov: rýchlosť v strede každého intervalu; čo schod získa nad priamkou, stratí pod ňou, takže súčet sa rovná dráhe.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Lichobežníky: každý interval je lichobežník až k priamke rýchlosti na oboch koncoch; priamka je rovná, takže súčet sa rovná dráhe.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – úloha</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Odpoveď</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Odpovedať</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Tlač…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Odpovede:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>pokusov:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Správne</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Nesprávne</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Správna odpoveď:</translation>
    </message>
</context>
</TS>
