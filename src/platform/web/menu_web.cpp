// Context menus in a browser: a menu element the page opens on a right click,
// the Menu key or Shift+F10, after asking the program (velmora_menu_open in
// events_web.cpp) so that its checks are up to date.
#include "bridge.h"
#include "menu.h"
#include "web_peers.h"

namespace velmora {
namespace {

// The caption without its access key mark, which the page does not show.
std::string Shown(const std::string& caption) {
    std::string shown = caption;
    std::size_t length = 0;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        if (caption[k] == '&' && k + 1 < caption.size()) {
            ++k;
        }
        shown[length++] = caption[k];
    }
    shown.resize(length);
    return shown;
}

class WebMenuPeer final : public backend::MenuPeer {
public:
    explicit WebMenuPeer(TPopupMenu& popup) : popup_(popup), id_(web::NewId()), known_(id_, popup) {
        page::CreateMenu(id_, web::IdOf(popup.Control()));
    }
    ~WebMenuPeer() override { page::DeleteMenu(id_); }
    WebMenuPeer(const WebMenuPeer&) = delete;
    WebMenuPeer& operator=(const WebMenuPeer&) = delete;

    void ItemAdded(int index) override {
        const TMenuItem& item = popup_.Item(index);
        page::MenuItem(id_, Shown(item.Caption).c_str(), item.ShortCut.c_str(), item.RadioGroup,
                       item.Checkable, item.Checked, item.Separator, item.Enabled,
                       item.Description.c_str());
    }
    void ItemChanged(int index) override {
        const TMenuItem& item = popup_.Item(index);
        page::MenuCaption(id_, index, Shown(item.Caption).c_str());
        page::MenuChecked(id_, index, item.Checked);
        page::MenuEnabled(id_, index, item.Enabled, item.Description.c_str());
    }
    void Show() override { page::ShowMenu(id_); }

private:
    TPopupMenu& popup_;
    const int id_;
    web::Registration<TPopupMenu> known_;
};

} // namespace

std::unique_ptr<backend::MenuPeer> backend::MakeMenuPeer(TPopupMenu& menu) {
    return std::make_unique<WebMenuPeer>(menu);
}

} // namespace velmora
