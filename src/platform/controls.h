// The standard controls a form definition can create: TLabel, TButton,
// TBitBtn, TScrollBar and TImage, each over a Qt widget.
#pragma once

#include "component.h"

#include <canvas.h>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace velmora {

class TForm;
class ImageWidget;

class TControl : public TComponent {
public:
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const;
    int Height() const;
    int TabOrder() const { return tabOrder_; }
    const FontSpec& Font() const { return font_; }
    TForm& Owner() const { return owner_; }
    QWidget* Widget() const { return widget_; }

    // Left, Top, Width, Height, TabOrder, TabStop, Visible, Enabled,
    // ParentFont and Font.*.
    bool SetProperty(const std::string& name, const DefinitionValue& value) override;

    // Called once the whole definition is applied: resolves the font (and a
    // label's size) once rather than after each of its properties.
    void Loaded();

protected:
    // `widget` is a child of the owner's window, which owns it.
    TControl(TForm& owner, QWidget* widget);
    virtual void ApplyFont();
    void ApplyGeometry();

    TForm& owner_;
    QWidget* widget_;
    FontSpec font_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int tabOrder_ = -1;
};

// A text that sizes itself to its caption, keeping its left and top edges.
class TLabel : public TControl {
public:
    explicit TLabel(TForm& owner);
    const char* ClassName() const override { return "TLabel"; }

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool SetProperty(const std::string& name, const DefinitionValue& value) override;

protected:
    void ApplyFont() override;

private:
    void Fit();
    QLabel* label_;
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

    bool SetProperty(const std::string& name, const DefinitionValue& value) override;
    bool SetEvent(const std::string& name, TNotifyEvent handler) override;

protected:
    QPushButton* button_;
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

    bool SetProperty(const std::string& name, const DefinitionValue& value) override;

private:
    TBitBtnKind kind_ = bkCustom;
    int numGlyphs_ = 1;
};

class TScrollBar : public TControl {
public:
    explicit TScrollBar(TForm& owner);
    const char* ClassName() const override { return "TScrollBar"; }

    TNotifyEvent OnChange;

    int Min() const;
    int Max() const;
    int Position() const;
    // Clamps to Min..Max; OnChange runs only if the position changes.
    void SetPosition(int position);

    bool SetProperty(const std::string& name, const DefinitionValue& value) override;
    bool SetEvent(const std::string& name, TNotifyEvent handler) override;

    QScrollBar* Bar() const { return bar_; }

private:
    QScrollBar* bar_;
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

private:
    ImageWidget* view_;
    std::unique_ptr<Raster> raster_;
    std::unique_ptr<TCanvas> canvas_;
};

} // namespace velmora
