// Forms in a browser: a window element per form. A modal showing does not
// wait: the page's loop is the browser's, so the program returns to it and
// the showing ends when its result is set.
#include "bridge.h"
#include "web_peers.h"

#include <text.h>

namespace velmora {
namespace {

class WebFormPeer final : public backend::FormPeer {
public:
    // The form is registered under its number before the page makes the window, so a call from the
    // page with that number already finds it.
    explicit WebFormPeer(TForm& form) : id_(web::NewId()), known_(id_, form) {
        page::CreateForm(id_);
    }

    // Answers from the peer's own flag, which only Show and Hide change, without asking the page.
    bool Visible() const override { return visible_; }
    void SetName(const std::string& name) override { page::FormName(id_, name.c_str()); }
    void SetFont(const FontSpec& font) override {
        page::FormFont(id_, EmbeddedFace().EmPixels(font.Height), font.Bold,
                       web::ToRgb(ToPixel(font.Color)));
    }
    void SetPlacement(int left, int top, int clientWidth, int clientHeight) override {
        page::FormPlacement(id_, left, top, clientWidth, clientHeight);
    }
    void SetCaption(const std::string& caption) override {
        page::FormCaption(id_, caption.c_str());
    }
    void SetColor(Pixel color) override { page::FormColor(id_, web::ToRgb(color)); }
    // The numbers go in the order of the list. A control without a live registration makes IdOf
    // throw std::out_of_range, so the controls' peers must exist by now.
    void SetTabOrder(const std::vector<TControl*>& tabbed) override {
        std::vector<int> ids;
        for (const TControl* control : tabbed) {
            ids.push_back(web::IdOf(*control));
        }
        page::TabOrder(id_, ids.data(), static_cast<int>(ids.size()));
    }
    backend::Rect Frame() const override {
        // The page writes its answer into these four numbers, in the order of Rect's fields; they
        // start at zero.
        int rect[4] = {};
        page::FormFrame(id_, rect);
        return {rect[0], rect[1], rect[2], rect[3]};
    }
    backend::Rect WorkArea() const override {
        int rect[4] = {};
        page::WorkArea(rect);
        return {rect[0], rect[1], rect[2], rect[3]};
    }
    void MoveFrame(int left, int top) override { page::MoveForm(id_, left, top); }
    void Show() override {
        visible_ = true;
        page::ShowForm(id_);
    }
    void Hide() override {
        visible_ = false;
        page::HideForm(id_);
    }
    void BringToFront() override { page::BringToFront(id_); }
    void KeepAbove(const TForm& owner) override { page::KeepAbove(id_, web::IdOf(owner)); }
    void SetModality(bool modal) override { page::Modality(id_, modal); }
    // Returns at once, since a nested loop here would keep the browser from delivering the very
    // input that ends the showing; EndModalLoop thus has nothing to stop.
    bool RunModalLoop() override { return false; }
    void EndModalLoop() override {}

private:
    // Must stay declared before known_: members are initialised in this order, and the
    // registration takes the number.
    const int id_;
    // Its destruction removes the number, after which Find gives null for a late call from the
    // page.
    web::Registration<TForm> known_;
    bool visible_ = false;
};

} // namespace

std::unique_ptr<backend::FormPeer> backend::MakeFormPeer(TForm& form) {
    return std::make_unique<WebFormPeer>(form);
}

} // namespace velmora
