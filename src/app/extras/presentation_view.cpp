/*
 * Shows one window's picture on the whole screen and turns the view's keys into changes of that
 * window. A key changes the window's count or formula, the window reports its new picture, and the
 * subscription brings the caption up to date, so the key handling never writes the caption itself.
 * graph_ says which window the keys and the caption belong to.
 */
#include "presentation_view.h"

#include <algorithm>
#include <presentation.h>
#include <translate.h>

namespace velmora {

std::string PresentationKeyWords(TPresentationKey key) {
    switch (key) {
    case TPresentationKey::Right:
    case TPresentationKey::Plus:
    case TPresentationKey::PageDown:
        return Translate("KeysDialog", "o schod víc");
    case TPresentationKey::Left:
    case TPresentationKey::Minus:
    case TPresentationKey::PageUp:
        return Translate("KeysDialog", "o schod méně");
    case TPresentationKey::F:
    case TPresentationKey::Enter:
        return Translate("KeysDialog", "vzorec zapne a nechá při změnách schodů, nebo vypne");
    case TPresentationKey::Play:
        return Translate("KeysDialog", "přehraje schody, pozastaví je nebo v nich pokračuje");
    case TPresentationKey::Escape:
    case TPresentationKey::F11:
        return Translate("KeysDialog", "ukončí prezentaci");
    }
    // Reached only by a value that is none of the keys above.
    return {};
}

std::string PresentationCaption(std::int32_t n) {
    return "n = " + std::to_string(n);
}

PresentationView::PresentationView(PictureWindow& main, PictureWindow& second, StepPlayer& player)
    : main_(main), second_(second), player_(player),
      pictures_(SubscribePictures([this](const TShownPicture& picture) { Follow(picture); })) {}

// The view shows one of these pictures: it must not outlive them.
PresentationView::~PresentationView() {
    TPresentation::Close();
}

void PresentationView::Toggle(TGraphKind graph) {
    // An open view is closed whichever graph is asked for: a call for the other window leaves the
    // view and does not switch it.
    if (TPresentation::Shown()) {
        TPresentation::Close();
        return;
    }
    // Set before the view is shown, as both the key handler and Follow read it.
    graph_ = graph;
    formulaKept_ = false;
    PictureWindow& window = Of(graph);
    TPresentation::Show(window.Image(), PresentationCaption(window.Steps().Position()),
                        [this](TPresentationKey key) { Key(key); });
}

void PresentationView::Follow(const TShownPicture& picture) {
    if (picture.graph == graph_) {
        TPresentation::Update(PresentationCaption(picture.n));
    }
}

void PresentationView::Key(TPresentationKey key) {
    // Handled before the Stop below: a run stopped first could not be paused, and Toggle would
    // start a new one instead.
    if (key == TPresentationKey::Play) {
        player_.Toggle(graph_);
        return;
    }
    player_.Stop();
    PictureWindow& window = Of(graph_);
    const TScrollBar& steps = window.Steps();
    switch (key) {
    case TPresentationKey::Right:
    case TPresentationKey::Plus:
    case TPresentationKey::PageDown:
        // The count stays within the scroll bar's range: at a Max of 50, a step up from 50 gives
        // min(51, 50) = 50.
        window.SetCount(std::min(steps.Position() + 1, steps.Max()));
        KeepFormula(window);
        break;
    case TPresentationKey::Left:
    case TPresentationKey::Minus:
    case TPresentationKey::PageUp:
        window.SetCount(std::max(steps.Position() - 1, steps.Min()));
        KeepFormula(window);
        break;
    case TPresentationKey::F:
    case TPresentationKey::Enter:
        // With no formula shown, this turns it on and keeps it; with one shown, it turns it off
        // and stops keeping it.
        formulaKept_ = window.Shown().formula == sfNone;
        window.SetFormula(formulaKept_);
        break;
    case TPresentationKey::Escape:
    case TPresentationKey::F11:
        TPresentation::Close();
        break;
    case TPresentationKey::Play:
        // Already dealt with above; the case only completes the switch.
        break;
    }
}

// A class watching the steps grow keeps the formula the presenter asked for;
// the window itself hides it at a new count, as it always does.
void PresentationView::KeepFormula(PictureWindow& window) {
    if (formulaKept_ && window.Shown().formula == sfNone) {
        window.SetFormula(true);
    }
}

} // namespace velmora
