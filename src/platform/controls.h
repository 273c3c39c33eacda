// The standard controls a form definition can create: TLabel, TButton,
// TBitBtn, TScrollBar, TEdit and TImage. Each keeps its state here and mirrors it
// into the backend's native control.
#pragma once

#include "component.h"
#include "wheel.h"

#include <array>
#include <canvas.h>
#include <formatted_text.h>
#include <functional>
#include <memory>
#include <optional>
#include <recording.h>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

class TControl;
class TForm;
struct Pictogram;
namespace backend {
class ButtonPeer;
class ControlPeer;
class EditPeer;
class ImagePeer;
class LabelPeer;
class ScrollBarPeer;
} // namespace backend

class TControl : public TComponent {
public:
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int TabOrder() const { return tabOrder_; }
    const FontSpec& Font() const { return font_; }
    TForm& Owner() const { return owner_; }

    // Left, Top, Width, Height, TabOrder, TabStop, Visible, Enabled,
    // ParentFont and Font.*.
    bool SetProperty(std::string_view name, const DefinitionValue& value) override;

    // Shows or hides the control.
    void SetVisible(bool visible);
    bool Visible() const { return visible_; }
    // Whether the user can use the control; a disabled one is greyed.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Moves the control, keeping its size.
    void SetPlace(int left, int top);

    // Sets the name the definition gives.
    void SetName(const std::string& name);

    // Called once the whole definition is applied: resolves the font (and a
    // label's size) once rather than after each of its properties.
    void Loaded();

    // Takes the keyboard focus; whether Tab can reach the control.
    void SetFocus();
    void SetFocusable(bool focusable);

    // What a screen reader announces for the control, its name and a longer
    // description; nothing a sighted user sees changes.
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);
    // While held, descriptions wait and only the last reaches the screen
    // reader, once released: a run of changes is said once, as it ends.
    void HoldDescription(bool hold);
    // A short help: the tip where the pointer rests on the control, and the
    // last words of what a screen reader says of it.
    void SetHint(const std::string& hint);

protected:
    // A control of `owner`, whose constructor makes its kind's peer, a child
    // of the owner's window, and then calls Attach.
    explicit TControl(TForm& owner);
    void Attach(backend::ControlPeer& peer);

    virtual void ApplyFont();
    void ApplyGeometry();

    TForm& owner_;
    FontSpec font_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int tabOrder_ = -1;
    bool visible_ = true;
    bool enabled_ = true;

private:
    backend::ControlPeer* peer_ = nullptr; // owned by the derived control
    bool descriptionHeld_ = false;
    std::optional<std::string> heldDescription_;
};

// A text that sizes itself to its caption, keeping its left and top edges;
// with AutoSize = False it keeps its designed box, and WordWrap = True breaks
// its caption at spaces to the box's width.
class TLabel : public TControl {
public:
    explicit TLabel(TForm& owner);
    const char* ClassName() const override { return "TLabel"; }

    // The caption as plain text, a formatted one's too.
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // A formula as a textbook sets it, which a screen reader says as
    // `spoken`; plain text where the backend shows no formatting.
    void SetFormattedCaption(const TFormattedText& caption, const std::string& spoken);

    bool SetProperty(std::string_view name, const DefinitionValue& value) override;

protected:
    void ApplyFont() override;

private:
    void Fit();

    std::unique_ptr<backend::LabelPeer> label_;
    std::string caption_;
    bool autoSize_ = true;
};

class TButton : public TControl {
public:
    explicit TButton(TForm& owner);
    const char* ClassName() const override { return "TButton"; }

    int ModalResult = 0;
    TNotifyEvent OnClick;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // What a click does: copies ModalResult into the owner form, then runs
    // OnClick.
    void Click();

    // Default = True: Enter in a text field of the form clicks the button;
    // Cancel = True: Esc anywhere in the form does (TForm::DialogKey).

    bool SetProperty(std::string_view name, const DefinitionValue& value) override;
    bool SetEvent(std::string_view name, TNotifyEvent handler) override;

protected:
    std::unique_ptr<backend::ButtonPeer> button_;
    std::string caption_;
    bool captionSet_ = false;
};

enum TBitBtnKind { bkCustom, bkAbort };

// A button with a glyph left of its caption.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TForm& owner);
    const char* ClassName() const override { return "TBitBtn"; }

    TBitBtnKind Kind() const { return kind_; }
    // bkAbort shows the abort glyph, gives the modal result abort and, if no
    // caption was set, the caption "Abort".
    void SetKind(TBitBtnKind kind);

    bool SetProperty(std::string_view name, const DefinitionValue& value) override;

private:
    TBitBtnKind kind_ = bkCustom;
};

// The keys a scroll bar takes, whatever the backend calls them.
enum class TScrollKey { Left, Up, Right, Down, PageUp, PageDown, Home, End };

// Which key is which, by the portable names of shortcuts (menu.h), for a
// backend that hands a scroll bar its keys and for the program's list of
// keys.
struct TScrollKeyRow {
    std::string_view name;
    TScrollKey key;
};
inline constexpr std::array<TScrollKeyRow, 8> kScrollKeys{{
    {"Right", TScrollKey::Right},
    {"Down", TScrollKey::Down},
    {"PgDown", TScrollKey::PageDown},
    {"Left", TScrollKey::Left},
    {"Up", TScrollKey::Up},
    {"PgUp", TScrollKey::PageUp},
    {"Home", TScrollKey::Home},
    {"End", TScrollKey::End},
}};

class TScrollBar : public TControl {
public:
    explicit TScrollBar(TForm& owner);
    const char* ClassName() const override { return "TScrollBar"; }

    TNotifyEvent OnChange;

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    // Clamps to Min..Max; OnChange runs only if the position changes. The
    // backend calls it with every position the user moves to.
    void SetPosition(int position);
    // Where a key moves the thumb: Left and Up towards Min and Right and Down
    // towards Max by SmallChange, Page Up and Page Down by LargeChange, Home
    // and End to the ends, clamped to Min..Max.
    int PositionAfter(TScrollKey key) const;
    // The wheel turned over the bar (see TWheelGatherer): SmallChange a step,
    // towards Max when turned down or right.
    void WheelTurned(double delta, TWheelUnit unit);

    bool SetProperty(std::string_view name, const DefinitionValue& value) override;
    bool SetEvent(std::string_view name, TNotifyEvent handler) override;

private:
    void ApplyRange();

    std::unique_ptr<backend::ScrollBarPeer> bar_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
    TWheelGatherer wheel_;
};

// A one-line text field the user types into.
class TEdit : public TControl {
public:
    explicit TEdit(TForm& owner);
    const char* ClassName() const override { return "TEdit"; }

    TNotifyEvent OnChange;

    std::string Text() const { return text_; }
    // OnChange runs only if the text changes. The backend calls it with
    // every text the user makes.
    void SetText(const std::string& text);

    // Keypad = kpText: a phone offers its whole keyboard for the field
    // (fractions, per cent, words), where a field otherwise asks for a
    // keypad for decimal numbers.

    // Marks the field as holding what the program cannot use, for the eye;
    // the reason is for the accessible description.
    bool Invalid() const { return invalid_; }
    void SetInvalid(bool invalid);

    bool SetProperty(std::string_view name, const DefinitionValue& value) override;
    bool SetEvent(std::string_view name, TNotifyEvent handler) override;

private:
    std::unique_ptr<backend::EditPeer> edit_;
    std::string text_;
    bool invalid_ = false;
};

// A picture control holding a canvas. The canvas and its raster are made at
// the control's size, white, the first time anything asks for the canvas.
class TImage : public TControl {
public:
    explicit TImage(TForm& owner);
    ~TImage() override;
    const char* ClassName() const override { return "TImage"; }

    TCanvas* Canvas();
    // The picture as it stands; null until the canvas is first used.
    const Raster* Picture() const { return raster_.get(); }
    // Hands every drawing operation on the canvas to `observer`, from now or
    // from when the canvas is made, without making it.
    void SetDrawObserver(std::function<void(const DrawCommand&)> observer);
    // The shapes of the picture as it stands, for drawing it again: as a
    // vector file, or at another size.
    const PictureRecording& Recording() const { return recording_; }
    // The picture at `scale`, its text no lower than `leastTextHeight` (see
    // scaled.h); null until the canvas is first used.
    std::unique_ptr<Raster> ScaledPicture(double scale, int leastTextHeight = 0) const;

private:
    void Recorded(const DrawCommand& command);

    std::unique_ptr<backend::ImagePeer> image_;
    std::unique_ptr<Raster> raster_;
    std::unique_ptr<TCanvas> canvas_;
    std::function<void(const DrawCommand&)> drawObserver_;
    PictureRecording recording_{0, 0}; // made anew with the canvas
};

} // namespace velmora
