// Controls in a browser: elements that the page makes and wires; what the
// user does comes back through the exported event functions, which find the
// control by its kind.
#include "bridge.h"
#include "web_peers.h"

#include <algorithm>
#include <pictograms.h>
#include <string>
#include <string_view>
#include <text.h>
#include <text_extent.h>

namespace velmora {
namespace {

// Runs as the page reads them: no text of a formula holds a control character.
std::string EncodedRuns(const TFormattedText& text) {
    // A normal "H" followed by a subscript "2" becomes n, U+001F, H, U+001E, s, U+001F, 2. A
    // fraction has two texts after its kind, the upper one and then the lower one.
    std::string runs;
    for (const TTextRun& run : text) {
        // A run adds at least its kind, so `runs` is empty only before the first one and no
        // separator leads the result.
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

// What every kind does with its element, which the page makes of `kind`
// ("label", "button", "scrollbar", "image" or "edit") in the owner's window.
template <typename Peer> class WebControlPeer : public Peer {
public:
    // id_ is declared before known_ and so is set first; swapping the two members would register
    // the control under an unset number. The control is registered before the page makes its
    // element.
    WebControlPeer(TControl& control, const char* kind) : id_(web::NewId()), known_(id_, control) {
        // The element goes into the owner's window, so the owner must have its id by now.
        page::CreateControl(web::IdOf(control.Owner()), id_, kind);
    }

    void SetName(const std::string& name) override { page::ControlName(id_, name.c_str()); }
    void SetGeometry(int left, int top, int width, int height) override {
        page::Geometry(id_, left, top, width, height);
    }
    void SetFont(const FontSpec& font) override {
        page::Font(id_, EmbeddedFace().EmPixels(font.Height), font.Bold,
                   web::ToRgb(ToPixel(font.Color)));
    }
    void SetVisible(bool visible) override { page::Visible(id_, visible); }
    void SetEnabled(bool enabled) override { page::Enabled(id_, enabled); }
    void SetFocus() override { page::Focus(id_); }
    void SetFocusable(bool focusable) override { page::Focusable(id_, focusable); }
    void SetAccessibleName(const std::string& name) override {
        page::Aria(id_, "aria-label", name.c_str());
    }
    void SetAccessibleDescription(const std::string& description) override {
        page::Aria(id_, "aria-description", description.c_str());
    }
    // The page's tip; a screen reader hears the hint as the page's own
    // controls say it (the picture's menu button).
    void SetHint(const std::string& hint) override { page::Aria(id_, "title", hint.c_str()); }

protected:
    // The number that the page and the program both know the control by; derived peers register
    // under it too.
    const int id_;

private:
    // Finds the control as a plain TControl. Peers that also need finding as their own kind add a
    // second registration with the same id.
    web::Registration<TControl> known_;
};

// The page shows the caption; its size is measured here, in the face the
// pictures use.
class WebLabelPeer final : public WebControlPeer<backend::LabelPeer> {
public:
    // A label has just the base's registration, as a TControl.
    explicit WebLabelPeer(TLabel& label) : WebControlPeer(label, "label") {}

    void SetWordWrap(bool wrap) override { page::LabelWrap(id_, wrap); }

    void SetFont(const FontSpec& font) override {
        WebControlPeer::SetFont(font);
        height_ = font.Height;
    }
    void SetText(const std::string& text) override {
        page::Text(id_, text.c_str());
        text_ = {{TRunKind::Normal, text, {}}};
    }
    void SetFormattedText(const TFormattedText& text, const std::string& spoken) override {
        page::FormattedText(id_, EncodedRuns(text).c_str(), spoken.c_str());
        text_ = text;
    }
    // A plain caption of several lines (the page keeps its line breaks) is
    // as wide as its widest line and a cell high for each.
    std::pair<int, int> TextExtent() const override {
        if (text_.size() != 1 || text_[0].Kind != TRunKind::Normal) {
            const velmora::TextExtent extent = ExtentOf(EmbeddedFace(), height_, text_);
            return {extent.width, extent.height};
        }
        int width = 0;
        int height = 0;
        std::string_view rest = text_[0].Text;
        while (true) {
            const std::size_t end = rest.find('\n');
            const std::string line(rest.substr(0, end));
            const velmora::TextExtent extent =
                ExtentOf(EmbeddedFace(), height_, {{TRunKind::Normal, line, {}}});
            width = std::max(width, extent.width);
            height += extent.height;
            if (end == std::string_view::npos) {
                return {width, height};
            }
            rest.remove_prefix(end + 1);
        }
    }

private:
    int height_ = FontSpec().Height;
    TFormattedText text_;
};

class WebButtonPeer final : public WebControlPeer<backend::ButtonPeer> {
public:
    explicit WebButtonPeer(TButton& button)
        : WebControlPeer(button, "button"), known_(id_, button) {}

    void SetText(const std::string& text) override { page::Text(id_, text.c_str()); }
    void SetGlyph(const Pictogram* normal, const Pictogram* disabled) override {
        // The glyphs come as a pair: if either is missing, the page is told to show none.
        if (normal == nullptr || disabled == nullptr) {
            page::Glyph(id_, nullptr, nullptr, 0, 0);
            return;
        }
        // Both are read with the normal glyph's size, so the disabled one must have as many
        // pixels: for 16 by 16, 256 are read from each. The page gets copies, so the pictograms
        // needn't outlive the call.
        page::Glyph(id_, normal->argb.data(), disabled->argb.data(), normal->width, normal->height);
    }

private:
    web::Registration<TButton> known_;
};

class WebScrollBarPeer final : public WebControlPeer<backend::ScrollBarPeer> {
public:
    explicit WebScrollBarPeer(TScrollBar& bar)
        : WebControlPeer(bar, "scrollbar"), known_(id_, bar) {}

    // The range, position and steps go over in one call, so the page never holds a new position
    // with an old range.
    void SetRange(int min, int max, int position, int smallChange, int largeChange) override {
        page::Range(id_, min, max, position, smallChange, largeChange);
    }

private:
    web::Registration<TScrollBar> known_;
};

class WebEditPeer final : public WebControlPeer<backend::EditPeer> {
public:
    explicit WebEditPeer(TEdit& edit) : WebControlPeer(edit, "edit"), known_(id_, edit) {}

    void SetText(const std::string& text) override { page::EditText(id_, text.c_str()); }
    void SetInvalid(bool invalid) override { page::EditInvalid(id_, invalid); }
    void SetTextKeypad(bool text) override { page::EditKeypad(id_, text); }

private:
    web::Registration<TEdit> known_;
};

// Tells the page the picture's size and that it has changed, but hands over no pixels; the page
// asks for those later through velmora_paint.
class WebImagePeer final : public WebControlPeer<backend::ImagePeer> {
public:
    explicit WebImagePeer(TImage& image) : WebControlPeer(image, "image"), known_(id_, image) {}

    void SetPicture(const Raster* raster) override {
        // Without a raster nothing is sent, and the page keeps the size it was last given.
        if (raster != nullptr) {
            page::Picture(id_, raster->Width(), raster->Height());
        }
    }
    void PictureChanged() override { page::PictureChanged(id_); }

private:
    web::Registration<TImage> known_;
};

} // namespace

// The factories below are how the rest of the program gets these peers: it sees the backend's
// interfaces, and the caller owns what is returned. The peer keeps a registration of the control
// it was made for.
std::unique_ptr<backend::LabelPeer> backend::MakeLabelPeer(TLabel& label) {
    return std::make_unique<WebLabelPeer>(label);
}

std::unique_ptr<backend::ButtonPeer> backend::MakeButtonPeer(TButton& button) {
    return std::make_unique<WebButtonPeer>(button);
}

std::unique_ptr<backend::ScrollBarPeer> backend::MakeScrollBarPeer(TScrollBar& bar) {
    return std::make_unique<WebScrollBarPeer>(bar);
}

std::unique_ptr<backend::EditPeer> backend::MakeEditPeer(TEdit& edit) {
    return std::make_unique<WebEditPeer>(edit);
}

std::unique_ptr<backend::ImagePeer> backend::MakeImagePeer(TImage& image) {
    return std::make_unique<WebImagePeer>(image);
}

} // namespace velmora
