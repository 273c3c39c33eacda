// Controls on Qt: QLabel, QPushButton, a QScrollBar whose keys move the way
// they point, and the image widget.
#include "application.h"
#include "image_widget.h"
#include "qt_native.h"
#include "qt_support.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

namespace velmora {
namespace {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Widget, typename... Arguments>
std::unique_ptr<TControl::Native> MakeNative(TForm& owner, Arguments... arguments) {
    return std::make_unique<TControl::Native>(
        TControl::Native{new Widget(arguments..., QtWindow(owner))});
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

// Roles Qt does not infer from a plain QWidget: a form's window is a frame
// and the picture an image, as a screen reader expects them.
QAccessibleInterface* AccessibleWidget(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (dynamic_cast<ImageWidget*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (dynamic_cast<TForm::Native*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

QScrollBar* QtScrollBar(const TScrollBar& bar) {
    return static_cast<QScrollBar*>(QtWidget(bar));
}

// --- TControl ---

TControl::TControl(TForm& owner, std::unique_ptr<Native> native)
    : owner_(owner), native_(std::move(native)), font_(owner.Font()) {
    QAccessible::installFactory(AccessibleWidget); // installed once, however often called
    SetFocusable(false);
}

TControl::~TControl() = default;

void TControl::ApplyName() {
    native_->widget->setObjectName(QString::fromStdString(Name));
}

void TControl::ApplyGeometry() {
    native_->widget->setGeometry(left_, top_, width_, height_);
}

void TControl::ApplyFont() {
    QWidget* widget = native_->widget;
    widget->setFont(ToQFont(font_));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font_.Color));
    palette.setColor(QPalette::ButtonText, ToQColor(font_.Color));
    widget->setPalette(palette);
}

void TControl::ApplyText(const std::string& text) {
    if (auto* label = qobject_cast<QLabel*>(native_->widget)) {
        label->setText(ToQString(text));
    } else if (auto* button = qobject_cast<QPushButton*>(native_->widget)) {
        button->setText(ToQString(text));
    }
}

void TControl::ApplyVisible(bool visible) {
    native_->widget->setVisible(visible);
}

void TControl::ApplyEnabled(bool enabled) {
    native_->widget->setEnabled(enabled);
}

void TControl::SetFocus() {
    native_->widget->setFocus(Qt::ActiveWindowFocusReason);
}

void TControl::SetFocusable(bool focusable) {
    native_->widget->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

// Qt reports the change to a screen reader itself.
void TControl::SetAccessibleName(const std::string& name) {
    native_->widget->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
    native_->widget->setAccessibleDescription(ToQString(description));
}

// --- TLabel ---

TLabel::TLabel(TForm& owner) : TControl(owner, MakeNative<QLabel>(owner)) {
    auto* label = static_cast<QLabel*>(native_->widget);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::pair<int, int> TLabel::TextExtent() const {
    const QSize size = native_->widget->sizeHint();
    return {size.width(), size.height()};
}

// --- TButton ---

TButton::TButton(TForm& owner) : TControl(owner, MakeNative<QPushButton>(owner)) {
    auto* button = static_cast<QPushButton*>(native_->widget);
    // Enter clicks the focused button, as Space does; neither default nor cancel.
    button->setAutoDefault(true);
    button->setDefault(false);
    SetFocusable(true);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

// --- TBitBtn ---

void TBitBtn::ApplyGlyph(const Pictogram* normal, const Pictogram* disabled) {
    auto* button = static_cast<QPushButton*>(native_->widget);
    QIcon glyph;
    if (normal != nullptr && disabled != nullptr) {
        glyph.addPixmap(QPixmap::fromImage(ToQImage(*normal)), QIcon::Normal);
        glyph.addPixmap(QPixmap::fromImage(ToQImage(*disabled)), QIcon::Disabled);
        button->setIconSize(QSize(normal->width, normal->height));
    }
    button->setIcon(glyph);
}

// --- TScrollBar ---

TScrollBar::TScrollBar(TForm& owner) : TControl(owner, MakeNative<ScrollBarWidget>(owner)) {
    QScrollBar* bar = QtScrollBar(*this);
    ApplyRange();
    bar->setTracking(true); // every position the thumb passes reports a change
    SetFocusable(true);
    QObject::connect(bar, &QScrollBar::valueChanged, [this](int value) { SetPosition(value); });
}

void TScrollBar::ApplyRange() {
    QScrollBar* bar = QtScrollBar(*this);
    const QSignalBlocker quiet(bar); // the change is reported by SetPosition
    bar->setRange(min_, max_);
    bar->setValue(position_);
    bar->setSingleStep(smallChange_);
    bar->setPageStep(largeChange_);
}

// --- TEdit ---

TEdit::TEdit(TForm& owner) : TControl(owner, MakeNative<QLineEdit>(owner)) {
    auto* edit = static_cast<QLineEdit*>(native_->widget);
    SetFocusable(true);
    QObject::connect(edit, &QLineEdit::textEdited,
                     [this](const QString& text) { SetText(text.toStdString()); });
}

void TEdit::ApplyEditText() {
    auto* edit = static_cast<QLineEdit*>(native_->widget);
    const QString text = ToQString(text_);
    if (edit->text() != text) { // not while the user types: the cursor stays
        edit->setText(text);
    }
}

// A red frame: the field's own colours and size stay.
void TEdit::ApplyInvalid() {
    native_->widget->setStyleSheet(invalid_ ? "QLineEdit { border: 2px solid #d00000; }" : "");
}

// --- TImage ---

TImage::TImage(TForm& owner) : TControl(owner, MakeNative<ImageWidget>(owner)) {}

void TImage::ApplyPicture(const Raster* raster) {
    static_cast<ImageWidget*>(native_->widget)->SetRaster(raster);
}

void TImage::PictureChanged() {
    native_->widget->update();
}

} // namespace velmora
