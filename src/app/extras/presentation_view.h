// The presentation view of a window's picture, for a class: F11 or the
// picture menu's "Prezentace" shows the picture alone on the whole screen
// with its step count under it. The keys a presenter's remote sends change
// the steps (Right, +, PageDown up; Left, -, PageUp down), F or Enter shows or
// hides the formula (kept on while the steps change, until F again), P or Space plays the steps or
// pauses them (any other key ends a run), Esc or F11 leaves.
#pragma once

#include "graph.h"
#include "picture_shown.h"
#include "picture_window.h"
#include "step_player.h"

#include <announcement.h>
#include <presentation.h>
#include <string>

namespace velmora {

// What a key of the view does, in the user's language, for the list of keys.
std::string PresentationKeyWords(TPresentationKey key);

class PresentationView {
public:
    // The windows and the player must outlive the view.
    PresentationView(PictureWindow& main, PictureWindow& second, StepPlayer& player);
    ~PresentationView();
    PresentationView(const PresentationView&) = delete;
    PresentationView& operator=(const PresentationView&) = delete;

    // Shows, or leaves if shown, the view of the window that shows `graph`.
    void Toggle(TGraphKind graph);

private:
    PictureWindow& Of(TGraphKind graph) { return graph == gkFromRest ? main_ : second_; }
    // Keeps the view up to date with a picture a window has shown.
    void Follow(const TShownPicture& picture);
    void Key(TPresentationKey key);
    void KeepFormula(PictureWindow& window);

    PictureWindow& main_;
    PictureWindow& second_;
    StepPlayer& player_;
    TGraphKind graph_ = gkFromRest; // the window whose picture is shown
    bool formulaKept_ = false;      // F turned the formula on: it stays through the steps' changes
    TSubscription pictures_;
};

// The line under the picture: its step count.
std::string PresentationCaption(std::int32_t n);

} // namespace velmora
