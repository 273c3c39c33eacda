/*
 * Shows one window's picture through TPresentation and turns the presenter's keys into actions on
 * that window's own scroll bar and formula button. The resulting pictures come back through
 * Follow, which renews the caption. Follow also notes the formula of both windows, whether or not
 * the view is open, so that the formula key knows whether to show or hide it.
 */
#include "presentation_view.h"

#include <algorithm>
#include <presentation.h>
#include <utility>

namespace velmora {

std::string PresentationCaption(std::int32_t n) {
    return "n = " + std::to_string(n);
}

PresentationView::PresentationView(Window main, Window second, StepPlayer& player)
    : main_(std::move(main)), second_(std::move(second)), player_(player) {}

// The view shows one of these pictures: it must not outlive them.
PresentationView::~PresentationView() {
    TPresentation::Close();
}

void PresentationView::Toggle(TGraphKind graph) {
    if (TPresentation::Shown()) {
        TPresentation::Close();
        return;
    }
    // Key works on `graph_`, so it must be set before the view can send a key.
    graph_ = graph;
    Window& window = Of(graph);
    TPresentation::Show(window.image, PresentationCaption(window.steps.Position()),
                        [this](TPresentationKey key) { Key(key); });
}

void PresentationView::Follow(const TShownPicture& picture) {
    FormulaOf(picture.graph) = picture.formula;
    if (picture.graph == graph_) {
        TPresentation::Update(PresentationCaption(picture.n));
    }
}

void PresentationView::Key(TPresentationKey key) {
    if (key == TPresentationKey::Play) {
        player_.Toggle(graph_);
        return;
    }
    // The run ends before the key acts, so leaving the view with Esc or F11 ends it too.
    player_.Stop();
    Window& window = Of(graph_);
    TScrollBar& steps = window.steps;
    switch (key) {
    case TPresentationKey::Right:
    case TPresentationKey::Plus:
    case TPresentationKey::PageDown:
        // At the last step the smaller value is Max itself, so the count stays put; the lower end
        // is held the same way.
        steps.SetPosition(std::min(steps.Position() + 1, steps.Max()));
        break;
    case TPresentationKey::Left:
    case TPresentationKey::Minus:
    case TPresentationKey::PageUp:
        steps.SetPosition(std::max(steps.Position() - 1, steps.Min()));
        break;
    case TPresentationKey::F:
    case TPresentationKey::Enter:
        if (FormulaOf(graph_) == sfNone) {
            window.formula.Click();
        } else {
            // The redraw leaves the formula out, which is how it is hidden.
            window.redraw();
        }
        break;
    case TPresentationKey::Escape:
    case TPresentationKey::F11:
        TPresentation::Close();
        break;
    case TPresentationKey::Play:
        break;
    }
}

} // namespace velmora
