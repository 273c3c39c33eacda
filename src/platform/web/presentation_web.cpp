// The presentation view in a browser, made in the page: the picture alone,
// in the browser's full screen where it lets the page have it, painted when
// the page asks (events_web.cpp).
#include "backend.h"
#include "bridge.h"
#include "presentation.h"

#include <memory>

namespace velmora {
namespace {

class WebPresentationPeer final : public backend::PresentationPeer {
public:
    void Show(const TImage&, const std::string& caption) override {
        page::ShowPresentation(caption.c_str());
        page::PresentationPlaying(TPresentation::Playing() ? 1 : 0);
    }
    void Update(const std::string& caption) override { page::PresentationCaption(caption.c_str()); }
    void SetPlaying(bool playing) override { page::PresentationPlaying(playing ? 1 : 0); }
    void Close() override { page::ClosePresentation(); }
};

} // namespace

std::unique_ptr<backend::PresentationPeer> backend::MakePresentationPeer() {
    return std::make_unique<WebPresentationPeer>();
}

} // namespace velmora
