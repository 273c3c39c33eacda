#include "lesson_extras.h"

#include "companion_form.h"
#include "lesson_translate.h"
#include "picture_shown.h"

#include <application.h>
#include <memory>
#include <picture_link.h>
#include <translate.h>
#include <utility>

namespace velmora {

LessonExtras::LessonExtras(TForm2& form2, TForm3& form3)
    : form2_(form2), form3_(form3), main_(form2), second_(form3), player_(main_, second_),
      presentation_(main_, second_, player_),
      task_(main_, second_, [this](const PictureState& state) { ShowQuestion(state); }),
      menu2_(
          main_, [this] { presentation_.Toggle(gkFromRest); },
          [this] { player_.Toggle(gkFromRest); }, sound_,
          [this](TColorProfile colors) { ChooseColors(colors); }, [this] { ShowKeys(menu2_); },
          task_),
      menu3_(
          second_, [this] { presentation_.Toggle(gkInitialVelocity); },
          [this] { player_.Toggle(gkInitialVelocity); }, sound_,
          [this](TColorProfile colors) { ChooseColors(colors); }, [this] { ShowKeys(menu3_); },
          task_) {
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
    secondActivated_ = form3.Activated.Subscribe([this](TForm&) { SecondActivated(); });
    // The main window, redrawn at one step before the second was shown, is
    // the one in use again.
    secondHidden_ = form3.Hidden.Subscribe([this](TForm&) { PictureShown(main_.Shown()); });
    languageChanged_ = LanguageChanged().Subscribe([this] {
        main_.Reword();
        second_.Reword();
    });
}

LessonExtras::~LessonExtras() {
    lesson::SetTranslator(nullptr);
}

// The kind of sum drawn at once, where the step count may stay as it is.
void LessonExtras::Apply(PictureWindow& window, const PictureState& state) {
    window.SetSum(state.sum);
    window.SetCount(state.n);
    if (state.formula) {
        window.SetFormula(true);
    }
    if (state.presentation) {
        presentation_.Toggle(window.Graph());
    }
}

void LessonExtras::ShowPicture(const PictureState& state) {
    if (state.colors != PictureProfile()) {
        ChooseColors(state.colors);
    }
    if (state.window == gkFromRest) {
        Apply(main_, state);
        return;
    }
    secondPicture_ = state;
    form2_.BitBtn2->Click();
}

// The second window starts at one step as it is shown: a picture asked for
// is set once its activation has run, which on the desktop is inside the
// modal showing.
void LessonExtras::SecondActivated() {
    if (const std::optional<PictureState> state = std::exchange(secondPicture_, std::nullopt)) {
        Apply(second_, *state);
        // A question's window opened: the panel keeps the keyboard.
        if (task_.Running()) {
            task_.Raise();
        }
    }
}

void LessonExtras::ShowQuestion(const PictureState& state) {
    if (state.window == gkFromRest) {
        if (form3_.Visible()) {
            form3_.Close();
        }
        Apply(main_, state);
    } else if (form3_.Visible()) {
        Apply(second_, state);
    } else {
        ShowPicture(state);
    }
}

void LessonExtras::StartTask(std::vector<TQuestion> questions, bool lock) {
    if (!questions.empty()) {
        task_.Start(std::move(questions), lock);
    }
}

std::string LessonExtras::OpenLink(std::string_view query, std::string_view fragment) {
    PictureLink link = ReadPictureLink(query, fragment);
    // A task shows its questions' pictures; without one, the picture linked.
    if (!link.task.empty()) {
        StartTask(std::move(link.task), link.lock);
    } else if (link.given) {
        ShowPicture(link.state);
    }
    if (link.ignored.empty()) {
        return {};
    }
    return Translate("LessonExtras", "Z odkazu neplatí:") + " " + IgnoredParts(link.ignored);
}

// The second window is drawn last while it shows, as the window in use.
void LessonExtras::ChooseColors(TColorProfile colors) {
    SetPictureProfile(colors);
    Application->SetChromeColors(ColorProfileRow(colors).word);
    main_.Repaint();
    if (second_.Form().Visible()) {
        second_.Repaint();
    }
    // The same pictures again change nothing the companion follows.
    if (TCompanionForm* companion = CompanionWindow()) {
        companion->Follow(companion->Graph(), companion->Steps(), companion->Sum());
    }
}

// Made at its first showing: most lessons never ask for it.
void LessonExtras::ShowKeys(PictureMenu& menu) {
    if (!keys_) {
        keys_ = std::make_unique<TKeysDialog>();
    }
    if (!keys_->Visible()) {
        keys_->ShowFor(menu.Menu());
    }
}

PictureMenu& LessonExtras::PictureMenuOf(TGraphKind graph) {
    return graph == gkFromRest ? menu2_ : menu3_;
}

} // namespace velmora
