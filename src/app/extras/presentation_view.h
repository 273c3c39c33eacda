// The presentation view of a window's picture, for a class: F11 or the
// picture menu's "Prezentace" shows the picture alone on the whole screen
// with its step count under it. The keys a presenter's remote sends change
// the steps (Right, +, PageDown up; Left, -, PageUp down), F or Enter shows or
// hides the formula, P or Space plays the steps or pauses them (any other
// key ends a run), Esc or F11 leaves.
#pragma once

#include "graph.h"
#include "picture_hook.h"
#include "step_player.h"

#include <controls.h>
#include <form.h>
#include <functional>
#include <presentation.h>
#include <string>

namespace velmora {

class PresentationView {
public:
    // What the view works on in one window.
    struct Window {
        TImage& image;
        TScrollBar& steps;
        TButton& formula;
        std::function<void()> redraw; // the picture anew, without the formula
    };

    PresentationView(Window main, Window second, StepPlayer& player);
    ~PresentationView();
    PresentationView(const PresentationView&) = delete;
    PresentationView& operator=(const PresentationView&) = delete;

    // Shows, or leaves if shown, the view of the window that shows `graph`.
    void Toggle(TGraphKind graph);
    // Keeps the view up to date with a picture a window has shown.
    void Follow(const TShownPicture& picture);

private:
    Window& Of(TGraphKind graph) { return graph == gkFromRest ? main_ : second_; }
    TShownFormula& FormulaOf(TGraphKind graph) {
        return graph == gkFromRest ? mainFormula_ : secondFormula_;
    }
    void Key(TPresentationKey key);

    Window main_;
    Window second_;
    StepPlayer& player_;
    TGraphKind graph_ = gkFromRest; // the window whose picture is shown
    TShownFormula mainFormula_ = sfNone;
    TShownFormula secondFormula_ = sfNone;
};

// The line under the picture: its step count.
std::string PresentationCaption(std::int32_t n);

} // namespace velmora
