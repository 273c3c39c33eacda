<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="cs">
<context>
    <name>Graph</name>
    <message numerus="yes">
        <source>%n schod|%n schody|%n schodů</source>
        <translation>
            <numerusform>%n bậc</numerusform>
        </translation>
    </message>
    <message>
        <source>Graf rychlosti</source>
        <translation>Đồ thị vận tốc</translation>
    </message>
    <message>
        <source>Graf rychlosti s nenulovou počáteční rychlostí</source>
        <translation>Đồ thị vận tốc khi vận tốc ban đầu khác không</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>tổng dưới</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>hình thang</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>điểm giữa</translation>
    </message>
    <message>
        <source>vzorec</source>
        <translation>công thức</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Došlo k neznámé chybě</source>
        <translation>Đã xảy ra lỗi không xác định</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konec</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Nenulová počáteční rychlost</source>
        <translation>Vận tốc đầu khác không</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Số bậc</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Hiện công thức</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Konec</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Nulová počáteční rychlost</source>
        <translation>Vận tốc đầu bằng không</translation>
    </message>
    <message>
        <source>Počet schodů</source>
        <translation>Số bậc</translation>
    </message>
    <message>
        <source>Zobrazit vzorec</source>
        <translation>Hiện công thức</translation>
    </message>
</context>
<context>
    <name>TCompanionForm</name>
    <message>
        <source>Čísla se ukážou po odpovědi.</source>
        <translation>Các số sẽ hiện ra sau khi trả lời.</translation>
    </message>
    <message>
        <source>Doba pohybu t v sekundách</source>
        <translation>Thời gian chuyển động t tính bằng giây</translation>
    </message>
    <message>
        <source>Graf dráhy</source>
        <translation>Đồ thị quãng đường</translation>
    </message>
    <message>
        <source>Graf dráhy: přesná dráha s a dráha pohybu po schodech</source>
        <translation>Đồ thị quãng đường: quãng đường chính xác s và quãng đường của chuyển động theo bậc</translation>
    </message>
    <message>
        <source>Konečná rychlost v2 v metrech za sekundu</source>
        <translation>Vận tốc cuối v2 tính bằng mét trên giây</translation>
    </message>
    <message>
        <source>Největší rychlost vmax v metrech za sekundu</source>
        <translation>Vận tốc lớn nhất vmax tính bằng mét trên giây</translation>
    </message>
    <message>
        <source>Počáteční rychlost v1 v metrech za sekundu</source>
        <translation>Vận tốc ban đầu v1 tính bằng mét trên giây</translation>
    </message>
    <message>
        <source>Skutečné hodnoty (nepovinné):</source>
        <translation>Giá trị thực (không bắt buộc):</translation>
    </message>
    <message>
        <source>Velmora – čísla a graf dráhy</source>
        <translation>Velmora – số liệu và đồ thị quãng đường</translation>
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
        <translation>Số thập phân với v₁ = v₂/4, như trên đồ thị.</translation>
    </message>
    <message>
        <source>rovná se</source>
        <translation>bằng</translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>xấp xỉ</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>nhân</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>cộng</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>trừ</translation>
    </message>
    <message>
        <source>lomeno</source>
        <translation>chia</translation>
    </message>
    <message>
        <source>jedna polovina</source>
        <translation>một phần hai</translation>
    </message>
    <message>
        <source>a tak dále</source>
        <translation>và cứ thế tiếp tục</translation>
    </message>
</context>
<context>
    <name>LessonInput</name>
    <message>
        <source>To není číslo.</source>
        <translation>Đó không phải là một số.</translation>
    </message>
    <message>
        <source>Zadejte číslo.</source>
        <translation>Hãy nhập một số.</translation>
    </message>
    <message>
        <source>v₁ musí být menší než v₂.</source>
        <translation>v₁ phải nhỏ hơn v₂.</translation>
    </message>
    <message>
        <source>Číslo je příliš velké (nejvýše milion).</source>
        <translation>Số quá lớn (tối đa một triệu).</translation>
    </message>
    <message>
        <source>Číslo musí být větší než 0.</source>
        <translation>Số phải lớn hơn 0.</translation>
    </message>
    <message>
        <source>Číslo nesmí být záporné.</source>
        <translation>Số không được âm.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Spustit znovu</source>
        <translation>Chạy lại</translation>
    </message>
    <message>
        <source>Velmora skončila.</source>
        <translation>Velmora đã kết thúc.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Nabídka</source>
        <translation>Trình đơn</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Barvy: vý&amp;chozí</source>
        <translation>Màu: mặc đị&amp;nh</translation>
    </message>
    <message>
        <source>Barvy: vysoký kontr&amp;ast</source>
        <translation>Màu: tương phản ca&amp;o</translation>
    </message>
    <message>
        <source>Barvy: tma&amp;vé</source>
        <translation>Màu: &amp;tối</translation>
    </message>
    <message>
        <source>&amp;Úloha</source>
        <translation>&amp;Bài tập</translation>
    </message>
    <message>
        <source>Během úlohy nelze.</source>
        <translation>Không dùng được khi đang làm bài tập.</translation>
    </message>
    <message>
        <source>Počká na odpověď.</source>
        <translation>Dùng được sau khi trả lời.</translation>
    </message>
    <message>
        <source>&amp;Dolní součet (levé konce)</source>
        <translation>Tổng &amp;dưới (đầu mút trái)</translation>
    </message>
    <message>
        <source>&amp;Horní součet (pravé konce)</source>
        <translation>Tổng t&amp;rên (đầu mút phải)</translation>
    </message>
    <message>
        <source>Kopírovat &amp;odkaz</source>
        <translation>Sao chép &amp;liên kết</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>&amp;Sao chép hình</translation>
    </message>
    <message>
        <source>&amp;Lichoběžníky</source>
        <translation>&amp;Hình thang</translation>
    </message>
    <message>
        <source>&amp;Středy intervalů</source>
        <translation>Điểm &amp;giữa các đoạn</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;In…</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>Lư&amp;u hình…</translation>
    </message>
    <message>
        <source>dolní součet</source>
        <translation>tổng dưới</translation>
    </message>
    <message>
        <source>horní součet</source>
        <translation>tổng trên</translation>
    </message>
    <message>
        <source>lichoběžníky</source>
        <translation>hình thang</translation>
    </message>
    <message>
        <source>středy intervalů</source>
        <translation>điểm giữa các đoạn</translation>
    </message>
    <message>
        <source>Čísla a &amp;graf dráhy</source>
        <translation>Số liệu và đồ thị &amp;quãng đường</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>Trình &amp;chiếu</translation>
    </message>
    <message>
        <source>Přeh&amp;rát</source>
        <translation>&amp;Phát</translation>
    </message>
    <message>
        <source>&amp;Zvuk</source>
        <translation>Â&amp;m thanh</translation>
    </message>
    <message>
        <source>Nabídka: pravé tlačítko myši nebo Shift+F10</source>
        <translation>Trình đơn: nút chuột phải hoặc Shift+F10</translation>
    </message>
    <message>
        <source>Kláv&amp;esy</source>
        <translation>Phím tắt &amp;và trợ giúp</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Čeština</source>
        <translation>Tiếng Việt</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Ảnh PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek PPM (*.ppm)</source>
        <translation>Ảnh PPM (*.ppm)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Ảnh SVG (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit</source>
        <translation>Không thể lưu hình</translation>
    </message>
    <message>
        <source>Obrázek nelze vytisknout</source>
        <translation>Không thể in hình</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>In hình</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Lưu hình</translation>
    </message>
    <message>
        <source>Tento prohlížeč nedovoluje stránce kopírovat obrázky.</source>
        <translation>Trình duyệt này không cho phép trang sao chép hình.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>LessonExtras</name>
    <message>
        <source>Z odkazu neplatí:</source>
        <translation>Bỏ qua trong liên kết:</translation>
    </message>
</context>
<context>
    <name>PictureSound</name>
    <message>
        <source>Zvuk zapnut</source>
        <translation>Đã bật âm thanh</translation>
    </message>
    <message>
        <source>Zvuk vypnut</source>
        <translation>Đã tắt âm thanh</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Počítač nemá žádný zvukový výstup.</source>
        <translation>Máy tính không có đầu ra âm thanh nào.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí stránce přehrát zvuk.</source>
        <translation>Trình duyệt này không thể phát âm thanh cho trang.</translation>
    </message>
</context>
<context>
    <name>TaskQuestion</name>
    <message>
        <source>každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s</source>
        <translation>mỗi bậc cao tới vận tốc ở cuối đoạn của nó, nên tổng các bậc lớn hơn s</translation>
    </message>
    <message>
        <source>každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s</source>
        <translation>mỗi bậc cao tới vận tốc ở đầu đoạn của nó, nên tổng các bậc nhỏ hơn s</translation>
    </message>
    <message>
        <source>každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s</source>
        <translation>phần mỗi bậc được thêm phía trên đường vận tốc bằng phần bị mất phía dưới, nên diện tích đúng bằng s</translation>
    </message>
    <message>
        <source>lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s</source>
        <translation>các hình thang chạm đường vận tốc ở cả hai đầu, nên diện tích đúng bằng s</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Lớn hơn</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Nhỏ hơn</translation>
    </message>
    <message>
        <source>Stejný</source>
        <translation>Bằng</translation>
    </message>
    <message>
        <source>Jaký je obsah %1 (%2, n = %3) jako násobek %4?</source>
        <translation>Diện tích %1 (%2, n = %3) bằng bao nhiêu lần %4?</translation>
    </message>
    <message>
        <source>Jaká je relativní chyba (%1 − s)/s (%2, n = %3)? Napiš ji se znaménkem.</source>
        <translation>Sai số tương đối (%1 − s)/s (%2, n = %3) là bao nhiêu? Hãy viết cả dấu.</translation>
    </message>
    <message>
        <source>Kolik nejméně dílků (%1) je třeba, aby se obsah lišil od s o méně než %2?</source>
        <translation>Cần ít nhất bao nhiêu đoạn (%1) để diện tích chênh lệch với s ít hơn %2?</translation>
    </message>
    <message>
        <source>Těleso se rozjíždí z klidu rovnoměrně zrychleně a za %1 dosáhne rychlosti %2. Jakou dráhu urazí?</source>
        <translation>Một vật bắt đầu chuyển động nhanh dần đều từ trạng thái nghỉ và sau %1 đạt vận tốc %2. Vật đi được quãng đường bao nhiêu?</translation>
    </message>
    <message>
        <source>Těleso zrychluje rovnoměrně z %1 na %2 za %3. Jakou dráhu urazí?</source>
        <translation>Một vật chuyển động nhanh dần đều, vận tốc tăng từ %1 lên %2 trong %3. Vật đi được quãng đường bao nhiêu?</translation>
    </message>
    <message>
        <source>Bude obsah %1 (%2, n = %3) větší než s, menší, nebo stejný?</source>
        <translation>Diện tích %1 (%2, n = %3) sẽ lớn hơn s, nhỏ hơn hay bằng s?</translation>
    </message>
    <message>
        <source>Kolik je 1 + 2 + … + %1?</source>
        <translation>1 + 2 + … + %1 bằng bao nhiêu?</translation>
    </message>
    <message>
        <source>Počítej s v₁ = v₂/4, jako v obrázku.</source>
        <translation>Hãy tính với v₁ = v₂/4, như trên hình.</translation>
    </message>
    <message>
        <source>Pro n = 1 je chyba %1: %2.</source>
        <translation>Với n = 1, sai số là %1: %2.</translation>
    </message>
    <message>
        <source>Pro n = %1 je chyba %2, ale pro n = %3 jen %4: chyba se s dvojnásobným n zmenší na polovinu.</source>
        <translation>Với n = %1, sai số là %2, nhưng với n = %3 chỉ còn %4: khi n tăng gấp đôi, sai số giảm một nửa.</translation>
    </message>
    <message>
        <source>%1 = %2·%3/2 = %4: první a poslední číslo dávají dohromady %3, stejně jako druhé a předposlední.</source>
        <translation>%1 = %2·%3/2 = %4: số đầu và số cuối cộng lại bằng %3, số thứ hai và số áp chót cũng vậy.</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Správně.</source>
        <translation>Đúng.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je menší, než má být.</source>
        <translation>Sai: câu trả lời của em nhỏ hơn đáp số.</translation>
    </message>
    <message>
        <source>Špatně: tvoje odpověď je větší, než má být.</source>
        <translation>Sai: câu trả lời của em lớn hơn đáp số.</translation>
    </message>
    <message>
        <source>Špatně.</source>
        <translation>Sai.</translation>
    </message>
    <message>
        <source>Napiš více číslic.</source>
        <translation>Hãy viết nhiều chữ số hơn.</translation>
    </message>
    <message>
        <source>Napiš jednu z odpovědí:</source>
        <translation>Hãy viết một trong các câu trả lời:</translation>
    </message>
    <message>
        <source>Napiš číslo, zlomek nebo procenta.</source>
        <translation>Hãy viết một số, một phân số hoặc phần trăm.</translation>
    </message>
    <message>
        <source>Napiš číslo nebo zlomek.</source>
        <translation>Hãy viết một số hoặc một phân số.</translation>
    </message>
    <message>
        <source>Napiš dráhu v m, km nebo cm.</source>
        <translation>Hãy viết quãng đường theo m, km hoặc cm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky, nebo v procentech.</source>
        <translation>Hãy viết một số không kèm đơn vị, hoặc theo phần trăm.</translation>
    </message>
    <message>
        <source>Napiš číslo bez jednotky.</source>
        <translation>Hãy viết một số không kèm đơn vị.</translation>
    </message>
</context>
<context>
    <name>TaskSession</name>
    <message>
        <source>Otázka %1 z %2</source>
        <translation>Câu hỏi %1 trên %2</translation>
    </message>
    <message>
        <source>Zkus to znovu.</source>
        <translation>Hãy thử lại.</translation>
    </message>
    <message>
        <source>Správná odpověď: %1</source>
        <translation>Đáp án đúng: %1</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Đúng %1 trên %2</translation>
    </message>
</context>
<context>
    <name>TKeysDialog</name>
    <message>
        <source>Velmora – klávesy a nápověda</source>
        <translation>Velmora – phím tắt và trợ giúp</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Mezerník</source>
        <translation>Phím cách</translation>
    </message>
    <message>
        <source>o schod víc</source>
        <translation>thêm một bậc</translation>
    </message>
    <message>
        <source>o schod méně</source>
        <translation>bớt một bậc</translation>
    </message>
    <message>
        <source>jeden schod</source>
        <translation>một bậc</translation>
    </message>
    <message>
        <source>nejvíc schodů</source>
        <translation>nhiều bậc nhất</translation>
    </message>
    <message>
        <source>V obou oknech, na posuvníku počtu schodů:</source>
        <translation>Trong cả hai cửa sổ, trên thanh trượt số bậc:</translation>
    </message>
    <message>
        <source>Nabídka obrázku:</source>
        <translation>Trình đơn của hình:</translation>
    </message>
    <message>
        <source>otevře nabídku (také pravé tlačítko myši)</source>
        <translation>mở trình đơn (nút chuột phải cũng vậy)</translation>
    </message>
    <message>
        <source>Prezentace:</source>
        <translation>Trình chiếu:</translation>
    </message>
    <message>
        <source>vzorec zapne a nechá při změnách schodů, nebo vypne</source>
        <translation>bật công thức và giữ nó khi số bậc thay đổi, hoặc tắt công thức</translation>
    </message>
    <message>
        <source>přehraje schody, pozastaví je nebo v nich pokračuje</source>
        <translation>phát các bậc, tạm dừng hoặc phát tiếp</translation>
    </message>
    <message>
        <source>ukončí prezentaci</source>
        <translation>thoát trình chiếu</translation>
    </message>
    <message>
        <source>Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy.</source>
        <translation>Velmora cho thấy quãng đường của chuyển động nhanh dần đều bằng diện tích phần nằm dưới đồ thị vận tốc. Thanh trượt chọn số bậc; càng nhiều bậc thì tổng của chúng càng gần quãng đường. “Hiện công thức” ghi công thức quãng đường vào hình.</translation>
    </message>
    <message>
        <source>Horní součet: každý schod je vysoký jako rychlost na konci svého intervalu, takže schody stojí nad přímkou a součet je větší než dráha.</source>
        <translation>Tổng trên: mỗi bậc cao bằng vận tốc ở cuối đoạn của nó, nên các bậc nằm trên đường thẳng và tổng lớn hơn quãng đường.</translation>
    </message>
    <message>
        <source>Dolní součet: každý schod je vysoký jako rychlost na začátku svého intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.</source>
        <translation>Tổng dưới: mỗi bậc cao bằng vận tốc ở đầu đoạn của nó, nên các bậc nằm dưới đường thẳng và tổng nhỏ hơn quãng đường.</translation>
    </message>
    <message>
        <source>Středy intervalů: rychlost uprostřed každého intervalu; co schod získá nad přímkou, ztratí pod ní, takže součet je roven dráze.</source>
        <translation>Điểm giữa các đoạn: vận tốc ở giữa mỗi đoạn; phần mỗi bậc được thêm phía trên đường thẳng bằng phần bị mất phía dưới, nên tổng bằng quãng đường.</translation>
    </message>
    <message>
        <source>Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na obou koncích; přímka je rovná, takže součet je roven dráze.</source>
        <translation>Hình thang: mỗi đoạn là một hình thang chạm đường vận tốc ở cả hai đầu; đường này thẳng, nên tổng bằng quãng đường.</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Velmora – úloha</source>
        <translation>Velmora – bài tập</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Câu trả lời</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Trả lời</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>In…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Odpovědi:</source>
        <translation>Các câu trả lời:</translation>
    </message>
    <message>
        <source>pokusů:</source>
        <translation>số lần thử:</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Đúng</translation>
    </message>
    <message>
        <source>Špatně</source>
        <translation>Sai</translation>
    </message>
    <message>
        <source>Správná odpověď:</source>
        <translation>Đáp án đúng:</translation>
    </message>
</context>
</TS>
