/*
 * Builds the context menu of a window's picture and carries out what its items ask. The
 * constructor adds the items in a fixed order and keeps the indexes of those whose check or
 * availability changes later. As the menu opens, the checks are set afresh from the window, the
 * companion, the sound, the colours and the language, since these can change elsewhere; what a
 * task withholds is applied then and also when its subscription calls. The commands read the
 * window when they are chosen, so they act on the picture shown at that moment.
 */
#include "picture_menu.h"

#include "companion.h"
#include "task_withheld.h"

#include <application.h>
#include <form.h>
#include <picture_link.h>
#include <svg.h>
#include <translate.h>
#include <utility>
#include <worksheet.h>

namespace velmora {

namespace {

// An item whose caption is `text` in the user's language, whichever it is.
TMenuItem Entry(TShownText text, std::string shortCut, std::function<void()> action) {
    TMenuItem item;
    item.Text = text;
    item.ShortCut = std::move(shortCut);
    item.OnClick = [action = std::move(action)](TObject*) { action(); };
    return item;
}

} // namespace

std::string SumWords(TSumKind kind) {
    return Translated(SumKindRow(kind).words);
}

PictureMenu::PictureMenu(PictureWindow& window, std::function<void()> present,
                         std::function<void()> play, PictureSound& sound,
                         std::function<void(TColorProfile)> colors, std::function<void()> keys,
                         TaskPanel& task)
    : window_(window), menu_(window.Image()), task_(task) {
    // Whoever has never met a context menu learns, where the pointer rests
    // or the screen reader stops, how this one opens.
    const auto hint = [&image = window.Image()] {
        image.SetHint(Translate("PictureMenu", "Nabídka: pravé tlačítko myši nebo Shift+F10"));
    };
    // Set once now, then again at each change of language. The closure holds the image by
    // reference, so the image must outlive the subscription in language_.
    hint();
    language_ = LanguageChanged().Subscribe(hint);
    // The sums have to come first and in the order of their enum values: an item's index is
    // compared directly with the sum shown, and every index below kSumItems counts as a sum when a
    // task withholds them.
    for (const TSumKindRow& row : kSumKinds) {
        TMenuItem item = Entry(row.caption, "", [this, kind = row.kind] { ChooseSum(kind); });
        item.RadioGroup = 1;
        item.Checked = row.kind == window_.Shown().sum;
        menu_.Add(std::move(item));
    }
    menu_.AddSeparator();
    TMenuItem companion = Entry(Translatable("PictureMenu", "Čísla a &graf dráhy"), "",
                                [this] { ToggleCompanion(); });
    companion.Checkable = true;
    companionItem_ = menu_.Add(std::move(companion));
    menu_.Add(Entry(Translatable("PictureMenu", "&Prezentace"), "F11", std::move(present)));
    playItem_ = menu_.Add(Entry(Translatable("PictureMenu", "Přeh&rát"), "", std::move(play)));
    TMenuItem heard =
        Entry(Translatable("PictureMenu", "&Zvuk"), "", [this, &sound] { sound.Toggle(Shown()); });
    heard.Checkable = true;
    soundItem_ = menu_.Add(std::move(heard));
    menu_.AddSeparator();
    for (const TColorProfileRow& row : kColorProfiles) {
        TMenuItem item =
            Entry(row.caption, "", [colors, profile = row.profile] { colors(profile); });
        item.RadioGroup = 2;
        item.Checked = row.profile == PictureProfile();
        const int index = menu_.Add(std::move(item));
        // Keeps the index of the first profile only: if that one gets 9, the next, at 10, leaves
        // it at 9. A profile's value is later added to it, so the values must count from 0 in the
        // table's order.
        colorItems_ = colorItems_ < 0 ? index : colorItems_;
    }
    // Without these actions copyItem_ stays -1, which matches no index in ApplyTask.
    if (PictureActionsAvailable()) {
        menu_.AddSeparator();
        TMenuItem copy =
            Entry(Translatable("PictureMenu", "&Kopírovat obrázek"), "Ctrl+C", [this] { Copy(); });
        // The reason doubles as the switch: an empty one means the picture can be copied.
        copy.Description = CopyPictureUnavailable();
        copy.Enabled = copy.Description.empty();
        copyItem_ = menu_.Add(std::move(copy));
        if (LinkCopyAvailable()) {
            menu_.Add(Entry(Translatable("PictureMenu", "Kopírovat &odkaz"), "",
                            [this] { CopyLink(PictureLinkQuery(Shown())); }));
        }
        menu_.Add(
            Entry(Translatable("PictureMenu", "&Uložit obrázek…"), "Ctrl+S", [this] { Save(); }));
        menu_.Add(Entry(Translatable("PictureMenu", "&Tisk…"), "Ctrl+P", [this] { Print(); }));
    }
    // The task after the picture's own items, where none of them moves.
    menu_.AddSeparator();
    taskItem_ = menu_.Add(Entry(Translatable("PictureMenu", "&Úloha"), "", [this] {
        // A running task is brought forward rather than started over.
        if (task_.Running()) {
            task_.Raise();
        } else {
            task_.StartDrawn();
        }
    }));
    menu_.AddSeparator();
    menu_.Add(Entry(Translatable("PictureMenu", "Kláv&esy"), "F1", std::move(keys)));
    AddLanguages();
    // The companion may have been closed by its own close button, the other
    // window's menu may have turned the sound on or off or chosen the
    // colours, and a link may have chosen the kind of sum or the colours.
    // Whether the sound can be played is asked only now, as the asking loads
    // the desktop's sound libraries.
    menu_.OnPopup = [this, &sound](TObject*) {
        // Has to precede ApplyTask, which reads it; until the first opening it is empty and the
        // sound's item counts as available.
        soundUnavailable_ = sound.Unavailable();
        ApplyTask();
        menu_.SetChecked(companionItem_, CompanionShown());
        menu_.SetChecked(soundItem_, sound.On());
        for (int k = 0; k < kSumItems; ++k) {
            menu_.SetChecked(k, k == static_cast<int>(window_.Shown().sum));
        }
        for (const TColorProfileRow& row : kColorProfiles) {
            menu_.SetChecked(colorItems_ + row.profile, row.profile == PictureProfile());
        }
        CheckLanguage();
    };
    taskChanged_ = SubscribeWithheld([this](bool) { ApplyTask(); });
}

void PictureMenu::ApplyTask() {
    const bool locked = task_.Locked();
    const bool sums = task_.SumWithheld();
    for (int k = 0; k < menu_.Count(); ++k) {
        // The task's own item is left alone even under a locked task, since it is a way back to
        // the running panel.
        if (menu_.Item(k).Separator || k == taskItem_) {
            continue;
        }
        // The first reason found wins: an item that cannot work here says so even during a locked
        // task. With the sums withheld but no lock, only indexes 0 to kSumItems - 1 are told to
        // wait.
        std::string why = k == soundItem_  ? soundUnavailable_
                          : k == copyItem_ ? CopyPictureUnavailable()
                                           : std::string();
        if (why.empty() && locked) {
            why = Translate("PictureMenu", "Během úlohy nelze.");
        } else if (why.empty() && sums && k < kSumItems) {
            why = Translate("PictureMenu", "Počká na odpověď.");
        }
        menu_.SetEnabled(k, why.empty(), why);
    }
}

// Each language by its own name, which its translation gives as that of
// Czech: a new language's file brings its name along.
void PictureMenu::AddLanguages() {
    static constexpr TShownText kOwnName = Translatable("Language", "Čeština");
    menu_.AddSeparator(Translatable("PictureMenu", "Jazyk"));
    for (const std::string& language : AvailableLanguages()) {
        TMenuItem item;
        // A fixed Caption, not the Text the other items use: the name stays in its own language
        // whichever one is shown.
        item.Caption = TranslatedIn(language, kOwnName);
        item.RadioGroup = 3;
        item.OnClick = [language](TObject*) { ShowLanguage(language); };
        const int index = menu_.Add(std::move(item));
        // The index is kept beside its language because it varies with the items added before it,
        // such as the link's.
        languageItems_.emplace_back(index, language);
    }
    CheckLanguage();
}

void PictureMenu::CheckLanguage() {
    for (const auto& [index, language] : languageItems_) {
        menu_.SetChecked(index, language == ShownLanguage());
    }
}

PictureState PictureMenu::Shown() const {
    const TShownPicture shown = window_.Shown();
    // The formula's kind shrinks to whether there is one; the presentation flag keeps its default.
    PictureState state{shown.graph, shown.n, shown.sum, shown.formula != sfNone};
    state.colors = PictureProfile();
    return state;
}

void PictureMenu::ChooseSum(TSumKind kind) {
    window_.SetSum(kind);
}

void PictureMenu::ToggleCompanion() {
    const TShownPicture shown = window_.Shown();
    // Whether the companion is shown is asked for both windows together, so this also closes one
    // opened from the other window's menu.
    ShowCompanion(!CompanionShown(), window_.Form(), shown.graph, shown.n, shown.sum);
}

std::string PictureMenu::Svg() const {
    return SvgDocument(window_.Image().Recording(), 1);
}

std::string PictureMenu::Caption() const {
    const TShownPicture shown = window_.Shown();
    return "Velmora – " + PictureName(shown.graph) + ", n = " + std::to_string(shown.n) + ", " +
           SumWords(shown.sum);
}

std::string PictureMenu::SuggestedName() const {
    return std::string(window_.Graph() == gkFromRest ? "velmora-" : "velmora-v1-") +
           std::to_string(window_.Shown().n) + ".png";
}

void PictureMenu::Copy() {
    CopyPicture(*window_.Image().Picture(), Svg());
}

void PictureMenu::Save() {
    SavePicture(window_.Form(), *window_.Image().Picture(), Svg(), SuggestedName());
}

void PictureMenu::Print() {
    PrintPicture(window_.Form(), Svg(), Caption());
}

} // namespace velmora
