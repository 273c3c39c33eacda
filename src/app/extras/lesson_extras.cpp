#include "lesson_extras.h"

#include "companion.h"
#include "lesson_translate.h"

#include <functional>
#include <picture_link.h>
#include <translate.h>
#include <utility>

namespace velmora {

namespace {

// A new kind of sum shows in the whole picture drawn anew.
template <typename Form> std::function<void()> Redraw(Form& form) {
    return [&form] {
        form.kresba();
        form.kresba2();
    };
}

template <typename Form> PresentationView::Window Presented(Form& form) {
    return {*form.Image1, *form.ScrollBar1, *form.Button1, Redraw(form)};
}

// The kind of sum drawn at once, where the step count may stay as it is.
template <typename Form> void Apply(Form& form, TSumKind& sum, const PictureState& state) {
    sum = state.sum;
    Redraw(form)();
    form.ScrollBar1->SetPosition(state.n);
    if (state.formula) {
        form.Button1->Click();
    }
}

template <typename Form> StepPlayer::Window Played(Form& form) {
    return {*form.Image1, *form.ScrollBar1};
}

} // namespace

LessonExtras::LessonExtras(TForm2& form2, TForm3& form3)
    : form2_(form2), form3_(form3), player_(Played(form2), Played(form3)),
      presentation_(Presented(form2), Presented(form3), player_),
      menu2_(
          form2, *form2.Image1, gkFromRest, Unit2::n, Unit2::sum, Redraw(form2),
          [this] { presentation_.Toggle(gkFromRest); }, [this] { player_.Toggle(gkFromRest); },
          sound_),
      menu3_(
          form3, *form3.Image1, gkInitialVelocity, Unit3::n, Unit3::sum, Redraw(form3),
          [this] { presentation_.Toggle(gkInitialVelocity); },
          [this] { player_.Toggle(gkInitialVelocity); }, sound_) {
    // Choosing any other item of a picture's menu ends a run.
    for (PictureMenu* menu : {&menu2_, &menu3_}) {
        menu->Menu().OnChoose = [this, menu](int index) {
            if (index != menu->PlayItem()) {
                player_.Stop();
            }
        };
    }
    // The companion shows the lesson's texts, in the language of the windows.
    lesson::SetTranslator(&Translate);
    SetOnPictureShown([this](const TShownPicture& picture) { Follow(picture); });
    // The main window, redrawn at one step before the second was shown, is
    // the one in use again.
    form3_.OnHide = [this](TObject*) { Follow({gkFromRest, Unit2::n, Unit2::sum, sfNone}); };
    activateSecond_ =
        std::exchange(form3_.OnActivate, [this](TObject* sender) { ActivateSecond(sender); });
}

LessonExtras::~LessonExtras() {
    form3_.OnHide = nullptr;
    form3_.OnActivate = std::move(activateSecond_);
    SetOnPictureShown(nullptr);
    lesson::SetTranslator(nullptr);
}

void LessonExtras::Follow(const TShownPicture& picture) {
    player_.Follow(picture);
    sound_.Follow(picture);
    CompanionFollow(picture.graph, picture.n, picture.sum);
    presentation_.Follow(picture);
    PictureMenuOf(picture.graph).Shown(picture.formula);
}

void LessonExtras::ShowPicture(const PictureState& state) {
    if (state.window == gkFromRest) {
        Apply(form2_, Unit2::sum, state);
        if (state.presentation) {
            presentation_.Toggle(gkFromRest);
        }
        return;
    }
    secondPicture_ = state;
    form2_.BitBtn2->Click();
}

// The second window starts at one step as it is shown: a picture asked for
// is set once its activation has run, which on the desktop is inside the
// modal showing.
void LessonExtras::ActivateSecond(TObject* sender) {
    if (activateSecond_) {
        activateSecond_(sender);
    }
    if (const std::optional<PictureState> state = std::exchange(secondPicture_, std::nullopt)) {
        Apply(form3_, Unit3::sum, *state);
        if (state->presentation) {
            presentation_.Toggle(gkInitialVelocity);
        }
    }
}

std::string LessonExtras::OpenLink(std::string_view query, std::string_view fragment) {
    const PictureLink link = ReadPictureLink(query, fragment);
    if (link.given) {
        ShowPicture(link.state);
    }
    if (link.ignored.empty()) {
        return {};
    }
    return Translate("LessonExtras", "Z odkazu neplatí:") + " " + IgnoredParts(link.ignored);
}

PictureMenu& LessonExtras::PictureMenuOf(TGraphKind graph) {
    return graph == gkFromRest ? menu2_ : menu3_;
}

} // namespace velmora
