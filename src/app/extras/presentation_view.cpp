#include "presentation_view.h"

#include <algorithm>
#include <presentation.h>
#include <utility>

namespace velmora {

std::string PresentationCaption(std::int32_t n) {
    return "n = " + std::to_string(n);
}

PresentationView::PresentationView(Window main, Window second)
    : main_(std::move(main)), second_(std::move(second)) {}

// The view shows one of these pictures: it must not outlive them.
PresentationView::~PresentationView() {
    TPresentation::Close();
}

void PresentationView::Toggle(TGraphKind graph) {
    if (TPresentation::Shown()) {
        TPresentation::Close();
        return;
    }
    graph_ = graph;
    Window& window = Of(graph);
    TPresentation::Show(window.image, PresentationCaption(window.steps.Position()),
                        [this](const std::string& key) { Key(key); });
}

void PresentationView::Follow(const TShownPicture& picture) {
    FormulaOf(picture.graph) = picture.formula;
    if (picture.graph == graph_) {
        TPresentation::Update(PresentationCaption(picture.n));
    }
}

void PresentationView::Key(const std::string& key) {
    Window& window = Of(graph_);
    TScrollBar& steps = window.steps;
    if (key == "ArrowRight" || key == "+" || key == "PageDown") {
        steps.SetPosition(std::min(steps.Position() + 1, steps.Max()));
    } else if (key == "ArrowLeft" || key == "-" || key == "PageUp") {
        steps.SetPosition(std::max(steps.Position() - 1, steps.Min()));
    } else if (key == "f" || key == "Enter") {
        if (FormulaOf(graph_) == sfNone) {
            window.formula.Click();
        } else {
            window.redraw();
        }
    } else if (key == "Escape" || key == "F11") {
        TPresentation::Close();
    }
}

} // namespace velmora
