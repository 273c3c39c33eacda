// The presentation view in a browser, made in the page: the picture alone,
// in the browser's full screen where it lets the page have it, painted when
// the page asks (events_web.cpp).
#include "backend.h"
#include "bridge.h"
#include "presentation.h"

#include <memory>

namespace velmora {
namespace {

// The page's play button shows the sign and the name the presentation's
// rule gives.
void ShowPlaying(bool playing) {
    const TPlayButton button = PlayButtonFor(playing);
    page::PresentationPlaying(button.sign.c_str(), button.name.c_str());
}

class WebPresentationPeer final : public backend::PresentationPeer {
public:
    void Show(const TImage&, const std::string& caption) override {
        page::ShowPresentation(caption.c_str());
        ShowPlaying(TPresentation::Playing());
    }
    void Update(const std::string& caption) override { page::PresentationCaption(caption.c_str()); }
    void SetPlaying(bool playing) override { ShowPlaying(playing); }
    void Close() override { page::ClosePresentation(); }
};

} // namespace

std::unique_ptr<backend::PresentationPeer> backend::MakePresentationPeer() {
    return std::make_unique<WebPresentationPeer>();
}

} // namespace velmora
