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
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <map>

namespace velmora {
namespace {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The pixel size to give a <sub> or <sup> of text `textPixels` high. Qt
// draws them at two thirds of their own font, rounded down; four fifths of
// the text (10 for 13) keeps a numerator's digits and middle dot legible.
int ScriptPixels(int textPixels) {
    const int drawn = textPixels * 4 / 5;
    return (drawn * 3 + 1) / 2;
}

// Rich text for a formula in text `textPixels` high: subscripts as such, a
// fraction as its numerator raised and its denominator lowered about a
// fraction slash.
QString FormulaHtml(const TFormattedText& text, int textPixels) {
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
    const QString script = QString::number(ScriptPixels(textPixels));
    // Kept on one line: the label is as wide as its text.
    return "<style>sub, sup { font-size: " + script + "px }</style>" +
           "<span style=\"white-space: pre\">" + html + "</span>";
}

// A horizontal scroll bar that moves by the scroll bar's own key rule (Qt's
// own inverts the arrow keys).
class ScrollBarWidget : public QScrollBar {
public:
    // Made while `bar` is being constructed: it is asked only once the user
    // acts.
    ScrollBarWidget(TScrollBar& bar, QWidget* parent)
        : QScrollBar(Qt::Horizontal, parent), bar_(bar) {}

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
        setValue(bar_.PositionAfter(key->second));
        event->accept();
    }

    // No style marks a focused scroll bar: its thumb gets a dotted outline,
    // as the page's does.
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus()) {
            return;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                    QStyle::SC_ScrollBarSlider, this);
        const QRect mark = thumb.adjusted(3, 3, -4, -4);
        if (mark.width() < 1 || mark.height() < 1) {
            return;
        }
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(mark);
    }
    void focusInEvent(QFocusEvent* event) override {
        QScrollBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QScrollBar::focusOutEvent(event);
        update();
    }

private:
    TScrollBar& bar_;
};

std::map<const QObject*, std::pair<QWidget*, QAccessible::Role>>& Roles() {
    static std::map<const QObject*, std::pair<QWidget*, QAccessible::Role>> roles;
    return roles;
}

QAccessibleInterface* AccessibleWidget(const QString&, QObject* object) {
    const auto found = Roles().find(object);
    if (found == Roles().end()) {
        return nullptr;
    }
    return new QAccessibleWidget(found->second.first, found->second.second);
}

std::map<const TControl*, QWidget*>& Widgets() {
    static std::map<const TControl*, QWidget*> widgets;
    return widgets;
}

std::map<const TScrollBar*, QScrollBar*>& ScrollBars() {
    static std::map<const TScrollBar*, QScrollBar*> bars;
    return bars;
}

// What every kind does with its widget, a child of the owner's window,
// which owns it. The widget is known by its control while the peer lives.
template <typename Peer, typename Widget> class QtControlPeer : public Peer {
public:
    QtControlPeer(const TControl& control, Widget* widget) : control_(control), widget_(widget) {
        Widgets()[&control_] = widget_;
    }
    ~QtControlPeer() override { Widgets().erase(&control_); }
    QtControlPeer(const QtControlPeer&) = delete;
    QtControlPeer& operator=(const QtControlPeer&) = delete;

    void SetName(const std::string& name) override {
        widget_->setObjectName(QString::fromStdString(name));
    }
    void SetGeometry(int left, int top, int width, int height) override {
        widget_->setGeometry(left, top, width, height);
    }
    void SetFont(const FontSpec& font) override {
        widget_->setFont(ToQFont(font));
        QPalette palette = widget_->palette();
        const QColor color = QColor::fromRgb(ToPixel(font.Color));
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::ButtonText, color);
        widget_->setPalette(palette);
    }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void SetFocus() override { widget_->setFocus(Qt::ActiveWindowFocusReason); }
    void SetFocusable(bool focusable) override {
        widget_->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    }
    // Qt reports the change to a screen reader itself.
    void SetAccessibleName(const std::string& name) override {
        widget_->setAccessibleName(ToQString(name));
    }
    void SetAccessibleDescription(const std::string& description) override {
        description_ = ToQString(description);
        Describe();
    }
    void SetHint(const std::string& hint) override {
        hint_ = ToQString(hint);
        widget_->setToolTip(hint_);
        Describe();
    }

protected:
    const TControl& control_;
    Widget* widget_;

private:
    // The hint follows the description on a line of its own, so that it is
    // said last, after what changes.
    void Describe() {
        const bool both = !description_.isEmpty() && !hint_.isEmpty();
        widget_->setAccessibleDescription(description_ + (both ? QStringLiteral("\n") : QString()) +
                                          hint_);
    }

    QString description_;
    QString hint_;
};

class QtLabelPeer final : public QtControlPeer<backend::LabelPeer, QLabel> {
public:
    explicit QtLabelPeer(TLabel& label)
        : QtControlPeer(label, new QLabel(QtWindow(label.Owner()))) {
        widget_->setTextFormat(Qt::PlainText);
        widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void SetWordWrap(bool wrap) override { widget_->setWordWrap(wrap); }

    // A formula's small parts are sized from the label's text.
    void SetFont(const FontSpec& font) override {
        QtControlPeer::SetFont(font);
        if (widget_->textFormat() == Qt::RichText) {
            widget_->setText(FormulaHtml(formula_, widget_->font().pixelSize()));
        }
    }
    void SetText(const std::string& text) override {
        if (widget_->textFormat() == Qt::RichText) { // its words said the formula
            widget_->setAccessibleName(QString());
        }
        widget_->setTextFormat(Qt::PlainText);
        widget_->setText(ToQString(text));
    }
    void SetFormattedText(const TFormattedText& text, const std::string& spoken) override {
        formula_ = text;
        widget_->setTextFormat(Qt::RichText);
        widget_->setText(FormulaHtml(formula_, widget_->font().pixelSize()));
        widget_->setAccessibleName(ToQString(spoken));
    }
    std::pair<int, int> TextExtent() const override {
        const QSize size = widget_->sizeHint();
        return {size.width(), size.height()};
    }

private:
    TFormattedText formula_;
};

class QtButtonPeer final : public QtControlPeer<backend::ButtonPeer, QPushButton> {
public:
    explicit QtButtonPeer(TButton& button)
        : QtControlPeer(button, new QPushButton(QtWindow(button.Owner()))) {
        // Enter clicks the focused button, as Space does; neither default nor cancel.
        widget_->setAutoDefault(true);
        widget_->setDefault(false);
        QObject::connect(widget_, &QPushButton::clicked, [&button] { button.Click(); });
    }

    void SetText(const std::string& text) override { widget_->setText(ToQString(text)); }
    void SetGlyph(const Pictogram* normal, const Pictogram* disabled) override {
        QIcon glyph;
        if (normal != nullptr && disabled != nullptr) {
            glyph.addPixmap(QPixmap::fromImage(ToQImage(*normal)), QIcon::Normal);
            glyph.addPixmap(QPixmap::fromImage(ToQImage(*disabled)), QIcon::Disabled);
            widget_->setIconSize(QSize(normal->width, normal->height));
        }
        widget_->setIcon(glyph);
    }
};

class QtScrollBarPeer final : public QtControlPeer<backend::ScrollBarPeer, ScrollBarWidget> {
public:
    explicit QtScrollBarPeer(TScrollBar& bar)
        : QtControlPeer(bar, new ScrollBarWidget(bar, QtWindow(bar.Owner()))), bar_(bar) {
        widget_->setTracking(true); // every position the thumb passes reports a change
        QObject::connect(widget_, &QScrollBar::valueChanged,
                         [&bar](int value) { bar.SetPosition(value); });
        ScrollBars()[&bar_] = widget_;
    }
    ~QtScrollBarPeer() override { ScrollBars().erase(&bar_); }
    QtScrollBarPeer(const QtScrollBarPeer&) = delete;
    QtScrollBarPeer& operator=(const QtScrollBarPeer&) = delete;

    void SetRange(int min, int max, int position, int smallChange, int largeChange) override {
        const QSignalBlocker quiet(widget_); // the control reports its own changes
        widget_->setRange(min, max);
        widget_->setValue(position);
        widget_->setSingleStep(smallChange);
        widget_->setPageStep(largeChange);
    }

private:
    const TScrollBar& bar_;
};

class QtEditPeer final : public QtControlPeer<backend::EditPeer, QLineEdit> {
public:
    explicit QtEditPeer(TEdit& edit) : QtControlPeer(edit, new QLineEdit(QtWindow(edit.Owner()))) {
        QObject::connect(widget_, &QLineEdit::textEdited,
                         [&edit](const QString& text) { edit.SetText(text.toStdString()); });
        QObject::connect(widget_, &QLineEdit::returnPressed,
                         [&edit] { edit.Owner().DialogKey(TDialogKey::Enter, true); });
    }

    void SetText(const std::string& text) override {
        const QString shown = ToQString(text);
        if (widget_->text() != shown) { // not while the user types: the cursor stays
            widget_->setText(shown);
        }
    }
    // A red frame: the field's own colours and size stay.
    void SetInvalid(bool invalid) override {
        widget_->setStyleSheet(invalid ? "QLineEdit { border: 2px solid #d00000; }" : "");
    }
    // A virtual keyboard offers digits alone where only a number is asked for.
    void SetTextKeypad(bool text) override {
        widget_->setInputMethodHints(text ? Qt::ImhNone : Qt::ImhFormattedNumbersOnly);
    }
};

class QtImagePeer final : public QtControlPeer<backend::ImagePeer, ImageWidget> {
public:
    explicit QtImagePeer(TImage& image)
        : QtControlPeer(image, new ImageWidget(QtWindow(image.Owner()))) {
        SetAccessibleRole(*widget_, QAccessible::Graphic);
    }

    void SetPicture(const Raster* raster) override { widget_->SetRaster(raster); }
    void PictureChanged() override { widget_->update(); }
};

} // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    QAccessible::installFactory(AccessibleWidget); // installed once, however often called
    Roles()[&widget] = {&widget, role};
    QObject::connect(&widget, &QObject::destroyed, [](QObject* gone) { Roles().erase(gone); });
}

QWidget* QtWidget(const TControl& control) {
    return Widgets().at(&control);
}

QScrollBar* QtScrollBar(const TScrollBar& bar) {
    return ScrollBars().at(&bar);
}

std::unique_ptr<backend::LabelPeer> backend::MakeLabelPeer(TLabel& label) {
    return std::make_unique<QtLabelPeer>(label);
}

std::unique_ptr<backend::ButtonPeer> backend::MakeButtonPeer(TButton& button) {
    return std::make_unique<QtButtonPeer>(button);
}

std::unique_ptr<backend::ScrollBarPeer> backend::MakeScrollBarPeer(TScrollBar& bar) {
    return std::make_unique<QtScrollBarPeer>(bar);
}

std::unique_ptr<backend::EditPeer> backend::MakeEditPeer(TEdit& edit) {
    return std::make_unique<QtEditPeer>(edit);
}

std::unique_ptr<backend::ImagePeer> backend::MakeImagePeer(TImage& image) {
    return std::make_unique<QtImagePeer>(image);
}

} // namespace velmora
