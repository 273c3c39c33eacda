// The lesson's extras on the two windows: each picture's menu and the
// companion window, which follow the picture a window shows. The windows
// know nothing of them: the menus are attached to their pictures from
// outside, the companion listens to picture_hook.h, and the end of the
// second window's showing brings the main window's picture back.
#pragma once

#include "Unit2.h"
#include "Unit3.h"
#include "graph.h"
#include "picture_hook.h"
#include "picture_menu.h"
#include "presentation_view.h"
#include "step_player.h"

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

private:
    void Follow(const TShownPicture& picture);

    TForm3& form3_;
    StepPlayer player_;
    PresentationView presentation_;
    PictureMenu menu2_;
    PictureMenu menu3_;
};

} // namespace velmora
