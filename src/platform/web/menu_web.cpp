// Context menus in a browser: a menu element the page opens on a right click,
// the Menu key or Shift+F10, after asking the program (velmora_menu_open) so
// that its checks are up to date.
#include "application.h"
#include "bridge.h"
#include "menu.h"
#include "web_native.h"

#include <emscripten/emscripten.h>
#include <map>

namespace velmora {

struct TPopupMenu::Native {
    int id = 0;
};

namespace {

std::map<int, TPopupMenu*>& Menus() {
    static std::map<int, TPopupMenu*> menus;
    return menus;
}

int nextMenu = 1;

// The caption without its access key mark, which the page does not show.
std::string Shown(const std::string& caption) {
    std::string shown;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        if (caption[k] == '&' && k + 1 < caption.size()) {
            ++k;
        }
        shown += caption[k];
    }
    return shown;
}

} // namespace

TPopupMenu::TPopupMenu(TControl& control) : control_(control), native_(std::make_unique<Native>()) {
    native_->id = nextMenu++;
    Menus()[native_->id] = this;
    page::CreateMenu(native_->id, control.GetNative().id);
}

TPopupMenu::~TPopupMenu() {
    Menus().erase(native_->id);
    page::DeleteMenu(native_->id);
}

void TPopupMenu::Popup() {
    Fire(OnPopup, this);
    page::ShowMenu(native_->id);
}

void TPopupMenu::ApplyAdded(int index) {
    const TMenuItem& item = Item(index);
    page::MenuItem(native_->id, Shown(item.Caption).c_str(), item.RadioGroup, item.Checkable,
                   item.Checked, item.Separator);
}

void TPopupMenu::ApplyItem(int index) {
    page::MenuChecked(native_->id, index, Item(index).Checked);
}

} // namespace velmora

using namespace velmora;

extern "C" {

EMSCRIPTEN_KEEPALIVE void velmora_menu_open(int menu) {
    const auto found = Menus().find(menu);
    if (found != Menus().end()) {
        Application->Guard([&] { found->second->Popup(); });
    }
}

EMSCRIPTEN_KEEPALIVE void velmora_menu_choose(int menu, int index) {
    const auto found = Menus().find(menu);
    if (found != Menus().end() && index >= 0 && index < found->second->Count()) {
        found->second->Click(index);
    }
}

} // extern "C"
