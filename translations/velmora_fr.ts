<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n marche</numerusform>
            <numerusform>%n marches</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Graphique de la vitesse</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Graphique de la vitesse avec une vitesse initiale non nulle</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>somme inférieure</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapèzes</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>milieux</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>formule</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Une erreur inconnue s’est produite</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Vitesse initiale non nulle</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Nombre de marches</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Voir la formule</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Vitesse initiale nulle</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Nombre de marches</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Voir la formule</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Les nombres s’affichent après la réponse.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Durée du mouvement t en secondes</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Graphique de la distance</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Graphique de la distance : la distance exacte s et la distance du mouvement en marches</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Vitesse finale v2 en mètres par seconde</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Vitesse maximale vmax en mètres par seconde</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Vitesse initiale v1 en mètres par seconde</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Valeurs réelles (facultatif) :</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – nombres et graphique de la distance</translation>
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
        <translation>Nombres décimaux pour v₁ = v₂/4, comme sur le graphique.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>égale</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>environ</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>lomeno</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>un demi</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>et ainsi de suite</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>Ce n’est pas un nombre.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Saisissez un nombre.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ doit être inférieure à v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Le nombre est trop grand (un million au plus).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Le nombre doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Le nombre ne doit pas être négatif.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora s’est arrêtée.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Lecture</translation>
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
        <translation>Couleurs : par &amp;défaut</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Couleurs : &amp;haut contraste</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Couleurs : &amp;foncées</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>E&amp;xercice</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Indisponible pendant l’exercice.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Disponible après la réponse.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>Somme &amp;inférieure (bords gauches)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>Somme &amp;supérieure (bords droits)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Copier le lie&amp;n</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapèzes</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>&amp;Milieux des intervalles</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>Imp&amp;rimer…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>&amp;Enregistrer l’image…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>somme inférieure</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>somme supérieure</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapèzes</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>milieux des intervalles</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Nombres et &amp;graphique de la distance</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>&amp;Présentation</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Menu : bouton droit de la souris ou Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Raccourcis cla&amp;vier</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Image PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Impossible d’enregistrer l’image</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Impossible d’imprimer l’image</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Impression de l’image</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Ce navigateur ne permet pas à la page de copier des images.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Ignoré dans le lien :</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Son désactivé</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Cet ordinateur n’a aucune sortie audio.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Ce navigateur ne peut pas lire de son pour la page.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>chaque marche monte jusqu’à la vitesse à la fin de son intervalle, donc les marches sont plus grandes que s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>chaque marche monte jusqu’à la vitesse au début de son intervalle, donc les marches sont plus petites que s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>chaque marche gagne au-dessus de la droite de la vitesse ce qu’elle perd en dessous, donc l’aire vaut exactement s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>les trapèzes touchent la droite de la vitesse à leurs deux extrémités, donc l’aire vaut exactement s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Plus grande</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Plus petite</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Égale</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Que vaut l’aire %1 (%2, n = %3) en multiple de %4 ?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Quelle est l’erreur relative (%1 − s)/s (%2, n = %3) ? Écris-la avec son signe.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Combien faut-il d’intervalles au minimum (%1) pour que l’aire diffère de s de moins de %2 ?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Un corps part du repos d’un mouvement uniformément accéléré et atteint la vitesse de %2 en %1. Quelle distance parcourt-il ?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Un corps accélère uniformément de %1 à %2 en %3. Quelle distance parcourt-il ?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>L’aire %1 (%2, n = %3) sera-t-elle plus grande que s, plus petite ou égale ?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Combien fait 1 + 2 + … + %1 ?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Prends v₁ = v₂/4, comme sur la figure.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Pour n = 1, l’erreur est de %1 : %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Pour n = %1, l’erreur est de %2, mais pour n = %3 seulement de %4 : quand n double, l’erreur est divisée par deux.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4 : le premier et le dernier nombre font ensemble %3, tout comme le deuxième et l’avant-dernier.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Faux : ta réponse est trop petite.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Faux : ta réponse est trop grande.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Faux.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Écris plus de chiffres.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Écris l’une des réponses :</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Écris un nombre, une fraction ou un pourcentage.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Écris un nombre ou une fraction.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Écris la distance en m, km ou cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Écris un nombre sans unité, ou en pourcentage.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Écris un nombre sans unité.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Essaie encore.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Bonne réponse : %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>%1 sur %2 justes</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – raccourcis clavier et aide</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>une marche de plus</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>une marche de moins</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>une marche</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>le plus de marches</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>Dans les deux fenêtres, sur la barre de défilement du nombre de marches :</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Menu de l’image :</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>ouvre le menu (le bouton droit de la souris aussi)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Présentation :</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>affiche la formule et la garde quand les marches changent, ou la masque</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>lit les marches, les met en pause ou reprend la lecture</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>quitte la présentation</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora montre que la distance parcourue dans un mouvement uniformément accéléré est l’aire sous le graphique de la vitesse. La barre de défilement choisit le nombre de marches ; plus il y a de marches, plus leur somme s’approche de la distance. « Voir la formule » écrit la formule de la distance dans l’image.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Somme supérieure : chaque marche a pour hauteur la vitesse à la fin de son intervalle, donc les marches se dressent au-dessus de la droite et la somme est plus grande que la distance.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Somme inférieure : chaque marche a pour hauteur la vitesse au début de son intervalle, donc les marches restent sous la droite et la somme est plus petite que la distance.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Milieux des intervalles : la vitesse au milieu de chaque intervalle ; ce qu’une marche gagne au-dessus de la droite, elle le perd en dessous, donc la somme est égale à la distance.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapèzes : chaque intervalle est un trapèze qui monte jusqu’à la droite de la vitesse à ses deux extrémités ; la droite ne se courbe pas, donc la somme est égale à la distance.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – exercice</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Réponses :</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>essais :</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Bonne réponse :</translation>
    </message>
</context>
</TS>
