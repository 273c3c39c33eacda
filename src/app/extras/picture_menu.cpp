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

TMenuItem Entry(std::string caption, std::string shortCut, std::function<void()> action) {
    TMenuItem item;
    item.Caption = std::move(caption);
    item.ShortCut = std::move(shortCut);
    item.OnClick = [action = std::move(action)](TObject*) { action(); };
    return item;
}

} // namespace

std::string SumWords(TSumKind kind) {
    return Translated(SumKindRow(kind).words);
}

PictureMenu::PictureMenu(PictureWindow& window, std::function<void()> present,
                         std::function<void()> play, PictureSound& sound, TaskPanel& task)
    : window_(window), menu_(window.Image()), task_(task) {
    for (const TSumKindRow& row : kSumKinds) {
        TMenuItem item =
            Entry(Translated(row.caption), "", [this, kind = row.kind] { ChooseSum(kind); });
        item.RadioGroup = 1;
        item.Checked = row.kind == window_.Shown().sum;
        menu_.Add(std::move(item));
    }
    menu_.AddSeparator();
    TMenuItem companion =
        Entry(Translate("PictureMenu", "Čísla a &graf dráhy"), "", [this] { ToggleCompanion(); });
    companion.Checkable = true;
    companionItem_ = menu_.Add(std::move(companion));
    menu_.Add(Entry(Translate("PictureMenu", "&Prezentace"), "F11", std::move(present)));
    playItem_ = menu_.Add(Entry(Translate("PictureMenu", "Přeh&rát"), "", std::move(play)));
    TMenuItem heard =
        Entry(Translate("PictureMenu", "&Zvuk"), "", [this, &sound] { sound.Toggle(Shown()); });
    heard.Checkable = true;
    soundItem_ = menu_.Add(std::move(heard));
    if (PictureActionsAvailable()) {
        menu_.AddSeparator();
        TMenuItem copy =
            Entry(Translate("PictureMenu", "&Kopírovat obrázek"), "Ctrl+C", [this] { Copy(); });
        copy.Description = CopyPictureUnavailable();
        copy.Enabled = copy.Description.empty();
        copyItem_ = menu_.Add(std::move(copy));
        if (LinkCopyAvailable()) {
            menu_.Add(Entry(Translate("PictureMenu", "Kopírovat &odkaz"), "",
                            [this] { CopyLink(PictureLinkQuery(Shown())); }));
        }
        menu_.Add(
            Entry(Translate("PictureMenu", "&Uložit obrázek…"), "Ctrl+S", [this] { Save(); }));
        menu_.Add(Entry(Translate("PictureMenu", "&Tisk…"), "Ctrl+P", [this] { Print(); }));
    }
    // The task last, where no item before it moves.
    menu_.AddSeparator();
    taskItem_ = menu_.Add(Entry(Translate("PictureMenu", "Ú&loha"), "", [this] {
        if (task_.Running()) {
            task_.Raise();
        } else {
            task_.StartDrawn();
        }
    }));
    // The companion may have been closed by its own close button, the other
    // window's menu may have turned the sound on or off, and a link may have
    // chosen the kind of sum. Whether the sound can be played is asked only
    // now, as the asking loads the desktop's sound libraries.
    menu_.OnPopup = [this, &sound](TObject*) {
        soundUnavailable_ = sound.Unavailable();
        ApplyTask();
        menu_.SetChecked(companionItem_, CompanionShown());
        menu_.SetChecked(soundItem_, sound.On());
        for (int k = 0; k < kSumItems; ++k) {
            menu_.SetChecked(k, k == static_cast<int>(window_.Shown().sum));
        }
    };
    taskChanged_ = SubscribeWithheld([this](bool) { ApplyTask(); });
}

void PictureMenu::ApplyTask() {
    const bool locked = task_.Locked();
    const bool sums = task_.SumWithheld();
    for (int k = 0; k < menu_.Count(); ++k) {
        if (menu_.Item(k).Separator || k == taskItem_) {
            continue;
        }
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

PictureState PictureMenu::Shown() const {
    const TShownPicture shown = window_.Shown();
    return {shown.graph, shown.n, shown.sum, shown.formula != sfNone};
}

void PictureMenu::ChooseSum(TSumKind kind) {
    window_.SetSum(kind);
}

void PictureMenu::ToggleCompanion() {
    const TShownPicture shown = window_.Shown();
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
