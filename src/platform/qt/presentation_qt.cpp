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
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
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

// The key by the name Qt gives it in portable text, whatever is held with it.
std::optional<TPresentationKey> KeyOf(const QKeyEvent& event) {
    const QString name = QKeySequence(event.key()).toString(QKeySequence::PortableText);
    return PresentationKeyNamed(name.toStdString());
}

bool HasTouchScreen() {
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

constexpr int kMousePointer = -1; // the left button, beside the touch points' ids

QRect ToQRect(const TPresentationLayout::Box& box) {
    return QRect(box.left, box.top, box.width, box.height);
}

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
            leave_ = AddRoundButton("leave", QString::fromUtf8("\u00D7"),
                                    Translate("Page", "Zavřít"), TPresentationKey::Escape);
            play_ = AddRoundButton("play", {}, {}, TPresentationKey::Play);
            ShowPlaying(TPresentation::Playing());
        }
    }

    // The play button's sign: pause while the steps are played.
    void ShowPlaying(bool playing) {
        if (play_ == nullptr) {
            return;
        }
        const TPlayButton button = PlayButtonFor(playing);
        play_->setText(QString::fromStdString(button.sign));
        play_->setAccessibleName(QString::fromStdString(button.name));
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

    TPresentationLayout Arrange() const {
        return TPresentation::Arrange(width(), height(), devicePixelRatioF());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (image_.Picture() == nullptr) {
            return;
        }
        const TPresentationLayout layout = Arrange();
        if (!picture_ || pictureScale_ != layout.scale) {
            picture_ = image_.ScaledPicture(layout.scale);
            pictureScale_ = layout.scale;
        }
        const double ratio = devicePixelRatioF();
        QImage view = RasterView(*picture_);
        view.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(layout.picture.left / ratio, layout.picture.top / ratio), view);
        QFont font = painter.font();
        font.setPixelSize(layout.captionFontPixels);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(ToQRect(layout.caption), Qt::AlignCenter, caption_);
    }

    void resizeEvent(QResizeEvent*) override {
        picture_.reset();
        if (leave_ != nullptr) {
            leave_->setGeometry(ToQRect(Arrange().leave));
            play_->setGeometry(ToQRect(Arrange().play));
        }
    }

    // A finger has no keys, nor has a board that acts as a mouse: their
    // taps and clicks go to the view as pointers. A touch screen's taps come
    // as touches, not as the clicks made of them.
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            const auto* touch = static_cast<QTouchEvent*>(event);
            if (event->type() == QEvent::TouchBegin && leave_ != nullptr &&
                (leave_->geometry().contains(touch->points().front().position().toPoint()) ||
                 play_->geometry().contains(touch->points().front().position().toPoint()))) {
                event->ignore(); // the button takes it as a click
                return false;
            }
            for (const QEventPoint& point : touch->points()) {
                const QPointF at = point.position();
                switch (point.state()) {
                case QEventPoint::State::Pressed:
                    TPresentation::PointerDown(point.id(), at.x(), at.y());
                    break;
                case QEventPoint::State::Released:
                    TPresentation::PointerUp(point.id(), at.x(), at.y(), width());
                    break;
                default:
                    TPresentation::PointerMove(point.id(), at.x(), at.y());
                    break;
                }
            }
            event->accept();
            return true;
        }
        case QEvent::TouchCancel:
            TPresentation::PointerCancel();
            return true;
        default:
            return QWidget::event(event);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const bool fromTouch =
            event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
        if (event->button() == Qt::LeftButton && !fromTouch) {
            TPresentation::PointerDown(kMousePointer, event->position().x(), event->position().y());
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        TPresentation::PointerMove(kMousePointer, event->position().x(), event->position().y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            TPresentation::PointerUp(kMousePointer, event->position().x(), event->position().y(),
                                     width());
        }
    }

    void wheelEvent(QWheelEvent* event) override {
        event->accept();
        if (!(event->modifiers() & Qt::ControlModifier)) { // a zoom, not a step
            TPresentation::WheelTurned(-event->angleDelta().y(), TWheelUnit::Eighth);
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (const std::optional<TPresentationKey> key = KeyOf(*event)) {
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
    // Where a finger may be the only input, round buttons in the top
    // corners leave the view, as Esc does, and play the steps, as P does.
    QToolButton* AddRoundButton(const char* name, const QString& text, const std::string& spoken,
                                TPresentationKey key) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setAccessibleName(QString::fromStdString(spoken));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::ArrowCursor);
        const TPresentationLayout layout = Arrange();
        const TPresentationLayout::Box box =
            key == TPresentationKey::Play ? layout.play : layout.leave;
        button->setGeometry(ToQRect(box));
        button->setStyleSheet(
            QString("QToolButton { border: 1px solid #808080; border-radius: %1px; "
                    "background: black; color: white; font-size: 28px; }")
                .arg(box.width / 2));
        QObject::connect(button, &QToolButton::clicked, [key] { TPresentation::KeyPressed(key); });
        return button;
    }

    const TImage& image_;
    QString caption_;
    std::unique_ptr<Raster> picture_;
    double pictureScale_ = 0;
    bool quiet_ = false;
    QToolButton* leave_ = nullptr;
    QToolButton* play_ = nullptr;
};

// The view shown, if one is: it closes itself, by the user's hand too.
class QtPresentationPeer final : public PresentationPeer {
public:
    void Show(const TImage& image, const std::string& caption) override {
        if (shown_) {
            shown_->CloseQuietly();
        }
        // On the screen of the window whose picture it shows.
        QWidget* owner = QtWidget(image)->window();
        auto* window = new PresentationWindow(image, QString::fromStdString(caption));
        window->setScreen(owner->screen());
        window->setGeometry(owner->screen()->geometry());
        // The view belongs to the window it was shown from: shown from a
        // modal one, it is part of that window's modal showing and takes
        // the input.
        window->winId();
        window->windowHandle()->setTransientParent(owner->windowHandle());
        shown_ = window;
        window->showFullScreen();
        window->activateWindow();
        window->setFocus();
    }

    void Update(const std::string& caption) override {
        if (shown_) {
            shown_->SetCaption(QString::fromStdString(caption));
        }
    }

    void SetPlaying(bool playing) override {
        if (shown_) {
            shown_->ShowPlaying(playing);
        }
    }

    void Close() override {
        if (shown_) {
            shown_->CloseQuietly();
        }
    }

private:
    QPointer<PresentationWindow> shown_;
};

} // namespace

std::unique_ptr<PresentationPeer> MakePresentationPeer() {
    return std::make_unique<QtPresentationPeer>();
}

} // namespace velmora::backend
