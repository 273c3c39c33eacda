// Every call from the page into the program: what the user does (clicks,
// scroll bar positions and keys, typing, closing a window, a context menu)
// and requests to paint a picture. Each arrives as a call of an exported
// function and runs like any event, under the application's guard.
#include "application.h"
#include "bridge.h"
#include "presentation.h"
#include "web_peers.h"

#include <algorithm>
#include <cstring>
#include <emscripten/emscripten.h>
#include <map>
#include <memory>
#include <scaled.h>
#include <string_view>

namespace velmora::web {
namespace {

int next = 1;

} // namespace

int NewId() {
    return next++;
}

// A word a pixel rather than a byte: the first pictures are converted by
// code that the browser has not optimised yet.
void ToRgba(const Raster& picture, int top, int rows, std::vector<std::uint8_t>& rgba) {
    const std::size_t count = static_cast<std::size_t>(picture.Width()) * rows;
    rgba.resize(count * 4);
    const Pixel* pixel = picture.Data() + static_cast<std::size_t>(picture.Width()) * top;
    std::uint8_t* out = rgba.data();
    for (std::size_t k = 0; k < count; ++k, out += 4) {
        // 0x00RRGGBB to the bytes R, G, B, 255 of a little-endian word.
        const std::uint32_t word = 0xFF000000u | ((pixel[k] & 0xFFu) << 16) | (pixel[k] & 0xFF00u) |
                                   ((pixel[k] >> 16) & 0xFFu);
        std::memcpy(out, &word, sizeof word);
    }
}

void ToRgba(const Raster& picture, std::vector<std::uint8_t>& rgba) {
    ToRgba(picture, 0, picture.Height(), rgba);
}

} // namespace velmora::web

using namespace velmora;

extern "C" {

EMSCRIPTEN_KEEPALIVE void velmora_click(int control) {
    if (auto* button = web::Find<TButton>(control)) {
        button->Click();
    }
}

EMSCRIPTEN_KEEPALIVE void velmora_scroll(int control, int position) {
    if (auto* bar = web::Find<TScrollBar>(control)) {
        Application->Guard([&] { bar->SetPosition(position); });
    }
}

// A key pressed on a scroll bar, by its DOM name; whether the bar took it.
EMSCRIPTEN_KEEPALIVE int velmora_scroll_key(int control, const char* domKey) {
    static const std::map<std::string_view, TScrollKey> keys{
        {"ArrowLeft", TScrollKey::Left},   {"ArrowUp", TScrollKey::Up},
        {"ArrowRight", TScrollKey::Right}, {"ArrowDown", TScrollKey::Down},
        {"PageUp", TScrollKey::PageUp},    {"PageDown", TScrollKey::PageDown},
        {"Home", TScrollKey::Home},        {"End", TScrollKey::End}};
    auto* bar = web::Find<TScrollBar>(control);
    const auto key = keys.find(domKey);
    if (bar == nullptr || key == keys.end()) {
        return 0;
    }
    Application->Guard([&] { bar->SetPosition(bar->PositionAfter(key->second)); });
    return 1;
}

// The text the user made in a field.
EMSCRIPTEN_KEEPALIVE void velmora_edit(int control, const char* utf8) {
    if (auto* edit = web::Find<TEdit>(control)) {
        Application->Guard([&] { edit->SetText(utf8); });
    }
}

EMSCRIPTEN_KEEPALIVE void velmora_close(int form) {
    if (TForm* found = web::Find<TForm>(form)) {
        Application->Guard([&] { found->Close(); });
    }
}

// Paints an image's picture, when the page asks for it after a change, at
// `scale` device pixels per picture pixel.
EMSCRIPTEN_KEEPALIVE void velmora_paint(int control, double scale) {
    auto* image = web::Find<TImage>(control);
    if (image == nullptr || image->Picture() == nullptr) {
        return;
    }
    const std::unique_ptr<Raster> scaled = scale == 1 ? nullptr : image->ScaledPicture(scale);
    const Raster& raster = scaled ? *scaled : *image->Picture();
    // A band of rows at a time, through a buffer that stays small and warm:
    // a second copy of the whole picture would be fresh memory that the
    // first paint has to fault in page by page.
    constexpr int kBandRows = 32;
    static std::vector<std::uint8_t> rgba;
    for (int top = 0; top < raster.Height(); top += kBandRows) {
        const int rows = std::min(kBandRows, raster.Height() - top);
        web::ToRgba(raster, top, rows, rgba);
        page::Paint(control, rgba.data(), raster.Width(), rows, top, raster.Height());
    }
}

// Paints the presentation view's picture to fill a `width` x `height` area
// of device pixels.
EMSCRIPTEN_KEEPALIVE void velmora_presentation_paint(int width, int height) {
    const TImage* image = TPresentation::Image();
    if (image == nullptr || image->Picture() == nullptr) {
        return;
    }
    const Raster& picture = *image->Picture();
    const std::unique_ptr<Raster> scaled =
        image->ScaledPicture(FillScale(picture.Width(), picture.Height(), width, height));
    std::vector<std::uint8_t> rgba;
    web::ToRgba(*scaled, rgba);
    page::PresentationPicture(rgba.data(), scaled->Width(), scaled->Height());
}

EMSCRIPTEN_KEEPALIVE void velmora_presentation_key(const char* key) {
    Application->Guard([&] { TPresentation::KeyPressed(key); });
}

EMSCRIPTEN_KEEPALIVE void velmora_presentation_closed() {
    TPresentation::Closed();
}

EMSCRIPTEN_KEEPALIVE void velmora_menu_open(int menu) {
    if (TPopupMenu* found = web::Find<TPopupMenu>(menu)) {
        Application->Guard([&] { found->Popup(); });
    }
}

EMSCRIPTEN_KEEPALIVE void velmora_menu_choose(int menu, int index) {
    TPopupMenu* found = web::Find<TPopupMenu>(menu);
    if (found != nullptr && index >= 0 && index < found->Count()) {
        found->Click(index);
    }
}

} // extern "C"
