#include "controls.h"

#include "application.h"
#include "form.h"
#include "image_widget.h"
#include "qt_support.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <text.h>

namespace velmora {
namespace {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A horizontal scroll bar whose keys move the way they point: Left and Up
// towards Min, Right and Down towards Max, Page Up and Page Down by a page,
// Home and End to the ends. (Qt's own scroll bar inverts the arrow keys.)
class ScrollBarWidget : public QScrollBar {
public:
    explicit ScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            event->ignore();
            return;
        }
        event->accept();
    }
};

} // namespace

// --- TControl ---

TControl::TControl(TForm& owner, QWidget* widget)
    : owner_(owner), widget_(widget), font_(owner.Font()) {
    widget_->setFocusPolicy(Qt::NoFocus);
}

void TControl::Loaded() {
    ApplyFont();
}

int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}

void TControl::ApplyGeometry() {
    widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::ApplyFont() {
    widget_->setFont(ToQFont(font_));
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font_.Color));
    palette.setColor(QPalette::ButtonText, ToQColor(font_.Color));
    widget_->setPalette(palette);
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
        widget_->setVisible(AsBool(value));
        return true;
    } else if (name == "Enabled") {
        widget_->setEnabled(AsBool(value));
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

TLabel::TLabel(TForm& owner) : TControl(owner, new QLabel(owner.Window())) {
    label_ = static_cast<QLabel*>(widget_);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    label_->setText(ToQString(caption));
    Fit();
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    Fit();
}

void TLabel::Fit() {
    if (autoSize_ && !owner_.Loading()) {
        const QSize size = label_->sizeHint();
        width_ = size.width();
        height_ = size.height();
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

TButton::TButton(TForm& owner) : TControl(owner, new QPushButton(owner.Window())) {
    button_ = static_cast<QPushButton*>(widget_);
    // Enter clicks the focused button, as Space does; neither default nor cancel.
    button_->setAutoDefault(true);
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setDefault(false);
    QObject::connect(button_, &QPushButton::clicked, [this] { Click(); });
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    captionSet_ = true;
    button_->setText(ToQString(caption));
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
        button_->setIcon(QIcon());
        return;
    }
    QIcon glyph;
    glyph.addPixmap(QPixmap::fromImage(ToQImage(AbortGlyph(true))), QIcon::Normal);
    glyph.addPixmap(QPixmap::fromImage(ToQImage(AbortGlyph(false))), QIcon::Disabled);
    button_->setIcon(glyph);
    button_->setIconSize(QSize(18, 18));
    ModalResult = 3; // abort
    if (!captionSet_) {
        button_->setText(QStringLiteral("Abort"));
        caption_ = "Abort";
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

TScrollBar::TScrollBar(TForm& owner) : TControl(owner, new ScrollBarWidget(owner.Window())) {
    bar_ = static_cast<QScrollBar*>(widget_);
    bar_->setRange(0, 100);
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    bar_->setTracking(true); // every position the thumb passes reports a change
    bar_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(bar_, &QScrollBar::valueChanged, [this] {
        if (!owner_.Loading()) {
            Fire(OnChange, this);
        }
    });
}

int TScrollBar::Min() const {
    return bar_->minimum();
}
int TScrollBar::Max() const {
    return bar_->maximum();
}
int TScrollBar::Position() const {
    return bar_->value();
}
void TScrollBar::SetPosition(int position) {
    bar_->setValue(position);
}

bool TScrollBar::SetProperty(const std::string& name, const DefinitionValue& value) {
    if (name == "Min") {
        bar_->setMinimum(AsInt(value));
    } else if (name == "Max") {
        bar_->setMaximum(AsInt(value));
    } else if (name == "Position") {
        SetPosition(AsInt(value));
    } else if (name == "PageSize") {
        // The thumb keeps its smallest size; a page moves by LargeChange.
        if (AsInt(value) < 0) {
            throw PropertyValueError("PageSize must not be negative");
        }
    } else if (name == "SmallChange") {
        bar_->setSingleStep(AsInt(value));
    } else if (name == "LargeChange") {
        bar_->setPageStep(AsInt(value));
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

// --- TImage ---

TImage::TImage(TForm& owner) : TControl(owner, new ImageWidget(owner.Window())) {
    view_ = static_cast<ImageWidget*>(widget_);
}

TImage::~TImage() {
    view_->SetRaster(nullptr);
}

TCanvas* TImage::Canvas() {
    if (!canvas_) {
        raster_ = std::make_unique<Raster>(width_, height_, ToPixel(clWhite));
        canvas_ = std::make_unique<TCanvas>(*raster_, EmbeddedFace());
        // Repainting happens after the handler returns; update() only asks.
        canvas_->OnChange = [this] { view_->update(); };
        view_->SetRaster(raster_.get());
    }
    return canvas_.get();
}

} // namespace velmora
