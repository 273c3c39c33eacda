// The backend's registry of the page's numbers for forms, controls and
// menus, and pictures as the page's RGBA bytes: what web_peers.h declares.
#include "web_peers.h"

#include <cstring>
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

std::map<int, TPopupMenu*>& Menus() {
    static std::map<int, TPopupMenu*> menus;
    return menus;
}

int next = 1;

} // namespace

int NewId() {
    return next++;
}

void Register(int id, TForm* form) {
    Forms()[id] = form;
}

void Register(int id, TControl* control) {
    Controls()[id] = control;
}

void Register(int id, TPopupMenu* menu) {
    Menus()[id] = menu;
}

void Unregister(int id) {
    Forms().erase(id);
    Controls().erase(id);
    Menus().erase(id);
}

TForm* FindForm(int id) {
    const auto found = Forms().find(id);
    return found == Forms().end() ? nullptr : found->second;
}

TControl* FindControl(int id) {
    const auto found = Controls().find(id);
    return found == Controls().end() ? nullptr : found->second;
}

TPopupMenu* FindMenu(int id) {
    const auto found = Menus().find(id);
    return found == Menus().end() ? nullptr : found->second;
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
