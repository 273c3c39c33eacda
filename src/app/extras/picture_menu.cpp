#include "picture_menu.h"

#include "companion.h"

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

PictureMenu::PictureMenu(TForm& form, TImage& image, TGraphKind graph, const std::int32_t& n,
                         TSumKind& sum, std::function<void()> redraw, std::function<void()> present,
                         std::function<void()> play, PictureSound& sound)
    : form_(form), image_(image), graph_(graph), n_(n), sum_(sum), redraw_(std::move(redraw)),
      menu_(image) {
    for (const TSumKindRow& row : kSumKinds) {
        TMenuItem item =
            Entry(Translated(row.caption), "", [this, kind = row.kind] { ChooseSum(kind); });
        item.RadioGroup = 1;
        item.Checked = row.kind == sum_;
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
    heard.Description = sound.Unavailable();
    heard.Enabled = heard.Description.empty();
    soundItem_ = menu_.Add(std::move(heard));
    if (PictureActionsAvailable()) {
        menu_.AddSeparator();
        TMenuItem copy =
            Entry(Translate("PictureMenu", "&Kopírovat obrázek"), "Ctrl+C", [this] { Copy(); });
        copy.Description = CopyPictureUnavailable();
        copy.Enabled = copy.Description.empty();
        menu_.Add(std::move(copy));
        if (LinkCopyAvailable()) {
            menu_.Add(Entry(Translate("PictureMenu", "Kopírovat &odkaz"), "",
                            [this] { CopyLink(PictureLinkQuery(Shown())); }));
        }
        menu_.Add(
            Entry(Translate("PictureMenu", "&Uložit obrázek…"), "Ctrl+S", [this] { Save(); }));
        menu_.Add(Entry(Translate("PictureMenu", "&Tisk…"), "Ctrl+P", [this] { Print(); }));
    }
    // The companion may have been closed by its own close button, the other
    // window's menu may have turned the sound on or off, and a link may have
    // chosen the kind of sum.
    menu_.OnPopup = [this, &sound](TObject*) {
        menu_.SetChecked(companionItem_, CompanionShown());
        menu_.SetChecked(soundItem_, sound.On());
        for (int k = 0; k < kSumItems; ++k) {
            menu_.SetChecked(k, k == static_cast<int>(sum_));
        }
    };
}

PictureState PictureMenu::Shown() const {
    return {graph_, n_, sum_, formula_ != sfNone};
}

void PictureMenu::ChooseSum(TSumKind kind) {
    sum_ = kind;
    redraw_();
}

void PictureMenu::ToggleCompanion() {
    ShowCompanion(!CompanionShown(), form_, graph_, n_, sum_);
}

std::string PictureMenu::Svg() const {
    return SvgDocument(image_.Recording(), 1);
}

std::string PictureMenu::Caption() const {
    return "Velmora – " + PictureName(graph_) + ", n = " + std::to_string(n_) + ", " +
           SumWords(sum_);
}

std::string PictureMenu::SuggestedName() const {
    return std::string(graph_ == gkFromRest ? "velmora-" : "velmora-v1-") + std::to_string(n_) +
           ".png";
}

void PictureMenu::Copy() {
    CopyPicture(*image_.Picture(), Svg());
}

void PictureMenu::Save() {
    SavePicture(form_, *image_.Picture(), Svg(), SuggestedName());
}

void PictureMenu::Print() {
    PrintPicture(form_, Svg(), Caption());
}

} // namespace velmora
