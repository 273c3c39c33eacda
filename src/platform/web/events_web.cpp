// Every call from the page into the program: what the user does (clicks,
// scroll bar positions and keys, typing, closing a window, a context menu),
// requests to paint a picture, and the page's address. Each arrives as a
// call of a function that bridge.h's table declares and exports, and runs
// like any event, under the application's guard.
#include "application.h"
#include "bridge.h"
#include "presentation.h"
#include "timer.h"
#include "web_peers.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <map>
#include <memory>
#include <optional>
#include <scaled.h>
#include <string>
#include <string_view>

namespace velmora::web {
namespace {

// A DOM key name as a shortcut's portable text names the key.
std::string PortableKey(std::string_view domKey) {
    static const std::map<std::string_view, std::string_view> names{
        {"ContextMenu", "Menu"}, {"Escape", "Esc"},     {"Insert", "Ins"},
        {"Delete", "Del"},       {"ArrowLeft", "Left"}, {"ArrowUp", "Up"},
        {"ArrowRight", "Right"}, {"ArrowDown", "Down"}, {"PageUp", "PgUp"},
        {"PageDown", "PgDown"},  {" ", "Space"}};
    const auto found = names.find(domKey);
    return std::string(found == names.end() ? domKey : found->second);
}

// A WheelEvent's deltaMode.
TWheelUnit WheelUnit(int domMode) {
    return domMode == 1 ? TWheelUnit::Line : domMode == 2 ? TWheelUnit::Page : TWheelUnit::Pixel;
}

} // namespace
} // namespace velmora::web

using namespace velmora;

// A function defined here without its row in the table would be neither
// exported nor called.
#pragma clang diagnostic error "-Wmissing-prototypes"

extern "C" {

void velmora_click(int control) {
    if (auto* button = web::Find<TButton>(control)) {
        button->Click();
    }
}

void velmora_scroll(int control, int position) {
    if (auto* bar = web::Find<TScrollBar>(control)) {
        Application->Guard([&] { bar->SetPosition(position); });
    }
}

int velmora_scroll_key(int control, const char* domKey) {
    const std::string name = web::PortableKey(domKey);
    const auto key = std::find_if(kScrollKeys.begin(), kScrollKeys.end(),
                                  [&](const TScrollKeyRow& row) { return row.name == name; });
    auto* bar = web::Find<TScrollBar>(control);
    if (bar == nullptr || key == kScrollKeys.end()) {
        return 0;
    }
    Application->Guard([&] { bar->SetPosition(bar->PositionAfter(key->key)); });
    return 1;
}

void velmora_scroll_wheel(int control, double delta, int domMode) {
    if (auto* bar = web::Find<TScrollBar>(control)) {
        Application->Guard([&] { bar->WheelTurned(delta, web::WheelUnit(domMode)); });
    }
}

void velmora_edit(int control, const char* utf8) {
    if (auto* edit = web::Find<TEdit>(control)) {
        Application->Guard([&] { edit->SetText(utf8); });
    }
}

void velmora_close(int form) {
    if (TForm* found = web::Find<TForm>(form)) {
        Application->Guard([&] { found->Close(); });
    }
}

void velmora_paint(int control, double scale, double ratio) {
    auto* image = web::Find<TImage>(control);
    if (image == nullptr || image->Picture() == nullptr) {
        return;
    }
    // Drawn smaller than its own size (a phone), the picture's text stays legible.
    const int least = LeastTextHeight(scale, ratio);
    const std::unique_ptr<Raster> scaled =
        scale == 1 && least == 0 ? nullptr : image->ScaledPicture(scale, least);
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

void velmora_presentation_paint(int width, int height, double ratio) {
    const TImage* image = TPresentation::Image();
    if (image == nullptr || image->Picture() == nullptr) {
        return;
    }
    const TPresentationLayout layout = TPresentation::Arrange(width, height, ratio);
    page::PresentationLayout(layout.picture.left, layout.picture.top, layout.caption.top,
                             layout.caption.height, layout.captionFontPixels, layout.leave.left,
                             layout.leave.top, layout.leave.width, layout.play.left,
                             layout.play.top);
    const std::unique_ptr<Raster> scaled = image->ScaledPicture(layout.scale);
    std::vector<std::uint8_t> rgba;
    web::ToRgba(*scaled, rgba);
    page::PresentationPicture(rgba.data(), scaled->Width(), scaled->Height());
}

// A key in the view, by its DOM name; the others are not the view's.
void velmora_presentation_key(const char* name) {
    if (const std::optional<TPresentationKey> key = PresentationKeyNamed(web::PortableKey(name))) {
        TPresentation::KeyPressed(*key);
    }
}

void velmora_presentation_pointer(int what, int pointer, double x, double y, int width) {
    switch (what) {
    case 0:
        TPresentation::PointerDown(pointer, x, y);
        break;
    case 1:
        TPresentation::PointerMove(pointer, x, y);
        break;
    case 2:
        TPresentation::PointerUp(pointer, x, y, width);
        break;
    default:
        TPresentation::PointerCancel();
        break;
    }
}

void velmora_presentation_wheel(double delta, int domMode) {
    TPresentation::WheelTurned(delta, web::WheelUnit(domMode));
}

void velmora_presentation_closed() {
    TPresentation::Closed();
}

// The page's address, once the program has started: the program shows the
// picture it links to, and the page a line about what it left out.
void velmora_link(const char* query, const char* fragment) {
    std::string notice;
    if (Application->OnLink) {
        Application->Guard([&] { notice = Application->OnLink(query, fragment); });
    }
    if (!notice.empty()) {
        page::LinkNotice(notice.c_str());
    }
}

void velmora_timer(int timer) {
    if (TTimer* found = web::Find<TTimer>(timer)) {
        found->Tick();
    }
}

void velmora_menu_open(int menu) {
    if (TPopupMenu* found = web::Find<TPopupMenu>(menu)) {
        Application->Guard([&] { found->Popup(); });
    }
}

void velmora_menu_choose(int menu, int index) {
    TPopupMenu* found = web::Find<TPopupMenu>(menu);
    if (found != nullptr && index >= 0 && index < found->Count()) {
        found->Click(index);
    }
}

// Enter and Esc first go to the window's dialog buttons; then the menus of
// the window in the order they were made: the first whose key it is takes it.
int velmora_menu_key(int form, const char* key, int ctrl, int shift, int alt, int meta,
                     int inTextField) {
    TForm* window = web::Find<TForm>(form);
    if (window == nullptr) {
        return 0;
    }
    const TKeyPress press{web::PortableKey(key), ctrl != 0, shift != 0, alt != 0, meta != 0};
    const std::string_view name = key;
    if ((name == "Enter" || name == "Escape") && !press.ctrl && !press.shift && !press.alt &&
        !press.meta &&
        window->DialogKey(name == "Enter" ? TDialogKey::Enter : TDialogKey::Escape,
                          inTextField != 0)) {
        return 1;
    }
    for (const auto& known : web::ById<TPopupMenu>()) {
        TPopupMenu* menu = known.second;
        if (&menu->Control().Owner() != window) {
            continue;
        }
        if (OpensMenu(press)) {
            Application->Guard([&] { menu->Popup(); });
            return 1;
        }
        const int item = menu->ShortcutItem(press, inTextField != 0);
        if (item >= 0) {
            menu->Click(item);
            return 1;
        }
    }
    return 0;
}

} // extern "C"
