<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n degrau</numerusform>
            <numerusform>%n degraus</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Gráfico da velocidade</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Gráfico da velocidade com velocidade inicial não nula</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>soma inferior</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapézios</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>pontos médios</translation>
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
        <translation>Ocorreu um erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Velocidade inicial não nula</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Número de degraus</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Velocidade inicial nula</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Número de degraus</translation>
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
        <translation>Os números aparecem depois da resposta.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Duração do movimento t em segundos</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Gráfico da distância</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Gráfico da distância: a distância exata s e a distância do movimento em degraus</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Velocidade final v2 em metros por segundo</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Velocidade máxima vmax em metros por segundo</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Velocidade inicial v1 em metros por segundo</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Valores reais (opcionais):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – números e gráfico da distância</translation>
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
        <translation>Números decimais para v₁ = v₂/4, como no gráfico.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>é igual a</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>aproximadamente</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>mais</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>lomeno</source>
        <translation>sobre</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>um meio</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>e assim por diante</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>Isso não é um número.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Digite um número.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ deve ser menor que v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>O número é grande demais (no máximo um milhão).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>O número deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>O número não pode ser negativo.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>O Velmora foi encerrado.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pausar</translation>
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
        <translation>Cores: p&amp;adrão</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Cores: alto contrast&amp;e</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Cores: esc&amp;uras</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>Tare&amp;fa</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Indisponível durante a tarefa.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Aguarda a resposta.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>Soma &amp;inferior (extremos esquerdos)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>Soma &amp;superior (extremos direitos)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Copiar &amp;link</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Trapézios</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>Pontos &amp;médios dos intervalos</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>Sal&amp;var imagem…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>soma inferior</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>soma superior</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>trapézios</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>pontos médios dos intervalos</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>&amp;Números e gráfico da distância</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>Ap&amp;resentação</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>Repro&amp;duzir</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>S&amp;om</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Menu: botão direito do mouse ou Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Atal&amp;hos de teclado</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Imagem PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Não é possível salvar a imagem</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Não é possível imprimir a imagem</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Imprimir imagem</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Este navegador não permite que a página copie imagens.</translation>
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
        <translation>Ignorado no link:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Som desligado</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Este computador não tem nenhuma saída de som.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Este navegador não consegue reproduzir o som da página.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>cada degrau chega à velocidade no fim do seu subintervalo, portanto a área dos degraus é maior que s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>cada degrau chega à velocidade no início do seu subintervalo, portanto a área dos degraus é menor que s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>cada degrau ganha acima da reta da velocidade o que perde abaixo dela, portanto a área é exatamente s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>os trapézios chegam à reta da velocidade nas duas extremidades, portanto a área é exatamente s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Maior</translation>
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
        <translation>Qual é a área %1 (%2, n = %3) como múltiplo de %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Qual é o erro relativo (%1 − s)/s (%2, n = %3)? Escreva-o com o sinal.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Quantos subintervalos (%1) são necessários, no mínimo, para que a área difira de s em menos de %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Um corpo parte do repouso em movimento uniformemente acelerado e em %1 atinge a velocidade de %2. Que distância ele percorre?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Um corpo acelera uniformemente de %1 para %2 em %3. Que distância ele percorre?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>A área %1 (%2, n = %3) será maior que s, menor ou igual?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Quanto é 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Considere v₁ = v₂/4, como na figura.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Para n = 1 o erro é %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Para n = %1 o erro é %2, mas para n = %3 só %4: dobrando n, o erro cai pela metade.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: o primeiro e o último número somam %3, assim como o segundo e o penúltimo.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Correto.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Errado: sua resposta é menor do que deveria.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Errado: sua resposta é maior do que deveria.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Errado.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Escreva mais algarismos.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Escreva uma das respostas:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Escreva um número, uma fração ou uma porcentagem.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Escreva um número ou uma fração.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Escreva a distância em m, km ou cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Escreva um número sem unidade, ou em porcentagem.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Escreva um número sem unidade.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Pergunta %1 de %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Resposta certa: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Acertos: %1 de %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Português</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – atalhos de teclado e ajuda</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>um degrau a mais</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>um degrau a menos</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>um degrau</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>o máximo de degraus</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>Nas duas janelas, na barra de rolagem do número de degraus:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Menu da imagem:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>abre o menu (também o botão direito do mouse)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Apresentação:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>mostra a fórmula, mantida enquanto os degraus mudam, ou a oculta</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>reproduz os degraus, pausa-os ou continua</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>sai da apresentação</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>O Velmora mostra que a distância de um movimento uniformemente acelerado é a área sob o gráfico da velocidade. A barra de rolagem escolhe o número de degraus; quanto mais degraus, mais a soma deles se aproxima da distância. “Mostrar fórmula” escreve na imagem a fórmula da distância.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Soma superior: cada degrau tem a altura da velocidade no fim do seu intervalo, portanto os degraus ficam acima da reta e a soma é maior que a distância.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Soma inferior: cada degrau tem a altura da velocidade no início do seu intervalo, portanto os degraus ficam abaixo da reta e a soma é menor que a distância.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Pontos médios dos intervalos: a velocidade no meio de cada intervalo; o que um degrau ganha acima da reta ele perde abaixo dela, portanto a soma é igual à distância.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Trapézios: cada intervalo é um trapézio que chega à reta da velocidade nas duas extremidades; o gráfico é uma reta, portanto a soma é igual à distância.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – tarefa</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Próxima</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Respostas:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>tentativas:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Correto</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Errado</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Resposta certa:</translation>
    </message>
</context>
</TS>
