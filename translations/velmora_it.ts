<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n gradino</numerusform>
            <numerusform>%n gradini</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Grafico velocità-tempo</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Grafico velocità-tempo con velocità iniziale non nulla</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>somma inferiore</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezi</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>punti medi</translation>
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
        <translation>Si è verificato un errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Velocità iniziale non nulla</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Numero di gradini</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Mostra formula</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Velocità iniziale nulla</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Numero di gradini</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Mostra formula</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>I numeri compaiono dopo la risposta.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Durata del moto t in secondi</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Grafico spazio-tempo</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Grafico spazio-tempo: lo spazio percorso esatto s e lo spazio percorso a gradini</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Velocità finale v2 in metri al secondo</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Velocità massima vmax in metri al secondo</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Velocità iniziale v1 in metri al secondo</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Valori reali (facoltativi):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – numeri e grafico spazio-tempo</translation>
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
        <translation>Numeri decimali per v₁ = v₂/4, come nel grafico.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>uguale a</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>circa</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>per</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>più</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>lomeno</source>
        <translation>fratto</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>un mezzo</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>e così via</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>Non è un numero.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Inserisci un numero.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ deve essere minore di v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Il numero è troppo grande (al massimo un milione).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Il numero deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Il numero non può essere negativo.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora si è chiusa.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pausa</translation>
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
        <translation>Colori: pr&amp;edefiniti</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Colori: alto c&amp;ontrasto</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Colori: sc&amp;uri</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>Eserci&amp;zio</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Non durante l'esercizio.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Attende la risposta.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>Somma &amp;inferiore (estremi sinistri)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>Somma &amp;superiore (estremi destri)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Copia co&amp;llegamento</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapezi</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>Punti &amp;medi degli intervalli</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>Stam&amp;pa…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>Sal&amp;va immagine…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>somma inferiore</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>somma superiore</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapezi</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>punti medi degli intervalli</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>&amp;Numeri e grafico spazio-tempo</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>P&amp;resentazione</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>Ripro&amp;duci</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Menu: tasto destro del mouse o Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Tasti e &amp;guida</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Immagine PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Impossibile salvare l'immagine</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Impossibile stampare l'immagine</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Stampa immagine</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Questo browser non permette alla pagina di copiare immagini.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Ignorato nel collegamento:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Audio attivato</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Audio disattivato</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Questo computer non ha nessuna uscita audio.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Questo browser non può riprodurre l'audio della pagina.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>ogni gradino arriva fino alla velocità alla fine del suo sottointervallo, quindi l'area dei gradini è maggiore di s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>ogni gradino arriva fino alla velocità all'inizio del suo sottointervallo, quindi l'area dei gradini è minore di s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>ogni gradino guadagna sopra la retta della velocità quanto perde sotto di essa, quindi l'area è esattamente s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>i trapezi arrivano alla retta della velocità a entrambi gli estremi, quindi l'area è esattamente s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Quanto vale l'area %1 (%2, n = %3) come multiplo di %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Quanto vale l'errore relativo (%1 − s)/s (%2, n = %3)? Scrivilo con il segno.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Quanti sottointervalli (%1) servono almeno perché l'area differisca da s per meno di %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Un corpo parte da fermo con moto uniformemente accelerato e in %1 raggiunge la velocità di %2. Quanto spazio percorre?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Un corpo accelera uniformemente da %1 a %2 in %3. Quanto spazio percorre?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>L'area %1 (%2, n = %3) sarà maggiore di s, minore o uguale?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Quanto fa 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Considera v₁ = v₂/4, come nella figura.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Per n = 1 l'errore vale %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Per n = %1 l'errore vale %2, ma per n = %3 solo %4: raddoppiando n l'errore si dimezza.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: il primo e l'ultimo numero danno insieme %3, come il secondo e il penultimo.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Giusto.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Sbagliato: la tua risposta è troppo piccola.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Sbagliato: la tua risposta è troppo grande.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Sbagliato.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Scrivi più cifre.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Scrivi una delle risposte:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Scrivi un numero, una frazione o una percentuale.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Scrivi un numero o una frazione.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Scrivi lo spazio percorso in m, km o cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Scrivi un numero senza unità di misura, o in percentuale.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Scrivi un numero senza unità di misura.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Domanda %1 di %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Riprova.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Risposta giusta: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Risposte giuste: %1 su %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – tasti e guida</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>un gradino in più</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>un gradino in meno</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>un gradino</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>il numero massimo di gradini</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>In entrambe le finestre, sulla barra di scorrimento del numero di gradini:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Menu dell'immagine:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>apre il menu (anche il tasto destro del mouse)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Presentazione:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>attiva la formula, che resta mentre i gradini cambiano, o la disattiva</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>riproduce i gradini, li mette in pausa o riprende</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>esce dalla presentazione</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora mostra che lo spazio percorso in un moto uniformemente accelerato è l'area sotto il grafico velocità-tempo. La barra di scorrimento sceglie il numero di gradini; più gradini ci sono, più la loro somma si avvicina allo spazio percorso. «Mostra formula» scrive nella figura la formula dello spazio percorso.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Somma superiore: ogni gradino è alto quanto la velocità alla fine del suo intervallo, quindi i gradini stanno sopra la retta e la somma è maggiore dello spazio percorso.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Somma inferiore: ogni gradino è alto quanto la velocità all'inizio del suo intervallo, quindi i gradini restano sotto la retta e la somma è minore dello spazio percorso.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Punti medi degli intervalli: la velocità a metà di ogni intervallo; quanto un gradino guadagna sopra la retta lo perde sotto di essa, quindi la somma è uguale allo spazio percorso.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapezi: ogni intervallo è un trapezio che arriva fino alla retta della velocità a entrambi gli estremi; il grafico è una retta, quindi la somma è uguale allo spazio percorso.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – esercizio</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Risposte:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>tentativi:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Giusto</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Sbagliato</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Risposta giusta:</translation>
    </message>
</context>
</TS>
