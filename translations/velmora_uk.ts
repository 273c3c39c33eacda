<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n сходинка</numerusform>
            <numerusform>%n сходинки</numerusform>
            <numerusform>%n сходинок</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Графік швидкості</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Графік швидкості з ненульовою початковою швидкістю</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>нижня сума</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>трапеції</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>середини</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>формула</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Сталася невідома помилка</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>З початковою швидкістю</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Кількість сходинок</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Показ формули</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Без початкової швидкості</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Кількість сходинок</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Показ формули</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Числа з’являться після відповіді.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Час руху t у секундах</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Графік шляху</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Графік шляху: точний шлях s і шлях руху сходинками</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Кінцева швидкість v2 у метрах за секунду</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Найбільша швидкість vmax у метрах за секунду</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Початкова швидкість v1 у метрах за секунду</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Справжні значення (необов’язково):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – числа і графік шляху</translation>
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
        <translation>Десяткові дроби для v₁ = v₂/4, як на графіку.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>дорівнює</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>приблизно</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>мінус</translation>
    </message>
    <message>
        <source>lomeno</source>
        <translation>поділити на</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>одна друга</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>і так далі</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>Це не число.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Введіть число.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ має бути меншою за v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Число завелике (щонайбільше мільйон).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Число має бути більшим за 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Число не може бути від’ємним.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Запустити знову</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora завершила роботу.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Nabídka</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Barvy: vý&amp;chozí</source>
        <translation>Кольори: за &amp;умовчанням</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Кольори: висока конт&amp;растність</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Кольори: те&amp;мні</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>З&amp;авдання</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Недоступно під час завдання.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Стане доступним після відповіді.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>&amp;Нижня сума (ліві кінці)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>&amp;Верхня сума (праві кінці)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Копіювати поси&amp;лання</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Копіювати зображення</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Трапеції</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>&amp;Середини проміжків</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Друк…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>З&amp;берегти зображення…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>нижня сума</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>верхня сума</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>трапеції</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>середини проміжків</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Числа і &amp;графік шляху</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>&amp;Презентація</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>Відтв&amp;орити</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Меню: права кнопка миші або Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Клав&amp;іші</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Зображення PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Зображення SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Не вдалося зберегти зображення</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Не вдалося надрукувати зображення</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Друк зображення</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Цей браузер не дозволяє сторінці копіювати зображення.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>З посилання не враховано:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Звук увімкнено</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Звук вимкнено</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Комп’ютер не має жодного звукового виходу.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Цей браузер не може відтворити звук для сторінки.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>кожна сходинка сягає швидкості в кінці свого проміжку, тому сходинки разом більші за s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>кожна сходинка сягає швидкості на початку свого проміжку, тому сходинки разом менші за s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>кожна сходинка виграє над прямою швидкості стільки, скільки втрачає під нею, тому площа дорівнює точно s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>трапеції сягають прямої швидкості на обох кінцях, тому площа дорівнює точно s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Більша</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Менша</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Рівна</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Чому дорівнює площа %1 (%2, n = %3), виражена через %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Яка відносна похибка (%1 − s)/s (%2, n = %3)? Запиши її зі знаком.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Яка найменша кількість проміжків (%1) потрібна, щоб площа відрізнялася від s менше ніж на %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Тіло починає рівноприскорений рух зі стану спокою і за %1 досягає швидкості %2. Який шлях воно проходить?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Тіло рівноприскорено збільшує швидкість від %1 до %2 за %3. Який шлях воно проходить?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>Площа %1 (%2, n = %3) буде більшою за s, меншою чи рівною?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>Скільки буде 1 + 2 + … + %1?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Вважай, що v₁ = v₂/4, як на рисунку.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Для n = 1 похибка становить %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Для n = %1 похибка становить %2, а для n = %3 лише %4: якщо n подвоїти, похибка зменшиться вдвічі.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: перше й останнє числа разом дають %3, так само як друге й передостаннє.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Правильно.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Неправильно: твоя відповідь менша, ніж має бути.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Неправильно: твоя відповідь більша, ніж має бути.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Неправильно.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Напиши більше цифр.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Напиши одну з відповідей:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Напиши число, дріб або відсотки.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Напиши число або дріб.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Напиши шлях у m, km або cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Напиши число без одиниці вимірювання або у відсотках.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Напиши число без одиниці вимірювання.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Питання %1 з %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Спробуй ще раз.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Правильна відповідь: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Правильно %1 з %2</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – клавіші та довідка</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>на сходинку більше</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>на сходинку менше</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>одна сходинка</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>найбільше сходинок</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>В обох вікнах, на повзунку кількості сходинок:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Меню зображення:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>відкриває меню (так само права кнопка миші)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Презентація:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>вмикає формулу й лишає її, коли змінюються сходинки, або вимикає</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>відтворює сходинки, призупиняє їх або продовжує відтворення</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>завершує презентацію</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora показує, що шлях рівноприскореного руху дорівнює площі під графіком швидкості. Повзунок задає кількість сходинок; що більше сходинок, то ближча їхня сума до шляху. «Показ формули» вписує в зображення формулу шляху.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Верхня сума: кожна сходинка заввишки як швидкість у кінці свого проміжку, тому сходинки стоять над прямою, а сума більша за шлях.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Нижня сума: кожна сходинка заввишки як швидкість на початку свого проміжку, тому сходинки лишаються під прямою, а сума менша за шлях.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Середини проміжків: швидкість посередині кожного проміжку; що сходинка виграє над прямою, те втрачає під нею, тому сума дорівнює шляху.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Трапеції: кожен проміжок — трапеція, що сягає прямої швидкості на обох своїх кінцях; пряма рівна, тому сума дорівнює шляху.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – завдання</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Відповісти</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Друк…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Відповіді:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>спроб:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Правильна відповідь:</translation>
    </message>
</context>
</TS>
