// The lesson's extras on the two windows: each picture's menu, the
// companion window, the player, the sound, the colours, the presentation
// view and the list of keys, each following the pictures the windows show by
// its own subscription. The windows know nothing of them: the menus are
// attached to their pictures from outside, and the end of the second
// window's showing tells them that the main window's picture is the one in
// use again.
#pragma once

#include "Unit2.h"
#include "Unit3.h"
#include "graph.h"
#include "keys_dialog.h"
#include "picture_menu.h"
#include "picture_sound.h"
#include "picture_window.h"
#include "presentation_view.h"
#include "step_player.h"
#include "task_panel.h"

#include <announcement.h>
#include <memory>
#include <optional>
#include <picture_state.h>
#include <string>
#include <string_view>

namespace velmora {

class LessonExtras {
public:
    // Made once both windows exist; it must end before they do.
    LessonExtras(TForm2& form2, TForm3& form3);
    ~LessonExtras();
    LessonExtras(const LessonExtras&) = delete;
    LessonExtras& operator=(const LessonExtras&) = delete;

    // The menu of the window that shows `graph`.
    PictureMenu& PictureMenuOf(TGraphKind graph);
    StepPlayer& Player() { return player_; }
    PictureSound& Sound() { return sound_; }
    TaskPanel& Task() { return task_; }

    // Shows the picture `state` asks for, as a user would: the second window
    // opened by its button, then the kind of sum, the steps, the formula
    // and the presentation view. Made at the start, from the command line or
    // the page's link.
    void ShowPicture(const PictureState& state);

    // Shows the picture the page's address links to (its query and
    // fragment); returns the page's line about the parts it ignored, in the
    // user's language, empty where there were none.
    std::string OpenLink(std::string_view query, std::string_view fragment);

    // Every picture drawn anew in `colors`: both windows, and with them the
    // companion's graph and the presentation view, which follow them.
    void ChooseColors(TColorProfile colors);
    // Poses a task's questions, as --task and a link's task= ask, each
    // showing its own picture in place of one asked for; none, nothing.
    void StartTask(std::vector<TQuestion> questions, bool lock);

private:
    void Apply(PictureWindow& window, const PictureState& state);
    // A question's picture, in its window: the second window is opened or
    // left as a user would.
    void ShowQuestion(const PictureState& state);
    void SecondActivated();
    void ShowKeys(PictureMenu& menu);

    TForm2& form2_;
    TForm3& form3_;
    PictureWindow main_;
    PictureWindow second_;
    StepPlayer player_;
    PictureSound sound_;
    PresentationView presentation_;
    TaskPanel task_;
    PictureMenu menu2_;
    PictureMenu menu3_;
    std::unique_ptr<TKeysDialog> keys_;
    std::optional<PictureState> secondPicture_; // to show once it is shown next
    TSubscription secondActivated_;
    TSubscription secondHidden_;
    TSubscription languageChanged_; // the windows' own words follow it
};

} // namespace velmora
