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
#include <map>

namespace velmora {
namespace {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Rich text for a formula: subscripts as such, a fraction as its numerator
// raised and its denominator lowered about a fraction slash, which keeps the
// line's height.
QString FormulaHtml(const TFormattedText& text) {
    QString html;
    for (const TTextRun& run : text) {
        const QString shown = ToQString(run.Text).toHtmlEscaped();
        switch (run.Kind) {
        case TRunKind::Normal:
            html += shown;
            break;
        case TRunKind::Subscript:
            html += "<sub>" + shown + "</sub>";
            break;
        case TRunKind::Fraction:
            html += "<sup>" + shown + "</sup>\u2044<sub>" + ToQString(run.Below).toHtmlEscaped() +
                    "</sub>";
            break;
        }
    }
    // Kept on one line: the label is as wide as its text.
    return "<span style=\"white-space: pre\">" + html + "</span>";
}

// A horizontal scroll bar that moves by the scroll bar's own key rule (Qt's
// own inverts the arrow keys).
class ScrollBarWidget : public QScrollBar {
public:
    // Made while `control` is being constructed: it is used as a scroll bar
    // only once the user acts.
    ScrollBarWidget(TControl& control, QWidget* parent)
        : QScrollBar(Qt::Horizontal, parent), control_(control) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        static const std::map<int, TScrollKey> keys{
            {Qt::Key_Left, TScrollKey::Left},     {Qt::Key_Up, TScrollKey::Up},
            {Qt::Key_Right, TScrollKey::Right},   {Qt::Key_Down, TScrollKey::Down},
            {Qt::Key_PageUp, TScrollKey::PageUp}, {Qt::Key_PageDown, TScrollKey::PageDown},
            {Qt::Key_Home, TScrollKey::Home},     {Qt::Key_End, TScrollKey::End}};
        const auto key = keys.find(event->key());
        if (key == keys.end()) {
            event->ignore();
            return;
        }
        // Reported back as valueChanged.
        setValue(static_cast<TScrollBar&>(control_).PositionAfter(key->second));
        event->accept();
    }

private:
    TControl& control_;
};

// Roles Qt does not infer from a plain QWidget: a form's window is a frame
// and the picture an image, as a screen reader expects them.
QAccessibleInterface* AccessibleWidget(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (dynamic_cast<ImageWidget*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (dynamic_cast<FormWindow*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

QWidget* MakeWidget(TControl& control, backend::ControlKind kind, QWidget* window) {
    switch (kind) {
    case backend::ControlKind::Label: {
        auto* label = new QLabel(window);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case backend::ControlKind::Button: {
        auto* button = new QPushButton(window);
        // Enter clicks the focused button, as Space does; neither default nor cancel.
        button->setAutoDefault(true);
        button->setDefault(false);
        return button;
    }
    case backend::ControlKind::ScrollBar: {
        auto* bar = new ScrollBarWidget(control, window);
        bar->setTracking(true); // every position the thumb passes reports a change
        return bar;
    }
    case backend::ControlKind::Edit:
        return new QLineEdit(window);
    case backend::ControlKind::Image:
        return new ImageWidget(window);
    }
    return nullptr;
}

class QtControlPeer final : public QtControlPeerBase {
public:
    QtControlPeer(TControl& control, backend::ControlKind kind) {
        QAccessible::installFactory(AccessibleWidget); // installed once, however often called
        widget = MakeWidget(control, kind, QtWindow(control.Owner()));
        // The user's input, reported to the control.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QObject::connect(button, &QPushButton::clicked,
                             [&control] { static_cast<TButton&>(control).Click(); });
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            QObject::connect(bar, &QScrollBar::valueChanged, [&control](int value) {
                static_cast<TScrollBar&>(control).SetPosition(value);
            });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QObject::connect(edit, &QLineEdit::textEdited, [&control](const QString& text) {
                static_cast<TEdit&>(control).SetText(text.toStdString());
            });
        }
    }

    void SetName(const std::string& name) override {
        widget->setObjectName(QString::fromStdString(name));
    }
    void SetGeometry(int left, int top, int width, int height) override {
        widget->setGeometry(left, top, width, height);
    }
    void SetFont(const FontSpec& font) override {
        widget->setFont(ToQFont(font));
        QPalette palette = widget->palette();
        const QColor color = QColor::fromRgb(ToPixel(font.Color));
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::ButtonText, color);
        widget->setPalette(palette);
    }
    void SetText(const std::string& text) override {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->textFormat() == Qt::RichText) { // its words said the formula
                label->setAccessibleName(QString());
            }
            label->setTextFormat(Qt::PlainText);
            label->setText(ToQString(text));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setText(ToQString(text));
        }
    }
    void SetFormattedText(const TFormattedText& text, const std::string& spoken) override {
        auto* label = static_cast<QLabel*>(widget);
        label->setTextFormat(Qt::RichText);
        label->setText(FormulaHtml(text));
        label->setAccessibleName(ToQString(spoken));
    }
    void SetVisible(bool visible) override { widget->setVisible(visible); }
    void SetEnabled(bool enabled) override { widget->setEnabled(enabled); }
    void SetFocus() override { widget->setFocus(Qt::ActiveWindowFocusReason); }
    void SetFocusable(bool focusable) override {
        widget->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    }
    // Qt reports the change to a screen reader itself.
    void SetAccessibleName(const std::string& name) override {
        widget->setAccessibleName(ToQString(name));
    }
    void SetAccessibleDescription(const std::string& description) override {
        widget->setAccessibleDescription(ToQString(description));
    }
    std::pair<int, int> TextExtent() const override {
        const QSize size = widget->sizeHint();
        return {size.width(), size.height()};
    }
    void SetGlyph(const Pictogram* normal, const Pictogram* disabled) override {
        auto* button = static_cast<QPushButton*>(widget);
        QIcon glyph;
        if (normal != nullptr && disabled != nullptr) {
            glyph.addPixmap(QPixmap::fromImage(ToQImage(*normal)), QIcon::Normal);
            glyph.addPixmap(QPixmap::fromImage(ToQImage(*disabled)), QIcon::Disabled);
            button->setIconSize(QSize(normal->width, normal->height));
        }
        button->setIcon(glyph);
    }
    void SetRange(int min, int max, int position, int smallChange, int largeChange) override {
        auto* bar = static_cast<QScrollBar*>(widget);
        const QSignalBlocker quiet(bar); // the control reports its own changes
        bar->setRange(min, max);
        bar->setValue(position);
        bar->setSingleStep(smallChange);
        bar->setPageStep(largeChange);
    }
    void SetEditText(const std::string& text) override {
        auto* edit = static_cast<QLineEdit*>(widget);
        const QString shown = ToQString(text);
        if (edit->text() != shown) { // not while the user types: the cursor stays
            edit->setText(shown);
        }
    }
    // A red frame: the field's own colours and size stay.
    void SetInvalid(bool invalid) override {
        widget->setStyleSheet(invalid ? "QLineEdit { border: 2px solid #d00000; }" : "");
    }
    void SetPicture(const Raster* raster) override {
        static_cast<ImageWidget*>(widget)->SetRaster(raster);
    }
    void PictureChanged() override { widget->update(); }
};

} // namespace

QScrollBar* QtScrollBar(const TScrollBar& bar) {
    return static_cast<QScrollBar*>(QtWidget(bar));
}

std::unique_ptr<backend::ControlPeer> backend::MakeControlPeer(TControl& control,
                                                               ControlKind kind) {
    return std::make_unique<QtControlPeer>(control, kind);
}

} // namespace velmora
