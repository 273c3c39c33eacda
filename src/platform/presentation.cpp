#include "presentation.h"

#include "backend.h"

namespace velmora {
namespace {

struct ShownView {
    TImage* image = nullptr;
    TPresentation::TKeyEvent onKey;
};

ShownView& View() {
    static ShownView view;
    return view;
}

} // namespace

void TPresentation::Show(TImage& image, const std::string& caption, TKeyEvent onKey) {
    View() = {&image, std::move(onKey)};
    backend::ShowPresentation(image, caption);
}

void TPresentation::Update(const std::string& caption) {
    if (Shown()) {
        backend::UpdatePresentation(caption);
    }
}

void TPresentation::Close() {
    if (Shown()) {
        View() = {};
        backend::ClosePresentation();
    }
}

bool TPresentation::Shown() {
    return View().image != nullptr;
}

TImage* TPresentation::Image() {
    return View().image;
}

void TPresentation::KeyPressed(const std::string& key) {
    // The handler may close the view, which drops it: call a copy.
    if (const TKeyEvent onKey = View().onKey) {
        onKey(key);
    }
}

void TPresentation::Closed() {
    View() = {};
}

} // namespace velmora
