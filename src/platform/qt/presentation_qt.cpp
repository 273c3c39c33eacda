// The presentation view on the desktop: a full-screen window that paints the
// picture drawn for the screen's device pixels, centred on black, with its
// caption in a band at the foot; keys, a finger's taps, a mouse's clicks and
// its wheel change it.
#include "backend.h"
#include "presentation.h"
#include "qt_native.h"
#include "qt_support.h"

#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <controls.h>
#include <memory>
#include <optional>
#include <raster.h>
#include <scaled.h>
#include <translate.h>

namespace velmora::backend {
namespace {

// The keys the view acts on, by their DOM names.
std::optional<std::string> KeyName(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Right:
        return "ArrowRight";
    case Qt::Key_Left:
        return "ArrowLeft";
    case Qt::Key_PageDown:
        return "PageDown";
    case Qt::Key_PageUp:
        return "PageUp";
    case Qt::Key_Plus:
        return "+";
    case Qt::Key_Minus:
        return "-";
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "Enter";
    case Qt::Key_F:
        return "f";
    case Qt::Key_Escape:
        return "Escape";
    case Qt::Key_F11:
        return "F11";
    default:
        return std::nullopt;
    }
}

bool HasTouchScreen() {
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

constexpr double kTapSlop = 10; // pixels a tap may move and still be one
constexpr int kWheelStep = 60;  // eighths of a degree of wheel to a step: half a notch
constexpr int kLeaveSize = 44;  // the leave button, big enough for a finger
constexpr int kLeaveMargin = 8;

class PresentationWindow : public QWidget {
public:
    PresentationWindow(const TImage& image, QString caption)
        : image_(image), caption_(std::move(caption)) {
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_AcceptTouchEvents);
        setObjectName("presentation");
        setWindowTitle(QApplication::applicationDisplayName());
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::BlankCursor);
        if (HasTouchScreen()) {
            AddLeaveButton();
        }
    }

    void SetCaption(QString caption) {
        caption_ = std::move(caption);
        picture_.reset(); // the picture changed with it
        update();
    }

    // Closed from the program: not a close by the user.
    void CloseQuietly() {
        quiet_ = true;
        close();
    }

    // Where the picture goes and where its caption, in device pixels, and
    // the picture's scale: the caption takes a band at the foot of the
    // screen and the picture fills the rest with its proportions, centred.
    struct Layout {
        QRect picture;
        QRect caption;
        double scale = 1;
    };
    Layout Arrange() const {
        const double ratio = devicePixelRatioF();
        const int width = static_cast<int>(std::lround(this->width() * ratio));
        const int height = static_cast<int>(std::lround(this->height() * ratio));
        const int caption = static_cast<int>(std::lround(CaptionHeight() * ratio));
        const Raster& picture = *image_.Picture();
        Layout layout;
        layout.scale = FillScale(picture.Width(), picture.Height(), width, height - caption);
        const QSize size(ScaledLength(picture.Width(), layout.scale),
                         ScaledLength(picture.Height(), layout.scale));
        layout.picture = QRect(
            QPoint((width - size.width()) / 2, std::max((height - caption - size.height()) / 2, 0)),
            size);
        layout.caption = QRect(0, height - caption, width, caption);
        return layout;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (image_.Picture() == nullptr) {
            return;
        }
        const Layout layout = Arrange();
        if (!picture_ || pictureScale_ != layout.scale) {
            picture_ = image_.ScaledPicture(layout.scale);
            pictureScale_ = layout.scale;
        }
        const double ratio = devicePixelRatioF();
        QImage view = RasterView(*picture_);
        view.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(layout.picture.left() / ratio, layout.picture.top() / ratio),
                          view);
        QFont font = painter.font();
        font.setPixelSize(std::max(CaptionHeight() * 2 / 3, 12));
        painter.setFont(font);
        painter.setPen(Qt::white);
        const QRect band(0, height() - CaptionHeight(), width(), CaptionHeight());
        painter.drawText(band, Qt::AlignCenter, caption_);
    }

    void resizeEvent(QResizeEvent*) override {
        picture_.reset();
        if (leave_ != nullptr) {
            leave_->move(width() - kLeaveSize - kLeaveMargin, kLeaveMargin);
        }
    }

    // A finger has no keys: a tap on the right half of the screen is the
    // next step and on the left half the one before, as in a reader.
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            const auto* touch = static_cast<QTouchEvent*>(event);
            const QPointF at = touch->points().front().position();
            if (event->type() == QEvent::TouchBegin) {
                if (leave_ != nullptr && leave_->geometry().contains(at.toPoint())) {
                    event->ignore(); // the button takes it as a click
                    return false;
                }
                tapFrom_ = touch->pointCount() == 1 ? std::optional(at) : std::nullopt;
            } else if (touch->pointCount() != 1 ||
                       (tapFrom_ && QLineF(*tapFrom_, at).length() > kTapSlop)) {
                tapFrom_.reset();
            } else if (event->type() == QEvent::TouchEnd && tapFrom_) {
                tapFrom_.reset();
                StepTowards(at);
            }
            event->accept();
            return true;
        }
        case QEvent::TouchCancel:
            tapFrom_.reset();
            return true;
        default:
            return QWidget::event(event);
        }
    }

    // Nor has a board that acts as a mouse: a click steps as a tap does.
    // A touch screen's taps came as touches, not as the clicks made of them.
    void mousePressEvent(QMouseEvent* event) override {
        const bool fromTouch =
            event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
        clickFrom_ = event->button() == Qt::LeftButton && !fromTouch
                         ? std::optional(event->position())
                         : std::nullopt;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && clickFrom_ &&
            QLineF(*clickFrom_, event->position()).length() <= kTapSlop) {
            StepTowards(event->position());
        }
        clickFrom_.reset();
    }

    // The wheel steps as in a slide show, towards the user the next step; at
    // most a step an event, so that a notch is one, while a touchpad's small
    // movements add up to one.
    void wheelEvent(QWheelEvent* event) override {
        event->accept();
        if (event->modifiers() & Qt::ControlModifier) {
            return;
        }
        wheel_ += event->angleDelta().y();
        if (std::abs(wheel_) >= kWheelStep) {
            TPresentation::KeyPressed(wheel_ < 0 ? "ArrowRight" : "ArrowLeft");
            wheel_ = 0;
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (const std::optional<std::string> key = KeyName(*event)) {
            TPresentation::KeyPressed(*key);
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (!quiet_) {
            TPresentation::Closed();
        }
        // The window is as it was: the one the view was shown from has the
        // keyboard again.
        PeerOf(image_.Owner()).BringToFront();
        QWidget::closeEvent(event);
    }

private:
    int CaptionHeight() const { return std::max(height() / 14, 18); }

    // The right half of the screen is the next step, the left the one before.
    void StepTowards(QPointF at) {
        TPresentation::KeyPressed(at.x() >= width() / 2.0 ? "ArrowRight" : "ArrowLeft");
    }

    // Where a finger may be the only input, a round button in the top right
    // corner leaves the view, as Esc does.
    void AddLeaveButton() {
        leave_ = new QToolButton(this);
        leave_->setObjectName("leave");
        leave_->setText(QString::fromUtf8("\u00D7"));
        leave_->setAccessibleName(QString::fromStdString(Translate("Page", "Zavřít")));
        leave_->setFocusPolicy(Qt::NoFocus);
        leave_->setCursor(Qt::ArrowCursor);
        leave_->setFixedSize(kLeaveSize, kLeaveSize);
        leave_->setStyleSheet(
            QString("QToolButton { border: 1px solid #808080; border-radius: %1px; "
                    "background: black; color: white; font-size: 28px; }")
                .arg(kLeaveSize / 2));
        QObject::connect(leave_, &QToolButton::clicked,
                         [] { TPresentation::KeyPressed("Escape"); });
    }

    const TImage& image_;
    QString caption_;
    std::unique_ptr<Raster> picture_;
    double pictureScale_ = 0;
    bool quiet_ = false;
    QToolButton* leave_ = nullptr;
    std::optional<QPointF> tapFrom_;   // where a one-finger touch began
    std::optional<QPointF> clickFrom_; // where the left button went down
    int wheel_ = 0;                    // wheel turned since the last step
};

QPointer<PresentationWindow>& Shown() {
    static QPointer<PresentationWindow> shown;
    return shown;
}

} // namespace

void ShowPresentation(const TImage& image, const std::string& caption) {
    if (Shown()) {
        Shown()->CloseQuietly();
    }
    // On the screen of the window whose picture it shows.
    QWidget* owner = QtWidget(image)->window();
    auto* window = new PresentationWindow(image, QString::fromStdString(caption));
    window->setScreen(owner->screen());
    window->setGeometry(owner->screen()->geometry());
    Shown() = window;
    window->showFullScreen();
    window->activateWindow();
    window->setFocus();
}

void UpdatePresentation(const std::string& caption) {
    if (Shown()) {
        Shown()->SetCaption(QString::fromStdString(caption));
    }
}

void ClosePresentation() {
    if (Shown()) {
        Shown()->CloseQuietly();
    }
}

} // namespace velmora::backend
