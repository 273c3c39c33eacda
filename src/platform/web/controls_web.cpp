// Controls in a browser: elements that the page makes and wires; what the
// user does comes back through the exported event functions.
#include "bridge.h"
#include "web_native.h"

#include <pictograms.h>
#include <text.h>

namespace velmora {
namespace {

std::unique_ptr<TControl::Native> MakeNative(TForm& owner, page::ControlKind kind) {
    auto native = std::make_unique<TControl::Native>();
    native->id = web::NewControlId();
    page::CreateControl(owner.GetNative().id, native->id, kind);
    return native;
}

} // namespace

// --- TControl ---

TControl::TControl(TForm& owner, std::unique_ptr<Native> native)
    : owner_(owner), native_(std::move(native)), font_(owner.Font()) {
    web::Register(this, native_->id);
    SetFocusable(false);
}

TControl::~TControl() {
    web::Unregister(this);
}

void TControl::ApplyName() {
    page::ControlName(native_->id, Name.c_str());
}

void TControl::ApplyGeometry() {
    page::Geometry(native_->id, left_, top_, width_, height_);
}

void TControl::ApplyFont() {
    page::Font(native_->id, EmbeddedFace().EmPixels(font_.Height), font_.Bold,
               web::ToRgb(font_.Color));
}

void TControl::ApplyText(const std::string& text) {
    page::Text(native_->id, text.c_str());
}

void TControl::ApplyVisible(bool visible) {
    page::Visible(native_->id, visible);
}

void TControl::ApplyEnabled(bool enabled) {
    page::Enabled(native_->id, enabled);
}

void TControl::SetFocus() {
    page::Focus(native_->id);
}

void TControl::SetFocusable(bool focusable) {
    page::Focusable(native_->id, focusable);
}

void TControl::SetAccessibleName(const std::string& name) {
    page::Aria(native_->id, "aria-label", name.c_str());
}

void TControl::SetAccessibleDescription(const std::string& description) {
    page::Aria(native_->id, "aria-description", description.c_str());
}

// --- TLabel ---

TLabel::TLabel(TForm& owner) : TControl(owner, MakeNative(owner, page::kLabel)) {}

std::pair<int, int> TLabel::TextExtent() const {
    int width = 0;
    int height = 0;
    page::TextExtent(native_->id, &width, &height);
    return {width, height};
}

// --- TButton ---

TButton::TButton(TForm& owner) : TControl(owner, MakeNative(owner, page::kButton)) {
    SetFocusable(true);
}

// --- TBitBtn ---

void TBitBtn::ApplyGlyph(const Pictogram* normal, const Pictogram* disabled) {
    if (normal == nullptr || disabled == nullptr) {
        page::Glyph(native_->id, nullptr, nullptr, 0, 0);
        return;
    }
    page::Glyph(native_->id, normal->argb.data(), disabled->argb.data(), normal->width,
                normal->height);
}

// --- TScrollBar ---

TScrollBar::TScrollBar(TForm& owner) : TControl(owner, MakeNative(owner, page::kScrollBar)) {
    ApplyRange();
    SetFocusable(true);
}

void TScrollBar::ApplyRange() {
    page::Range(native_->id, min_, max_, position_, smallChange_, largeChange_);
}

// --- TEdit ---

TEdit::TEdit(TForm& owner) : TControl(owner, MakeNative(owner, page::kEdit)) {
    SetFocusable(true);
}

void TEdit::ApplyEditText() {
    page::EditText(native_->id, text_.c_str());
}

void TEdit::ApplyInvalid() {
    page::EditInvalid(native_->id, invalid_);
}

// --- TImage ---

TImage::TImage(TForm& owner) : TControl(owner, MakeNative(owner, page::kImage)) {}

void TImage::ApplyPicture(const Raster* raster) {
    native_->picture = raster;
    if (raster != nullptr) {
        page::Picture(native_->id, raster->Width(), raster->Height());
    }
}

void TImage::PictureChanged() {
    page::PictureChanged(native_->id);
}

} // namespace velmora
