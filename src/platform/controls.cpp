#include "controls.h"

#include "application.h"
#include "form.h"

#include <algorithm>
#include <pictograms.h>
#include <text.h>
#include <tuple>

namespace velmora {

// --- TControl ---

void TControl::SetName(const std::string& name) {
    Name = name;
    ApplyName();
}

void TControl::Loaded() {
    ApplyFont();
}

bool TControl::SetProperty(const std::string& name, const DefinitionValue& value) {
    if (name == "Left") {
        left_ = AsInt(value);
    } else if (name == "Top") {
        top_ = AsInt(value);
    } else if (name == "Width") {
        width_ = AsInt(value);
    } else if (name == "Height") {
        height_ = AsInt(value);
    } else if (name == "TabOrder") {
        tabOrder_ = AsInt(value);
        return true;
    } else if (name == "TabStop") {
        if (!AsBool(value)) {
            tabOrder_ = -1;
        }
        return true;
    } else if (name == "Visible") {
        ApplyVisible(AsBool(value));
        return true;
    } else if (name == "Enabled") {
        ApplyEnabled(AsBool(value));
        return true;
    } else if (name == "ParentFont") {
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

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    ApplyText(caption);
    Fit();
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    Fit();
}

void TLabel::Fit() {
    if (autoSize_ && !owner_.Loading()) {
        std::tie(width_, height_) = TextExtent();
        ApplyGeometry();
    }
}

bool TLabel::SetProperty(const std::string& name, const DefinitionValue& value) {
    if (name == "Caption") {
        SetCaption(AsText(value));
    } else if (name == "AutoSize") {
        autoSize_ = AsBool(value);
        Fit();
    } else if (TControl::SetProperty(name, value)) {
        Fit();
    } else {
        return false;
    }
    return true;
}

// --- TButton ---

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    captionSet_ = true;
    ApplyText(caption);
}

void TButton::Click() {
    owner_.SetModalResult(ModalResult);
    Fire(OnClick, this);
}

bool TButton::SetProperty(const std::string& name, const DefinitionValue& value) {
    if (name == "Caption") {
        SetCaption(AsText(value));
    } else if (name == "ModalResult") {
        ModalResult = AsInt(value);
    } else {
        return TControl::SetProperty(name, value);
    }
    return true;
}

bool TButton::SetEvent(const std::string& name, TNotifyEvent handler) {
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
        ApplyGlyph(nullptr, nullptr);
        return;
    }
    static const Pictogram normal = AbortGlyph(true);
    static const Pictogram disabled = AbortGlyph(false);
    ApplyGlyph(&normal, &disabled);
    ModalResult = 3; // abort
    if (!captionSet_) {
        caption_ = "Abort";
        ApplyText(caption_);
    }
}

bool TBitBtn::SetProperty(const std::string& name, const DefinitionValue& value) {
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
        numGlyphs_ = AsInt(value);
        if (numGlyphs_ < 1 || numGlyphs_ > 4) {
            throw PropertyValueError("NumGlyphs must be 1 to 4");
        }
    } else {
        return TButton::SetProperty(name, value);
    }
    return true;
}

// --- TScrollBar ---

void TScrollBar::SetPosition(int position) {
    position = std::clamp(position, min_, std::max(min_, max_));
    if (position == position_) {
        return;
    }
    position_ = position;
    ApplyRange();
    if (!owner_.Loading()) {
        Fire(OnChange, this);
    }
}

bool TScrollBar::SetProperty(const std::string& name, const DefinitionValue& value) {
    if (name == "Min" || name == "Max") {
        (name == "Min" ? min_ : max_) = AsInt(value);
        // A new range clamps the position, as the native control does.
        position_ = std::clamp(position_, min_, std::max(min_, max_));
        ApplyRange();
    } else if (name == "Position") {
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

bool TScrollBar::SetEvent(const std::string& name, TNotifyEvent handler) {
    if (name != "OnChange") {
        return false;
    }
    OnChange = std::move(handler);
    return true;
}

// --- TEdit ---

void TEdit::SetText(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    ApplyEditText();
    if (!owner_.Loading()) {
        Fire(OnChange, this);
    }
}

void TEdit::SetInvalid(bool invalid) {
    if (invalid != invalid_) {
        invalid_ = invalid;
        ApplyInvalid();
    }
}

bool TEdit::SetProperty(const std::string& name, const DefinitionValue& value) {
    if (name == "Text") {
        SetText(AsText(value));
        return true;
    }
    return TControl::SetProperty(name, value);
}

bool TEdit::SetEvent(const std::string& name, TNotifyEvent handler) {
    if (name != "OnChange") {
        return false;
    }
    OnChange = std::move(handler);
    return true;
}

// --- TImage ---

TImage::~TImage() {
    ApplyPicture(nullptr);
}

TCanvas* TImage::Canvas() {
    if (!canvas_) {
        raster_ = std::make_unique<Raster>(width_, height_, ToPixel(clWhite));
        canvas_ = std::make_unique<TCanvas>(*raster_, EmbeddedFace());
        // Repainting happens after the handler returns; this only asks.
        canvas_->OnChange = [this] { PictureChanged(); };
        canvas_->OnDraw = drawObserver_;
        ApplyPicture(raster_.get());
    }
    return canvas_.get();
}

void TImage::SetDrawObserver(std::function<void(const DrawCommand&)> observer) {
    drawObserver_ = std::move(observer);
    if (canvas_) {
        canvas_->OnDraw = drawObserver_;
    }
}

} // namespace velmora
