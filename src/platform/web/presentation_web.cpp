// The presentation view in a browser, made in the page: the picture alone,
// in the browser's full screen where it lets the page have it, painted when
// the page asks (events_web.cpp).
#include "backend.h"
#include "bridge.h"
#include "presentation.h"

namespace velmora {

void backend::ShowPresentation(const TImage&, const std::string& caption) {
    page::ShowPresentation(caption.c_str());
    page::PresentationPlaying(TPresentation::Playing() ? 1 : 0);
}

void backend::PresentationPlaying(bool playing) {
    page::PresentationPlaying(playing ? 1 : 0);
}

void backend::UpdatePresentation(const std::string& caption) {
    page::PresentationCaption(caption.c_str());
}

void backend::ClosePresentation() {
    page::ClosePresentation();
}

} // namespace velmora
