// Controls in a browser: elements that the page makes and wires; what the
// user does comes back through the exported event functions.
#include "bridge.h"
#include "web_peers.h"

#include <pictograms.h>
#include <text.h>

namespace velmora {
namespace {

const char* KindName(backend::ControlKind kind) {
    switch (kind) {
    case backend::ControlKind::Label:
        return "label";
    case backend::ControlKind::Button:
        return "button";
    case backend::ControlKind::ScrollBar:
        return "scrollbar";
    case backend::ControlKind::Image:
        return "image";
    case backend::ControlKind::Edit:
        return "edit";
    }
    return "label";
}

// Runs as the page reads them: no text of a formula holds a control character.
std::string EncodedRuns(const TFormattedText& text) {
    std::string runs;
    for (const TTextRun& run : text) {
        if (!runs.empty()) {
            runs += '\x1e';
        }
        switch (run.Kind) {
        case TRunKind::Normal:
            runs += 'n';
            break;
        case TRunKind::Subscript:
            runs += 's';
            break;
        case TRunKind::Fraction:
            runs += 'f';
            break;
        }
        runs += '\x1f' + run.Text;
        if (run.Kind == TRunKind::Fraction) {
            runs += '\x1f' + run.Below;
        }
    }
    return runs;
}

class WebControlPeer final : public web::WebControlPeerBase {
public:
    WebControlPeer(TControl& control, backend::ControlKind kind) {
        id = web::NewId();
        web::Register(id, &control);
        page::CreateControl(web::IdOf(control.Owner()), id, KindName(kind));
    }
    ~WebControlPeer() override { web::Unregister(id); }
    WebControlPeer(const WebControlPeer&) = delete;
    WebControlPeer& operator=(const WebControlPeer&) = delete;

    void SetName(const std::string& name) override { page::ControlName(id, name.c_str()); }
    void SetGeometry(int left, int top, int width, int height) override {
        page::Geometry(id, left, top, width, height);
    }
    void SetFont(const FontSpec& font) override {
        page::Font(id, EmbeddedFace().EmPixels(font.Height), font.Bold,
                   web::ToRgb(ToPixel(font.Color)));
    }
    void SetText(const std::string& text) override { page::Text(id, text.c_str()); }
    void SetFormattedText(const TFormattedText& text, const std::string& spoken) override {
        page::FormattedText(id, EncodedRuns(text).c_str(), spoken.c_str());
    }
    void SetVisible(bool visible) override { page::Visible(id, visible); }
    void SetEnabled(bool enabled) override { page::Enabled(id, enabled); }
    void SetFocus() override { page::Focus(id); }
    void SetFocusable(bool focusable) override { page::Focusable(id, focusable); }
    void SetAccessibleName(const std::string& name) override {
        page::Aria(id, "aria-label", name.c_str());
    }
    void SetAccessibleDescription(const std::string& description) override {
        page::Aria(id, "aria-description", description.c_str());
    }
    std::pair<int, int> TextExtent() const override {
        int extent[2] = {};
        page::TextExtent(id, extent);
        return {extent[0], extent[1]};
    }
    void SetGlyph(const Pictogram* normal, const Pictogram* disabled) override {
        if (normal == nullptr || disabled == nullptr) {
            page::Glyph(id, nullptr, nullptr, 0, 0);
            return;
        }
        page::Glyph(id, normal->argb.data(), disabled->argb.data(), normal->width, normal->height);
    }
    void SetRange(int min, int max, int position, int smallChange, int largeChange) override {
        page::Range(id, min, max, position, smallChange, largeChange);
    }
    void SetEditText(const std::string& text) override { page::EditText(id, text.c_str()); }
    void SetInvalid(bool invalid) override { page::EditInvalid(id, invalid); }
    void SetPicture(const Raster* raster) override {
        if (raster != nullptr) {
            page::Picture(id, raster->Width(), raster->Height());
        }
    }
    void PictureChanged() override { page::PictureChanged(id); }
};

} // namespace

std::unique_ptr<backend::ControlPeer> backend::MakeControlPeer(TControl& control,
                                                               ControlKind kind) {
    return std::make_unique<WebControlPeer>(control, kind);
}

} // namespace velmora
