// What the page reports: clicks, scroll bar positions, closing a window and
// requests for a picture's pixels. Each arrives as a call of an exported
// function and runs like any event, under the application's guard.
#include "application.h"
#include "web_native.h"

#include <emscripten/emscripten.h>
#include <map>

namespace velmora::web {
namespace {

std::map<int, TForm*>& Forms() {
    static std::map<int, TForm*> forms;
    return forms;
}

std::map<int, TControl*>& Controls() {
    static std::map<int, TControl*> controls;
    return controls;
}

int next = 1;

template <typename Control> Control* Find(int id) {
    const auto found = Controls().find(id);
    return found == Controls().end() ? nullptr : dynamic_cast<Control*>(found->second);
}

} // namespace

int Register(TForm* form) {
    Forms()[next] = form;
    return next++;
}

int NewControlId() {
    return next++;
}

void Register(TControl* control, int id) {
    Controls()[id] = control;
}

void Unregister(const TControl* control) {
    Controls().erase(control->GetNative().id);
}

std::uint32_t ToRgb(TColor color) {
    const TColor bgr = ColorToRGB(color);
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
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

// The text the user made in a field.
EMSCRIPTEN_KEEPALIVE void velmora_edit(int control, const char* utf8) {
    if (auto* edit = web::Find<TEdit>(control)) {
        Application->Guard([&] { edit->SetText(utf8); });
    }
}

EMSCRIPTEN_KEEPALIVE void velmora_close(int form) {
    const auto found = web::Forms().find(form);
    if (found != web::Forms().end()) {
        Application->Guard([&] { found->second->Close(); });
    }
}

// The picture of an image as RGBA bytes, made when the page asks for it.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_picture_rgba(int control) {
    auto* image = web::Find<TImage>(control);
    if (image == nullptr || image->Picture() == nullptr) {
        return nullptr;
    }
    const Raster& raster = *image->Picture();
    std::vector<std::uint8_t>& rgba = image->GetNative().rgba;
    rgba.resize(static_cast<std::size_t>(raster.Width()) * raster.Height() * 4);
    const Pixel* pixel = raster.Data();
    for (std::size_t k = 0; k < rgba.size(); k += 4, ++pixel) {
        rgba[k] = static_cast<std::uint8_t>(*pixel >> 16);
        rgba[k + 1] = static_cast<std::uint8_t>(*pixel >> 8);
        rgba[k + 2] = static_cast<std::uint8_t>(*pixel);
        rgba[k + 3] = 0xFF;
    }
    return rgba.data();
}

} // extern "C"
