/*
 * Builds the text of a dialog that lists the keyboard shortcuts and explains the lesson, then
 * sizes the dialog to fit. The key list is gathered from the key tables and from the menu passed
 * in, so it follows their contents and order. ShowFor fills in both texts before it measures
 * anything, because the places and the window size are computed from the filled labels.
 */
#include "keys_dialog.h"

#include "presentation_view.h"

#include <algorithm>
#include <presentation.h>
#include <string_view>
#include <sum_kinds.h>
#include <translate.h>
#include <utility>
#include <vector>

extern const unsigned char velmora_form_TKEYSDIALOG[];
extern const std::size_t velmora_form_TKEYSDIALOG_size;

namespace velmora {
namespace {

// A key as its cap shows it: the arrows as arrows, the space bar by name.
std::string KeyCap(std::string_view name) {
    // The whole name has to match: "Right" becomes an arrow, while a combination such as
    // "Ctrl+Right" falls through and is returned as written.
    static constexpr std::pair<std::string_view, std::string_view> kArrows[] = {
        {"Right", "→"}, {"Left", "←"}, {"Up", "↑"}, {"Down", "↓"}};
    for (const auto& [portable, arrow] : kArrows) {
        if (name == portable) {
            return std::string(arrow);
        }
    }
    if (name == "Space") {
        return Translate("KeysDialog", "Mezerník");
    }
    return std::string(name);
}

// A group's lines, "keys: what they do"; keys in a row that do the same
// share a line.
class Group {
public:
    explicit Group(std::string title) : text_(std::move(title)) {}
    void Add(const std::string& keys, const std::string& words) {
        // Only the line just before is compared, so rows that share words must be adjacent to
        // merge: "→" then "↓" with the same words give "→, ↓: words", but a different row between
        // them starts a new line.
        if (!lines_.empty() && lines_.back().second == words) {
            lines_.back().first += ", " + keys;
        } else {
            lines_.emplace_back(keys, words);
        }
    }
    std::string Text() const {
        std::string text = text_;
        for (const auto& [keys, words] : lines_) {
            text += "\n    " + keys + ": " + words;
        }
        return text;
    }

private:
    std::string text_;
    std::vector<std::pair<std::string, std::string>> lines_;
};

// The windows' bars move by one step for an arrow and a page key alike.
std::string ScrollWords(TScrollKey key) {
    switch (key) {
    case TScrollKey::Right:
    case TScrollKey::Down:
    case TScrollKey::PageDown:
        return Translate("KeysDialog", "o schod víc");
    case TScrollKey::Left:
    case TScrollKey::Up:
    case TScrollKey::PageUp:
        return Translate("KeysDialog", "o schod méně");
    case TScrollKey::Home:
        return Translate("KeysDialog", "jeden schod");
    case TScrollKey::End:
        return Translate("KeysDialog", "nejvíc schodů");
    }
    // Reached only by a key without a case above; its line would have nothing after the colon.
    return {};
}

// `text` broken at spaces into lines of at most `columns` characters (a
// longer word stands alone), so that a translation need not lay itself out.
std::string Wrapped(const std::string& text, std::size_t columns) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // Without a further space, find returns npos and the minimum makes the last word end with
        // the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        // Characters, not bytes: a UTF-8 continuation byte starts no character.
        const std::size_t length = static_cast<std::size_t>(std::count_if(
            word.begin(), word.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
        // The 1 is the joining space. At 72 columns a line of 66 still takes a word of 5 (66 + 1 +
        // 5 = 72), but a word of 6 moves to the next line. The test for a non-empty line keeps an
        // overlong first word from leaving a blank line before it.
        if (lineLength > 0 && lineLength + 1 + length > columns) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += length;
        // Skips the space itself; after the last word this passes the end of the text and stops
        // the loop.
        at = end + 1;
    }
    return wrapped;
}

// Drops the ampersands that mark a menu caption's access key, so "&Konec" reads "Konec". The
// caption is taken by value, which leaves the menu's own text as it was.
std::string Unmarked(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

} // namespace

std::string KeysListText(const TPopupMenu& menu) {
    Group windows(Translate("KeysDialog", "V obou oknech, na posuvníku počtu schodů:"));
    for (const TScrollKeyRow& row : kScrollKeys) {
        windows.Add(KeyCap(row.name), ScrollWords(row.key));
    }
    Group pictureMenu(Translate("KeysDialog", "Nabídka obrázku:"));
    std::string opening;
    for (std::string_view keys : kMenuKeys) {
        // The opening keys are joined first and added as one entry; the comma is put in only once
        // there is something before it.
        opening += (opening.empty() ? "" : ", ") + KeyCap(keys);
    }
    pictureMenu.Add(opening, Translate("KeysDialog", "otevře nabídku (také pravé tlačítko myši)"));
    for (int k = 0; k < menu.Count(); ++k) {
        const TMenuItem& item = menu.Item(k);
        // Only items that can be reached by a shortcut belong in a list of keys.
        if (!item.Separator && !item.ShortCut.empty()) {
            pictureMenu.Add(KeyCap(item.ShortCut), Unmarked(item.Caption));
        }
    }
    Group presentation(Translate("KeysDialog", "Prezentace:"));
    for (const TPresentationKeyRow& row : kPresentationKeys) {
        presentation.Add(KeyCap(row.name), PresentationKeyWords(row.key));
    }
    return windows.Text() + "\n\n" + pictureMenu.Text() + "\n\n" + presentation.Text();
}

std::string HelpLinesText() {
    constexpr std::size_t kColumns = 72;
    std::string text = Wrapped(
        Translate(
            "KeysDialog",
            "Velmora ukazuje, že dráha rovnoměrně zrychleného pohybu je obsah plochy pod "
            "grafem rychlosti. Posuvník volí počet schodů; čím víc schodů, tím blíž je jejich "
            "součet dráze. „Zobrazit vzorec“ vepíše do obrázku vzorec dráhy."),
        kColumns);
    for (const TSumKindRow& row : kSumKinds) {
        // Each paragraph is translated and then wrapped on its own, because Wrapped does not
        // restart its count at a newline already in the text.
        text += "\n\n" + Wrapped(Translated(row.help), kColumns);
    }
    return text;
}

TKeysDialog::TKeysDialog() {
    Field("KeysTitle", KeysTitle);
    Field("KeysList", KeysList);
    Field("HelpTitle", HelpTitle);
    Field("HelpText", HelpText);
    Field("CloseButton", CloseButton);
    Load("TKEYSDIALOG",
         {reinterpret_cast<const char*>(velmora_form_TKEYSDIALOG), velmora_form_TKEYSDIALOG_size});
}

void TKeysDialog::ShowFor(const TPopupMenu& menu) {
    // The texts are laid out top to bottom, the window sized to them.
    constexpr int kMargin = 12;
    constexpr int kGap = 16;
    // Captions come first, since the heights and widths read below are those of the filled labels.
    // The places then form a chain: HelpText is put under HelpTitle's new position, and the button
    // under HelpText.
    KeysList->SetCaption(KeysListText(menu));
    HelpText->SetCaption(HelpLinesText());
    HelpTitle->SetPlace(kMargin, KeysList->Top() + KeysList->Height() + kGap);
    HelpText->SetPlace(kMargin, HelpTitle->Top() + HelpTitle->Height() + kMargin / 2);
    const int width = std::max({KeysList->Width(), HelpText->Width(), CloseButton->Width()});
    const int bottom = HelpText->Top() + HelpText->Height() + kGap;
    // Lines the button's right edge up with the widest element. With a width of 520 and a button
    // of 75 its left is 12 + 520 - 75 = 457 and its right edge 532, which leaves the margin of 12
    // inside a client width of 544.
    CloseButton->SetPlace(kMargin + width - CloseButton->Width(), bottom);
    SetProperty("ClientWidth", {DefinitionValue::Kind::Number, width + 2 * kMargin, {}, {}});
    SetProperty("ClientHeight",
                {DefinitionValue::Kind::Number, bottom + CloseButton->Height() + kMargin, {}, {}});
    ShowModal();
}

} // namespace velmora
