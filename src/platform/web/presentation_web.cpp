// The presentation view in a browser, made in the page: the picture alone,
// in the browser's full screen where it lets the page have it, painted when
// the page asks (events_web.cpp).
#include "backend.h"
#include "bridge.h"
#include "presentation.h"

namespace velmora {

void backend::ShowPresentation(const TImage&, const std::string& caption) {
    page::ShowPresentation(caption.c_str());
    backend::PresentationPlaying(TPresentation::Playing());
}

void backend::PresentationPlaying(bool playing) {
    const TPlayButton button = PlayButtonFor(playing);
    page::PresentationPlaying(button.sign.c_str(), button.name.c_str());
}

void backend::UpdatePresentation(const std::string& caption) {
    page::PresentationCaption(caption.c_str());
}

void backend::ClosePresentation() {
    page::ClosePresentation();
}

} // namespace velmora
