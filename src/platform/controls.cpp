/*
 * Keeps the state of each standard control and mirrors it into a native peer. A derived
 * constructor makes the peer and passes it to Attach, and the base setters may run only after
 * that. A form definition arrives through SetProperty, where a class tries its own names and hands
 * the rest to its base; Loaded then settles fonts and label sizes. Scroll bars and text fields
 * take the user's changes through the same setters as the program's, so both raise OnChange by one
 * path.
 */
#include "controls.h"

#include "application.h"
#include "backend.h"
#include "form.h"

#include <algorithm>
#include <pictograms.h>
#include <scaled.h>
#include <text.h>
#include <tuple>

namespace velmora {

// --- TControl ---

TControl::TControl(TForm& owner) : owner_(owner), font_(owner.Font()) {}

// Controls start out of reach of Tab. The constructors of buttons, scroll bars and text fields
// turn focus on again after this call, so the order of the two matters.
void TControl::Attach(backend::ControlPeer& peer) {
    peer_ = &peer;
    SetFocusable(false);
}

TControl::~TControl() = default;

void TControl::SetName(const std::string& name) {
    Name = name;
    peer_->SetName(name);
}

// ApplyFont is virtual, so a label also measures itself here. The form must have left its loading
// state first, or TLabel::Fit would do nothing.
void TControl::Loaded() {
    ApplyFont();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    peer_->SetVisible(visible);
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    peer_->SetEnabled(enabled);
}

void TControl::SetPlace(int left, int top) {
    left_ = left;
    top_ = top;
    ApplyGeometry();
}

void TControl::SetFocus() {
    peer_->SetFocus();
}

void TControl::SetFocusable(bool focusable) {
    peer_->SetFocusable(focusable);
}

void TControl::SetAccessibleName(const std::string& name) {
    peer_->SetAccessibleName(name);
}

void TControl::SetAccessibleDescription(const std::string& description) {
    // A later text replaces the one waiting: after "3", "4" and "5" only "5" is left to pass on.
    if (descriptionHeld_) {
        heldDescription_ = description;
    } else {
        peer_->SetAccessibleDescription(description);
    }
}

void TControl::HoldDescription(bool hold) {
    descriptionHeld_ = hold;
    // With nothing waiting, the peer keeps its description. An empty text that was set while held
    // still counts as one and is passed on.
    if (!hold && heldDescription_) {
        peer_->SetAccessibleDescription(*heldDescription_);
        heldDescription_.reset();
    }
}

void TControl::SetHint(const std::string& hint) {
    peer_->SetHint(hint);
}

void TControl::ApplyFont() {
    peer_->SetFont(font_);
}

void TControl::ApplyGeometry() {
    peer_->SetGeometry(left_, top_, width_, height_);
}

// The four geometry names fall through to ApplyGeometry at the end; the other branches return
// early because they leave the box alone.
bool TControl::SetProperty(std::string_view name, const DefinitionValue& value) {
    if (name == "Left") {
        left_ = AsInt(value);
    } else if (name == "Top") {
        top_ = AsInt(value);
    } else if (name == "Width") {
        width_ = AsInt(value);
    } else if (name == "Height") {
        height_ = AsInt(value);
    } else if (name == "TabOrder") {
        // Only stored: TForm::Load reads it once all controls exist and builds the chain from it.
        tabOrder_ = AsInt(value);
        return true;
    } else if (name == "TabStop") {
        if (!AsBool(value)) {
            // A negative order is what TForm::Load takes as having no tab stop. True leaves the
            // order as it is.
            tabOrder_ = -1;
        }
        return true;
    } else if (name == "Visible") {
        SetVisible(AsBool(value));
        return true;
    } else if (name == "Enabled") {
        SetEnabled(AsBool(value));
        return true;
    } else if (name == "ParentFont") {
        // True copies the form's font over any Font.* applied so far. False keeps the copy the
        // constructor made, with the changes since.
        if (AsBool(value)) {
            font_ = owner_.Font();
        }
        return true; // the font is applied once the definition is loaded
    } else if (font_.SetProperty(name, value)) {
        return true;
    } else {
        return false;
    }
    ApplyGeometry();
    return true;
}

// --- TLabel ---

TLabel::TLabel(TForm& owner) : TControl(owner), label_(backend::MakeLabelPeer(*this)) {
    Attach(*label_);
}

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    label_->SetText(caption);
    Fit();
}

void TLabel::SetFormattedCaption(const TFormattedText& caption, const std::string& spoken) {
    // Caption() must give plain text for a formula too, so the plain form is kept beside what the
    // peer shows.
    caption_ = PlainText(caption);
    label_->SetFormattedText(caption, spoken);
    Fit();
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    Fit();
}

void TLabel::Fit() {
    // During loading the caption and font may still change, so measuring waits for Loaded.
    // Afterwards each change of text or font measures anew.
    if (autoSize_ && !owner_.Loading()) {
        std::tie(width_, height_) = label_->TextExtent();
        ApplyGeometry();
    }
}

bool TLabel::SetProperty(std::string_view name, const DefinitionValue& value) {
    if (name == "Caption") {
        SetCaption(AsText(value));
    } else if (name == "AutoSize") {
        autoSize_ = AsBool(value);
        Fit();
    } else if (name == "WordWrap") {
        label_->SetWordWrap(AsBool(value));
    } else if (TControl::SetProperty(name, value)) {
        // The base may have changed the width or height; an automatic label takes its text's size
        // again.
        Fit();
    } else {
        return false;
    }
    return true;
}

// --- TButton ---

TButton::TButton(TForm& owner) : TControl(owner), button_(backend::MakeButtonPeer(*this)) {
    Attach(*button_);
    SetFocusable(true);
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    // Tells TBitBtn::SetKind that the caption was chosen, so that it is not replaced by "Abort".
    captionSet_ = true;
    button_->SetText(caption);
}

void TButton::Click() {
    // The result is set before the handler runs. While a modal loop is running this only asks it
    // to end; in a modal showing without a loop, the form is already hidden when OnClick runs.
    owner_.SetModalResult(ModalResult);
    Fire(OnClick, this);
}

bool TButton::SetProperty(std::string_view name, const DefinitionValue& value) {
    if (name == "Caption") {
        SetCaption(AsText(value));
    } else if (name == "ModalResult") {
        ModalResult = AsInt(value);
    } else if (name == "Default" || name == "Cancel") {
        // False registers nothing and takes nothing back. If several buttons say True, the last
        // one applied gets the key.
        if (AsBool(value)) {
            owner_.SetDialogButton(name == "Default" ? TDialogKey::Enter : TDialogKey::Escape,
                                   this);
        }
    } else {
        return TControl::SetProperty(name, value);
    }
    return true;
}

bool TButton::SetEvent(std::string_view name, TNotifyEvent handler) {
    if (name != "OnClick") {
        return false;
    }
    OnClick = std::move(handler);
    return true;
}

// --- TBitBtn ---

TBitBtn::TBitBtn(TForm& owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    if (kind != bkAbort) {
        button_->SetGlyph(nullptr, nullptr);
        return;
    }
    // Made on first use and shared by all abort buttons; being static, they stay valid for as long
    // as a peer may hold the pointers.
    static const Pictogram normal = AbortGlyph(true);
    static const Pictogram disabled = AbortGlyph(false);
    button_->SetGlyph(&normal, &disabled);
    ModalResult = 3; // abort
    // Writes caption_ directly, not through SetCaption, so captionSet_ stays false. A caption
    // given before or after Kind therefore wins.
    if (!captionSet_) {
        caption_ = "Abort";
        button_->SetText(caption_);
    }
}

bool TBitBtn::SetProperty(std::string_view name, const DefinitionValue& value) {
    if (name == "Kind") {
        const std::string kind = AsIdentifier(value);
        if (kind == "bkAbort") {
            SetKind(bkAbort);
        } else if (kind == "bkCustom") {
            SetKind(bkCustom);
        } else {
            throw PropertyValueError("unsupported button kind " + kind);
        }
    } else if (name == "NumGlyphs") {
        // The glyph comes from the button's kind; the count is only checked.
        const int count = AsInt(value);
        if (count < 1 || count > 4) {
            throw PropertyValueError("NumGlyphs must be 1 to 4");
        }
    } else {
        return TButton::SetProperty(name, value);
    }
    return true;
}

// --- TScrollBar ---

TScrollBar::TScrollBar(TForm& owner) : TControl(owner), bar_(backend::MakeScrollBarPeer(*this)) {
    Attach(*bar_);
    // The peer is given the default range at once, so it agrees with the members before any
    // property is applied.
    ApplyRange();
    SetFocusable(true);
}

void TScrollBar::ApplyRange() {
    bar_->SetRange(min_, max_, position_, smallChange_, largeChange_);
}

void TScrollBar::SetPosition(int position) {
    // std::clamp needs its low bound not above its high one. With Min 200 set while Max is still
    // 100, the range becomes 200 to 200 instead of being undefined.
    position = std::clamp(position, min_, std::max(min_, max_));
    if (position == position_) {
        return;
    }
    // Stored before the peer and the handler are told: OnChange reads the new position, and a
    // repeated call with the same value returns above.
    position_ = position;
    ApplyRange();
    if (!owner_.Loading()) {
        Fire(OnChange, this);
    }
}

// Only computes the target and moves nothing. From 95 with LargeChange 10 and Max 100, Page Down
// gives 105, clamped to 100.
int TScrollBar::PositionAfter(TScrollKey key) const {
    int position = position_;
    switch (key) {
    case TScrollKey::Left:
    case TScrollKey::Up:
        position -= smallChange_;
        break;
    case TScrollKey::Right:
    case TScrollKey::Down:
        position += smallChange_;
        break;
    case TScrollKey::PageUp:
        position -= largeChange_;
        break;
    case TScrollKey::PageDown:
        position += largeChange_;
        break;
    case TScrollKey::Home:
        position = min_;
        break;
    case TScrollKey::End:
        position = max_;
        break;
    }
    return std::clamp(position, min_, std::max(min_, max_));
}

void TScrollBar::WheelTurned(double delta, TWheelUnit unit) {
    // Zero steps change nothing. From 7 with SmallChange 5, two steps back give -3, which
    // SetPosition clamps to a Min of 0.
    if (const int steps = wheel_.Turn(delta, unit)) {
        SetPosition(position_ + steps * smallChange_);
    }
}

bool TScrollBar::SetProperty(std::string_view name, const DefinitionValue& value) {
    if (name == "Min" || name == "Max") {
        (name == "Min" ? min_ : max_) = AsInt(value);
        // A new range clamps the position, as the native control does.
        position_ = std::clamp(position_, min_, std::max(min_, max_));
        // A position moved by a new range reaches the peer here without raising OnChange.
        ApplyRange();
    } else if (name == "Position") {
        // Clamped to the range known so far, so Min and Max must come before Position: 150 becomes
        // 100 while Max is still 100.
        SetPosition(AsInt(value));
    } else if (name == "PageSize") {
        // The thumb keeps its smallest size; a page moves by LargeChange.
        if (AsInt(value) < 0) {
            throw PropertyValueError("PageSize must not be negative");
        }
    } else if (name == "SmallChange") {
        smallChange_ = AsInt(value);
        ApplyRange();
    } else if (name == "LargeChange") {
        largeChange_ = AsInt(value);
        ApplyRange();
    } else if (name == "Kind") {
        if (AsIdentifier(value) != "sbHorizontal") {
            throw PropertyValueError("only horizontal scroll bars are supported");
        }
    } else {
        return TControl::SetProperty(name, value);
    }
    return true;
}

bool TScrollBar::SetEvent(std::string_view name, TNotifyEvent handler) {
    if (name != "OnChange") {
        return false;
    }
    OnChange = std::move(handler);
    return true;
}

// --- TEdit ---

TEdit::TEdit(TForm& owner) : TControl(owner), edit_(backend::MakeEditPeer(*this)) {
    Attach(*edit_);
    SetFocusable(true);
}

void TEdit::SetText(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    edit_->SetText(text_);
    // Setting the designed text is no change by the user, and a handler could run before the
    // form's later fields are bound.
    if (!owner_.Loading()) {
        Fire(OnChange, this);
    }
}

void TEdit::SetInvalid(bool invalid) {
    if (invalid != invalid_) {
        invalid_ = invalid;
        edit_->SetInvalid(invalid_);
    }
}

bool TEdit::SetProperty(std::string_view name, const DefinitionValue& value) {
    if (name == "Text") {
        SetText(AsText(value));
        return true;
    }
    if (name == "Keypad") {
        // Any identifier other than kpText selects the decimal keypad and is no error.
        edit_->SetTextKeypad(AsIdentifier(value) == "kpText");
        return true;
    }
    return TControl::SetProperty(name, value);
}

bool TEdit::SetEvent(std::string_view name, TNotifyEvent handler) {
    if (name != "OnChange") {
        return false;
    }
    OnChange = std::move(handler);
    return true;
}

// --- TImage ---

TImage::TImage(TForm& owner) : TControl(owner), image_(backend::MakeImagePeer(*this)) {
    Attach(*image_);
}

TImage::~TImage() {
    // The peer must let go of the raster first: members are destroyed in reverse order, so raster_
    // goes before image_.
    image_->SetPicture(nullptr);
}

TCanvas* TImage::Canvas() {
    if (!canvas_) {
        // The size is fixed at the first call, so Width and Height must be set by then; a later
        // resize leaves raster and recording as they are.
        raster_ = std::make_unique<Raster>(width_, height_, ToPixel(clWhite));
        canvas_ = std::make_unique<TCanvas>(*raster_, EmbeddedFace());
        // Repainting happens after the handler returns; this only asks.
        canvas_->OnChange = [this] { image_->PictureChanged(); };
        recording_ = PictureRecording(width_, height_);
        canvas_->OnDraw = [this](const DrawCommand& command) { Recorded(command); };
        image_->SetPicture(raster_.get());
    }
    return canvas_.get();
}

void TImage::SetDrawObserver(std::function<void(const DrawCommand&)> observer) {
    drawObserver_ = std::move(observer);
}

void TImage::Recorded(const DrawCommand& command) {
    // Recorded before the observer is told, so Recording() already includes the command it
    // receives.
    recording_.Add(command);
    if (drawObserver_) {
        drawObserver_(command);
    }
}

std::unique_ptr<Raster> TImage::ScaledPicture(double scale, int leastTextHeight) const {
    if (!raster_) {
        return nullptr;
    }
    return std::make_unique<Raster>(
        velmora::ScaledPicture(recording_, *raster_, scale, EmbeddedFace(), leastTextHeight));
}

} // namespace velmora
