<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n escalón</numerusform>
            <numerusform>%n escalones</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Gráfica de la velocidad</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Gráfica de la velocidad con velocidad inicial no nula</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>suma inferior</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapecios</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>puntos medios</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>fórmula</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Se ha producido un error desconocido</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Velocidad inicial no nula</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Número de escalones</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Mostrar fórmula</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Velocidad inicial nula</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Número de escalones</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Mostrar fórmula</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Los números se muestran después de la respuesta.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Duración del movimiento t en segundos</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Gráfica de la distancia</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Gráfica de la distancia: la distancia exacta s y la distancia del movimiento escalonado</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Velocidad final v2 en metros por segundo</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Velocidad máxima vmax en metros por segundo</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Velocidad inicial v1 en metros por segundo</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Valores reales (opcional):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – números y gráfica de la distancia</translation>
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
        <translation>Números decimales para v₁ = v₂/4, como en la gráfica.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>aproximadamente</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>por</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>lomeno</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>un medio</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>y así sucesivamente</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>Eso no es un número.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ debe ser menor que v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>El número es demasiado grande (un millón como máximo).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>El número debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>El número no puede ser negativo.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora ha terminado.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Nabídka</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Barvy: vý&amp;chozí</source>
        <translation>Colores: predetermin&amp;ados</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Colores: a&amp;lto contraste</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Colores: osc&amp;uros</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>E&amp;jercicio</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>No disponible durante el ejercicio.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Disponible después de responder.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>Suma &amp;inferior (extremos izquierdos)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>Suma &amp;superior (extremos derechos)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Copiar &amp;enlace</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapecios</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>Puntos &amp;medios</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>Guar&amp;dar imagen…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>suma inferior</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>suma superior</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapecios</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>puntos medios</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Números y &amp;gráfica de la distancia</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>Prese&amp;ntación</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Menú: botón derecho del ratón o Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Atajos y a&amp;yuda</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Imagen PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>No se puede guardar la imagen</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>No se puede imprimir la imagen</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Este navegador no permite que la página copie imágenes.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Ignorado en el enlace:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Sonido desactivado</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>El ordenador no tiene ninguna salida de sonido.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Este navegador no puede reproducir sonido para la página.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>cada escalón llega hasta la velocidad al final de su subintervalo, así que los escalones suman más que s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>cada escalón llega hasta la velocidad al principio de su subintervalo, así que los escalones suman menos que s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>cada escalón gana por encima de la recta de la velocidad lo que pierde por debajo, así que el área es exactamente s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>los trapecios llegan a la recta de la velocidad en sus dos extremos, así que el área es exactamente s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>¿Cuánto vale el área %1 (%2, n = %3) como múltiplo de %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>¿Cuál es el error relativo (%1 − s)/s (%2, n = %3)? Escríbelo con su signo.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>¿Cuántos subintervalos (%1) hacen falta como mínimo para que el área difiera de s en menos de %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Un cuerpo parte del reposo con movimiento uniformemente acelerado y en %1 alcanza una velocidad de %2. ¿Qué distancia recorre?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Un cuerpo acelera uniformemente de %1 a %2 en %3. ¿Qué distancia recorre?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>¿El área %1 (%2, n = %3) será mayor que s, menor o igual?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>¿Cuánto es 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Toma v₁ = v₂/4, como en la figura.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Para n = 1 el error es %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Para n = %1 el error es %2, pero para n = %3 solo %4: al duplicar n, el error se reduce a la mitad.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: el primer y el último número suman %3, igual que el segundo y el penúltimo.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Incorrecto: tu respuesta es demasiado pequeña.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Incorrecto: tu respuesta es demasiado grande.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Incorrecto.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Escribe más cifras.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Escribe una de las respuestas:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Escribe un número, una fracción o un porcentaje.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Escribe un número o una fracción.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Escribe la distancia en m, km o cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Escribe un número sin unidad, o en porcentaje.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Escribe un número sin unidad.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Respuesta correcta: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>%1 de %2 correctas</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – atajos de teclado y ayuda</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>un escalón más</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>un escalón menos</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>un escalón</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>el máximo de escalones</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>En ambas ventanas, en la barra de desplazamiento del número de escalones:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Menú de la imagen:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>abre el menú (también el botón derecho del ratón)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Presentación:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>muestra la fórmula y la mantiene al cambiar los escalones, o la oculta</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>reproduce los escalones, los pausa o sigue reproduciéndolos</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>sale de la presentación</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora muestra que la distancia recorrida en un movimiento uniformemente acelerado es el área bajo la gráfica de la velocidad. La barra de desplazamiento elige el número de escalones; cuantos más escalones, más se acerca su suma a la distancia. «Mostrar fórmula» escribe en la imagen la fórmula de la distancia.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Suma superior: cada escalón es tan alto como la velocidad al final de su subintervalo, así que los escalones quedan por encima de la recta y la suma es mayor que la distancia.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Suma inferior: cada escalón es tan alto como la velocidad al principio de su subintervalo, así que los escalones quedan por debajo de la recta y la suma es menor que la distancia.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Puntos medios: la velocidad en el centro de cada subintervalo; lo que un escalón gana por encima de la recta lo pierde por debajo, así que la suma es igual a la distancia.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapecios: cada subintervalo es un trapecio que llega hasta la recta de la velocidad en sus dos extremos; la recta no se curva, así que la suma es igual a la distancia.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – ejercicio</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Respuestas:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>intentos:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Respuesta correcta:</translation>
    </message>
</context>
</TS>
